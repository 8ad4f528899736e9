/*
 * Decides which commands the user has for one member or invitee, publishes them as buttons and
 * menus, and runs the one chosen. Selecting an entry stores its id and kind; Refresh then works
 * out an Offer, keeps it and publishes its labels. The view answers with positions, which are
 * looked up in that same kept Offer, so the labels and the commands must come from the same lists
 * in the same order. Changes of the roster or of the invitees run Refresh again for the selected
 * entry.
 */
#include <string>
#include <vector>

#include "contract/member_actions.h"
#include "contract/member_row.h"
#include "demo/core/model.h"
#include "demo/meeting/invitees.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
#include "demo/members/member_report_page.h"

namespace demo {
namespace {

using namespace contract::member_actions;

constexpr char kDemoReportDomain[] = "meeting.orvane.example";
constexpr char kDemoReportCookie[] = "report_user";
constexpr int kReportPageWidth = 420;
constexpr int kReportPageHeight = 360;

enum class Command {
  kMute,
  kUnmute,
  kRename,
  kMakeHost,
  kMakeCoHost,
  kWithdrawCoHost,
  kRemove,
  kReport,
  kCallAgain,
  kCancelInvitation,
};

// The switch has no default, so that a compiler can warn when a new Command lacks a label. The
// empty text after it serves only a value outside the enum.
std::string Label(Command command) {
  switch (command) {
    case Command::kMute:
      return Text("IDS_DEMO_MEMBER_ROW_MUTE");
    case Command::kUnmute:
      return Text("IDS_DEMO_MEMBER_ROW_UNMUTE");
    case Command::kRename:
      return Text("IDS_DEMO_MEMBER_ROW_RENAME");
    case Command::kMakeHost:
      return Text("IDS_DEMO_MEMBER_ROW_MAKE_HOST");
    case Command::kMakeCoHost:
      return Text("IDS_DEMO_MEMBER_ROW_MAKE_CO_HOST");
    case Command::kWithdrawCoHost:
      return Text("IDS_DEMO_MEMBER_ROW_WITHDRAW_CO_HOST");
    case Command::kRemove:
      return Text("IDS_DEMO_MEMBER_ROW_REMOVE");
    case Command::kReport:
      return Text("IDS_DEMO_MEMBER_ROW_REPORT");
    case Command::kCallAgain:
      return Text("IDS_DEMO_MEMBER_ROW_CALL_AGAIN");
    case Command::kCancelInvitation:
      return Text("IDS_DEMO_MEMBER_ROW_CANCEL_INVITATION");
  }
  return {};
}

// What may be done about somebody: the buttons take the first ones, the "more" menu the rest, and
// a right click offers them all.
struct Offer {
  std::vector<Command> buttons;  // At most two.
  std::vector<Command> menu;
};

// For a host looking at an attendee with audio and an open microphone, the button is Mute and the
// menu is Rename, MakeHost, MakeCoHost, Remove, Report. A manager who is not the host gets the
// same without the two role entries.
Offer OfferForMember(const Member& me, const Member& member) {
  const Command mic = member.mic_on ? Command::kMute : Command::kUnmute;
  if (member.id == me.id) {
    Offer offer{.buttons = {Command::kRename}};
    // The microphone goes in front of Rename, so it takes the first button. Without audio, Rename
    // moves up to that place.
    if (member.audio_connected) offer.buttons.insert(offer.buttons.begin(), mic);
    return offer;
  }
  // Whoever may not act on the member can still report them. The user's own entry has returned
  // above and never gets this far.
  if (!me.can_manage() || !MayActOn(me, member)) return {.menu = {Command::kReport}};
  Offer offer;
  if (member.audio_connected) offer.buttons.push_back(mic);
  offer.menu.push_back(Command::kRename);
  if (me.is_host()) {
    offer.menu.push_back(Command::kMakeHost);
    // The role decides which of the two opposite commands is offered, so they never stand in one
    // menu together.
    offer.menu.push_back(member.role == Role::kCoHost ? Command::kWithdrawCoHost
                                                      : Command::kMakeCoHost);
  }
  offer.menu.push_back(Command::kRemove);
  offer.menu.push_back(Command::kReport);
  return offer;
}

Offer OfferForInvitee(const Member& me, const Invitee& invitee) {
  if (!me.can_manage()) return {};
  Offer offer{.menu = {Command::kCancelInvitation}};
  // While the call is still ringing only the cancellation is offered; calling again needs a status
  // other than kCalling.
  if (invitee.status != Invitee::Status::kCalling) offer.buttons.push_back(Command::kCallAgain);
  return offer;
}

Variant Labels(const std::vector<Command>& commands) {
  auto labels = Variant::Array();
  for (const Command command : commands) labels.Append(Label(command));
  return labels;
}

// The buttons, the menus and the dialogs of the row under the pointer, for the person whom it
// shows. They follow the meeting, so that "Mute" turns into "Unmute" once it is done.
class MemberActionsModel : public ModelOf<Contract> {
 public:
  MemberActionsModel() {
    On(Action::kSelectMember, [this](const Variant& entry) {
      user_id_ = entry.GetStr(contract::member_row::kUserId);
      // The presence of a status key tells an invitee's entry from a member's. Both fields must be
      // set before Refresh, which picks the list to search by them.
      is_invitee_ = entry.Has(contract::invitee::kStatus);
      Refresh();
    });
    On(Action::kFirstButton, [this] { RunButton(0); });
    On(Action::kSecondButton, [this] { RunButton(1); });
    // The fallback of -1 lies outside the range that Run accepts, so it runs nothing.
    On(Action::kChooseMenuEntry,
       [this](const Variant& index) { Run(offer_.menu, index.AsInt32(-1)); });
    // The position counts through buttons and menu together. With Mute as the only button and
    // Rename, MakeHost in the menu, 0 is Mute, 1 is Rename and 2 is MakeHost.
    On(Action::kChooseRightClickEntry,
       [this](const Variant& index) { Run(AllOf(offer_), index.AsInt32(-1)); });
    On(Action::kRename, [this](const Variant& name) {
      Answer(moderation_.Rename(meeting_.roster.me().id, user_id_, name.AsStr()));
    });
    Watch(meeting_.roster.changed, &MemberActionsModel::Refresh);
    Watch(invitees_.changed, &MemberActionsModel::Refresh);
  }

