#include <algorithm>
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
          return AskFirst(WaitingOperation::kDismissForGood, "IDS_DEMO_WAITING_BAN_CONFIRM");
        case Operation::kRemove:
          return AskFirst(WaitingOperation::kDismiss, "IDS_DEMO_WAITING_REMOVE_CONFIRM");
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
  // Turning someone away cannot be taken back: the host confirms it for the visitor of the row,
  // whichever row the pointer comes to meanwhile.
  void AskFirst(WaitingOperation operation, const std::string& question) {
    if (operations_.IsBusy(user_id_)) return;
    const auto& waiting = *meeting_.waiting_members;
    const auto visitor = std::ranges::find(waiting, user_id_, &Member::id);
    if (visitor == waiting.end()) return Toast(DescribeRefusal(CommandResult::kUnknownMember));
    Confirm(
        Text(question, {visitor->name}), Text(question + "_CONTENT"),
        Text(operation == WaitingOperation::kDismiss ? "IDS_DEMO_WAITING_REMOVE"
                                                     : "IDS_DEMO_WAITING_REMOVE_FOR_GOOD"),
        [this, operation, id = user_id_] { Start(operation, id); }, Ending::kYes);
  }

  void Start(WaitingOperation operation) { Start(operation, user_id_); }

  void Start(WaitingOperation operation, const std::string& user_id) {
    const std::string& me = meeting_.roster.me().id;
    // A second click on a busy row is one click too many, not a refusal.
    if (operations_.IsBusy(user_id)) return;
    const bool started = operations_.Start(me, user_id, operation,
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
