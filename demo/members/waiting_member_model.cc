/*
 * Publishes the details of one waiting member, and again whenever the waiting list or the running
 * operations change. The show action stores only the member's id. Each refresh looks that id up in
 * the current list, so no pointer into the list is held between calls.
 */
#include <string>

#include "contract/waiting_members.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/waiting_room_operations.h"

namespace demo {
namespace {

using namespace contract::waiting_member;

// Describes the waiting member whom one row of the list shows.
class WaitingMemberModel : public ModelOf<Contract> {
 public:
  WaitingMemberModel() {
    On(Action::kShowMember, [this](const Variant& entry) {
      user_id_ = entry.GetStr(kUserId);
      Refresh();
      // The list shows the buttons after it has asked, so a busy row says so once more.
      if (operations_.IsBusy(user_id_)) After(0, &WaitingMemberModel::Refresh);
    });
    Watch(meeting_.waiting_members.changed, &WaitingMemberModel::Refresh);
    Watch(operations_.changed, &WaitingMemberModel::Refresh);
  }

 private:
  void Refresh() {
    const auto& waiting = *meeting_.waiting_members;
    const auto member = std::ranges::find(waiting, user_id_, &Member::id);
    // Nothing is published for an id that is not on the list, so the details published last stay
    // as they are when the member leaves.
    if (member == waiting.end()) return;
    // Asked anew at each refresh, since the member's own record does not hold the busy state.
    const OperationState state =
        operations_.IsBusy(user_id_) ? OperationState::kBusy : OperationState::kIdle;
    Publish(Property::kUserInfo,
            Variant::Object({{kUserId, member->id},
                             {kNickname, member->name},
                             {kOperationState, static_cast<int>(state)},
                             {kShowOrganization, !member->organization.empty()},
                             {kOrganization, member->organization}}));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  WaitingRoomOperations& operations_ = World::Get<WaitingRoomOperations>();
  std::string user_id_;
};

const ModelRegistration<WaitingMemberModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