 private:
  // Used both for the right-click labels and for resolving the choice made there. Another order in
  // one of the two places would run the wrong command.
  static std::vector<Command> AllOf(const Offer& offer) {
    std::vector<Command> all = offer.buttons;
    all.insert(all.end(), offer.menu.begin(), offer.menu.end());
    return all;
  }

  void Refresh() {
    // The offer is stored before anything is published, so that a click is resolved against the
    // list whose labels went out last.
    offer_ = FindOffer();
    const size_t buttons = offer_.buttons.size();
    Publish(Property::kButtons,
            Variant::Object({{kFirstButtonHidden, buttons < 1},
                             {kFirstButtonText, buttons >= 1 ? Label(offer_.buttons[0]) : ""},
                             {kSecondButtonHidden, buttons < 2},
                             {kSecondButtonText, buttons >= 2 ? Label(offer_.buttons[1]) : ""},
                             {kMoreButtonHidden, offer_.menu.empty()},
                             {kMoreButtonText, Text("IDS_DEMO_MEMBER_ROW_MORE")}}));
    Publish(Property::kMenuEntries, Labels(offer_.menu));
    Publish(Property::kRightClickEntries, Labels(AllOf(offer_)));
  }

  // An id that is no longer found gives an empty Offer: both buttons and the "more" button are
  // hidden and the menus are empty.
  Offer FindOffer() const {
    const Member& me = meeting_.roster.me();
    if (is_invitee_) {
      const Invitee* const invitee = invitees_.Find(user_id_);
      return invitee ? OfferForInvitee(me, *invitee) : Offer{};
    }
    const Member* const member = meeting_.roster.Find(user_id_);
    return member ? OfferForMember(me, *member) : Offer{};
  }

