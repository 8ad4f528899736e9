#include <string>

#include "contract/waiting_members.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
#include "demo/meeting/waiting_room_operations.h"

namespace demo {
namespace {

using namespace contract::waiting_members;

// Carries out, as the user, what is done with a row of the waiting room's list: on the member whose
// row the pointer entered last.
class WaitingMembersModel : public ModelOf<Contract> {
 public:
  WaitingMembersModel() {
    On(Action::kHover, [this](const Variant& entry) { user_id_ = entry.GetStr(kUserId); });
    On(Action::kOperate, [this](const Variant& operation) {
      if (!operation.IsInteger()) return;
      switch (operation.AsEnum<Operation>()) {
        case Operation::kAllow:
          return Start(WaitingOperation::kAdmit);
        case Operation::kMoreEntry:
          return Start(WaitingOperation::kDismissForGood);
        case Operation::kRemove:
          return Start(WaitingOperation::kDismiss);
      }
      Toast(DescribeRefusal(CommandResult::kNotAllowed));
    });
    auto items = Variant::Array();
    items.Append(Variant::Object(
        {{kId, static_cast<int>(Operation::kAllow)}, {kTitle, Text("IDS_DEMO_WAITING_ALLOW")}}));
    items.Append(Variant::Object({{kId, static_cast<int>(Operation::kMoreEntry)},
                                  {kTitle, Text("IDS_DEMO_WAITING_REMOVE_FOR_GOOD")}}));
    items.Append(Variant::Object(
        {{kId, static_cast<int>(Operation::kRemove)}, {kTitle, Text("IDS_DEMO_WAITING_REMOVE")}}));
    Publish(Property::kMenuGroups, Variant::Array({Variant::Object({{kItems, items}})}));
  }

 private:
  void Start(WaitingOperation operation) {
    const std::string& me = meeting_.roster.me().id;
    // A second click on a busy row is one click too many, not a refusal.
    if (operations_.IsBusy(user_id_)) return;
    const bool started = operations_.Start(me, user_id_, operation,
                                           Guard<CommandResult>([this](CommandResult result) {
                                             if (result != CommandResult::kDone)
                                               Toast(DescribeRefusal(result));
                                           }));
    if (!started) Toast(DescribeRefusal(CommandResult::kUnknownMember));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  WaitingRoomOperations& operations_ = World::Get<WaitingRoomOperations>();
  std::string user_id_;
};

const ModelRegistration<WaitingMembersModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
