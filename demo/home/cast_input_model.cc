/*
 * Lets the user cast to a room by its code. Cast looks the code up in the MeetingDirectory, checks
 * the password, joins through Meeting and only then has the page open the meeting window. An
 * unknown code or a refused join ends in a toast, a password that does not match in the password
 * dialog, which is opened and closed by the same command.
 */
#include "contract/cast_input.h"
#include "contract/join_meeting.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::cast_input;

// A room's code is the code of the meeting that is held in it.
class CastInputModel : public ModelOf<Contract> {
 public:
  CastInputModel() {
    // Any text enables the button; whether it is a room's code comes out in Cast.
    On(Action::kCodeChanged, [this](const Variant& edit) {
      Publish(Property::kCastEnabled,
              Variant::Object().Set(Key::kIsEnabled, !edit[Key::kEditedCode].empty()));
    });
    On(Action::kCast, &CastInputModel::Cast);
    // An edit of the password sends the dialog anew with its error hidden.
    On(Action::kPasswordChanged, [this] { AskForPassword(/*was_wrong=*/false); });
    On(Action::kCancelPassword, &CastInputModel::ClosePasswordDialog);
    // The room app is a program of its own, which the page starts.
    On(Action::kMore, [this] { SendCommand(Property::kLaunchSender, Variant()); });
    // The page reports whether the program started, and only a failure is told to the user.
    On(Action::kSenderLaunched, [this](const Variant& started) {
      if (!started.AsBool()) Toast(Text("IDS_DEMO_CAST_NO_SENDER"));
    });

    Publish(Property::kTexts, Variant::Object()
                                  .Set(Key::kHeading, Text("IDS_DEMO_CAST_TITLE"))
                                  .Set(Key::kWindowTitle, Text("IDS_DEMO_CAST_TITLE"))
                                  .Set(Key::kPlaceholder, Text("IDS_DEMO_CAST_HINT"))
                                  .Set(Key::kPositiveText, Text("IDS_DEMO_CAST_START"))
                                  .Set(Key::kNegativeText, Text("IDS_DEMO_CANCEL"))
                                  .Set(Key::kMoreToolTip, Text("IDS_DEMO_CAST_SENDER"))
                                  .Set(Key::kMoreShown, true));
  }

 private:
  void Cast(const Variant& request) {
    const auto room = World::Get<MeetingDirectory>().Find(request.GetStr(Key::kCastCode));
    if (!room) return Toast(Text("IDS_DEMO_CAST_UNKNOWN"));
    if (request.GetStr(Key::kCastPassword) != room->password) {
      // A request without the password field opens the dialog plain; one that has the field was a
      // wrong answer and shows the error.
      return AskForPassword(request.Has(Key::kCastPassword));
    }
    // Done before the join, so the dialog is closed even if the join is refused.
    ClosePasswordDialog();
    // The join and the page get the same item, password included.
    const Variant item =
        room->ToMeetingItem().Set(contract::join_meeting::kPassword, room->password);
    // The meeting window expects a cast to have joined already.
    const JoinResult result = World::Get<Meeting>().Join(JoinRequest::FromMeetingItem(item));
    if (result != JoinResult::kJoined) return Toast(DescribeRefusal(result));
    const auto self = Variant::Object({{kNickname, World::Get<Account>().nickname()}});
    SendCommand(Property::kOpenPage, Variant::Object()
                                         .Set(Key::kScheme, contract::page::kInMeeting)
                                         .Set(Key::kMeetingItem, item)
                                         .Set(kSelfInfo, self));
  }

  // The error text goes along each time; `was_wrong` decides whether it is seen.
  void AskForPassword(bool was_wrong) {
    SendCommand(Property::kPasswordDialog,
                Variant::Object()
                    .Set(Key::kDialogVisible, true)
                    .Set(Key::kDialogTitle, Text("IDS_DEMO_CAST_PASSWORD"))
                    .Set(Key::kDialogPositiveText, Text("IDS_DEMO_CAST_START"))
                    .Set(Key::kDialogNegativeText, Text("IDS_DEMO_CANCEL"))
                    .Set(Key::kDialogError, Text("IDS_DEMO_CAST_WRONG_PASSWORD"))
                    .Set(Key::kDialogErrorVisible, was_wrong)
                    .Set(Key::kDialogNegativeEnabled, true)
                    .Set(Key::kDialogPositiveEnabled, true));
  }

  // The dialog's command without any fields takes it away.
  void ClosePasswordDialog() { SendCommand(Property::kPasswordDialog, Variant::Object()); }
};

const ModelRegistration<CastInputModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