  void RunButton(size_t index) {
    // The second button has no command when the offer holds just one, so a click on it is dropped
    // here.
    if (index < offer_.buttons.size()) Run(offer_.buttons[index]);
  }

  void Run(const std::vector<Command>& commands, int index) {
    // std::ssize is signed, so the comparison with an int holds for negative values too.
    if (index >= 0 && index < std::ssize(commands)) Run(commands[index]);
  }

  void Run(Command command) {
    const std::string me = meeting_.roster.me().id;
    switch (command) {
      case Command::kMute:
        return Answer(moderation_.Mute(me, user_id_));
      case Command::kUnmute:
        return Answer(moderation_.Unmute(me, user_id_));
      case Command::kRename:
        // Renaming only opens the dialog here, filled with the present name. The new name comes
        // back through Action::kRename, which calls Moderation.
        if (const Member* const member = meeting_.roster.Find(user_id_)) {
          SendCommand(Property::kRenameDialog, member->name);
        }
        return;
      case Command::kMakeHost:
        return Answer(moderation_.MakeHost(me, user_id_));
      case Command::kMakeCoHost:
        return Answer(moderation_.MakeCoHost(me, user_id_));
      case Command::kWithdrawCoHost:
        return Answer(moderation_.WithdrawCoHost(me, user_id_));
      case Command::kRemove:
        return AskToRemove();
      case Command::kReport:
        return OpenReport();
      case Command::kCallAgain:
        return invitees_.Call(user_id_);
      case Command::kCancelInvitation:
        return invitees_.Cancel(user_id_);
    }
  }

  // A removal cannot be taken back: the host confirms it for the member of the row, whichever row
  // the pointer comes to meanwhile.
  void AskToRemove() {
    // The member may have left since the offer was made. The lookup supplies the name for the
    // question and catches that case before anything is asked.
    const Member* const member = meeting_.roster.Find(user_id_);
    if (!member) return Answer(CommandResult::kUnknownMember);
    Confirm(
        Text("IDS_DEMO_KICK_OUT_CONFIRM", {member->name}),
        Text("IDS_DEMO_KICK_OUT_CONFIRM_CONTENT"), Text("IDS_DEMO_KICK_OUT_REMOVE"),
        [this, id = member->id] { Answer(moderation_.Remove(meeting_.roster.me().id, id)); },
        Ending::kYes);
  }

  void OpenReport() {
    const Member* const member = meeting_.roster.Find(user_id_);
    if (!member) return;
    SendCommand(
        Property::kReportPage,
        Variant::Object({{kReportUrl, std::string(kMemberReportUrl) + "?user=" + member->id},
                         {kReportTitle, Text("IDS_DEMO_MEMBER_ROW_REPORT_TITLE", {member->name})},
                         {kCookieKey, kDemoReportCookie},
                         {kCookieValue, member->id},
                         {kReportDomain, kDemoReportDomain},
                         {contract::member_actions::kReportWidth, kReportPageWidth},
                         {contract::member_actions::kReportHeight, kReportPageHeight}}));
  }

  void Answer(CommandResult result) {
    // Success needs no message, as the roster's change refreshes the row; only refusals are shown.
    if (result != CommandResult::kDone) Toast(DescribeRefusal(result));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Moderation& moderation_ = World::Get<Moderation>();
  Invitees& invitees_ = World::Get<Invitees>();
  std::string user_id_;
  // Chooses between the invitees and the roster in FindOffer, since an id alone does not say which
  // list it belongs to.
  bool is_invitee_ = false;
  Offer offer_;
};

const ModelRegistration<MemberActionsModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
