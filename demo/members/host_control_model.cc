/*
 * Drives the host's controls over a meeting or its waiting room. Refresh turns the meeting's
 * phase, security settings and members into what the bar shows, and the actions turn clicks into
 * Moderation's commands. Each command's result passes through Tell, which shows a refusal and lets
 * the follow-up, such as a toast or a page, happen only on success. Commands that hit many people
 * at once ask first and run from the answer's callback.
 */
#include <string>

#include "contract/alerts.h"
#include "contract/host_control.h"
#include "contract/pages.h"
#include "demo/meeting/moderation.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::host_control;
namespace alert = contract::alert;

// The entries of the more menus.
enum class Entry {
  // These numbers go out as kId in the menu and come back as kId in the choice, so both directions
  // must use this enum. The last one takes its value from the contract.
  kLock = 1,
  kLimit = 2,
  kWaitingRoom = 3,
  kRemoveMembers = kEnableableEntry,
};

// A menu entry with a check mark. It shows the state as it is; Choose works out the opposite when
// it is clicked.
Variant Switch(Entry id, std::string_view text_id, bool on) {
  return Variant::Object({{kId, id}, {kTitle, Text(text_id)}, {kChecked, on}});
}

// Both host bars of the member panel: the meeting's, and the waiting room's, as the context says.
// Only the host and the co-hosts see them; every command goes through Moderation, which refuses
// what a server would.
class HostControlModel : public ModelOf<Contract, StageModel> {
 public:
  // Muting all and emptying the waiting room go to methods that ask first, while unmuting and
  // admitting act at once.
  HostControlModel() {
    On(Action::kMuteAll, &HostControlModel::AskToMuteAll);
    On(Action::kUnmuteAll, [this] {
      if (Tell(moderation_.UnmuteAll(me()))) Toast(Text("IDS_DEMO_HOST_UNMUTED_ALL"));
    });
    On(Action::kChoose, [this](const Variant& choice) { Choose(choice.GetEnum<Entry>(kId)); });
    // Only kInternal limits joining; any other type opens the meeting to everyone.
    On(Action::kLimitJoining, [this](const Variant& choice) {
      Tell(moderation_.LimitJoining(me(), choice.GetEnum<Limit>(kType) == Limit::kInternal));
    });
    On(Action::kAdmitAll, &HostControlModel::AdmitAll);
    On(Action::kRemoveAllFromWaitingRoom, &HostControlModel::AskToRemoveAllWaiting);
  }

 private:
  void OnAttach() override {
    // Read before anything is followed, because Refresh branches on it. A context that names no
    // bar gets the meeting's.
    bar_ = context().GetEnum(kBar, Bar::kMeeting);
    Watch(meeting_.phase_changed, &HostControlModel::Refresh);
    Watch(meeting_.waiting_members.changed, &HostControlModel::Refresh);
    FollowMeeting();
  }

  void Refresh() override {
    // Hidden unless both hold: a meeting is on and the user can manage it. The rest is published
    // even while hidden.
    PublishChange(Property::kHidden, !meeting_.in_meeting() || !roster_.me().can_manage());
    const Security& security = *meeting_.security;
    // The waiting room's bar has a shorter menu of two switches, and returns before the texts,
    // emphasis and limits that belong to the meeting's bar.
    if (bar_ == Bar::kWaitingRoom) {
      PublishChange(Property::kWaitingTexts,
                    Variant::Object({{kRemoveAllText, Text("IDS_DEMO_HOST_REMOVE_ALL_WAITING")},
                                     {kAdmitAllText, Text("IDS_DEMO_HOST_ADMIT_ALL")}}));
      PublishChange(Property::kMoreMenu,
                    Variant::Array({Switch(Entry::kWaitingRoom, "IDS_DEMO_HOST_WAITING_ROOM",
                                           security.waiting_room),
                                    Switch(Entry::kLock, "IDS_DEMO_HOST_LOCK", security.locked)}));
      return;
    }
    PublishChange(Property::kMuteAllTexts,
                  Variant::Object({{kMuteAllText, Text("IDS_DEMO_HOST_MUTE_ALL")},
                                   {kUnmuteAllText, Text("IDS_DEMO_HOST_UNMUTE_ALL")}}));
    // Emphasized only while muting would reach someone: if the user's own microphone is the only
    // one on, it is not.
    PublishChange(Property::kMuteAllEmphasized, AnyoneToMute());
    PublishChange(Property::kMoreMenu, DescribeMoreMenu(security));
    // The two checks come from one flag, so exactly one of them is set.
    PublishChange(
        Property::kLimitChecks,
        Variant::Array(
            {Variant::Object({{kType, Limit::kEveryone}, {kChecked, !security.internal_only}}),
             Variant::Object({{kType, Limit::kInternal}, {kChecked, security.internal_only}})}));
  }

  // The limit entry carries its own submenu: the two choices' texts and, in kSelectId, the one in
  // force. Picking there arrives as kLimitJoining, not through Choose.
  Variant DescribeMoreMenu(const Security& security) const {
    auto limit = Variant::Object(
        {{kId, Entry::kLimit},
         {kTitle, Text("IDS_DEMO_HOST_WHO_MAY_JOIN")},
         {kLimitAll, Text("IDS_DEMO_HOST_EVERYONE")},
         {kLimitInternal, Text("IDS_DEMO_HOST_INTERNAL_ONLY")},
         {kSelectId, security.internal_only ? Limit::kInternal : Limit::kEveryone}});
    const bool anyone_to_remove = AnyoneToRemove();
    auto remove = Variant::Object({{kId, Entry::kRemoveMembers},
                                   {kTitle, Text("IDS_DEMO_HOST_REMOVE_MEMBERS")},
                                   {kIsEnable, anyone_to_remove}});
    // The tip explains a disabled entry, so it is set only when there is nobody to remove.
    if (!anyone_to_remove) remove.Set(kHoverTips, Text("IDS_DEMO_HOST_NOBODY_TO_REMOVE"));
    return Variant::Array({Switch(Entry::kLock, "IDS_DEMO_HOST_LOCK", security.locked),
                           std::move(limit), Variant::Object({{kIsSeparator, true}}),
                           std::move(remove)});
  }

  void Choose(Entry entry) {
    // The switches flip the setting as it is at the click, not as the menu showed it. If the
    // meeting is locked by then, choosing the lock entry asks Moderation to unlock it.
    const Security& security = *meeting_.security;
    switch (entry) {
      case Entry::kLock:
        Tell(moderation_.Lock(me(), !security.locked));
        return;
      case Entry::kWaitingRoom:
        Tell(moderation_.SetWaitingRoom(me(), !security.waiting_room));
        return;
      case Entry::kRemoveMembers:
        // The page is opened only for someone who may manage a running meeting; others get the
        // refusal as a toast.
        if (Tell(Managing())) OpenPage(contract::page::kKickOut);
        return;
      case Entry::kLimit:  // Its submenu chooses.
        return;
    }
  }

  void AskToMuteAll() {
    // Checked before the question, so that nobody answers a dialog only to be refused. Moderation
    // still decides when the answer comes, since the user's role may change while the dialog is
    // open.
    if (!Tell(roster_.me().can_manage() ? CommandResult::kDone : CommandResult::kNotAllowed))
      return;
    Alert(Variant::Object({{alert::kTitle, Text("IDS_DEMO_HOST_MUTE_ALL_TITLE")},
                           {alert::kCheckBox, Text("IDS_DEMO_HOST_MAY_UNMUTE")},
                           {alert::kCheckBoxState, meeting_.security->attendees_may_unmute},
                           {alert::kPositive, Text("IDS_DEMO_HOST_MUTE_ALL")},
                           {alert::kNegative, Text("IDS_DEMO_CANCEL")}}),
          [this](alert::Result result, const Variant& extra) {
            if (result != alert::Result::kPositive) return;
            if (Tell(moderation_.MuteAll(me(), extra.GetBool(alert::kCheckBoxState)))) {
              Toast(Text("IDS_DEMO_HOST_MUTED_ALL"));
            }
          });
  }

  void AdmitAll() {
    // Counted before the command, which changes the list. With three waiting, the toast says 3;
    // with none, the command still runs but no toast follows.
    const size_t waiting = meeting_.waiting_members->size();
    if (Tell(moderation_.AdmitAll(me())) && waiting > 0) {
      Toast(Text("IDS_DEMO_HOST_ADMITTED", {std::to_string(waiting)}));
    }
  }

  void AskToRemoveAllWaiting() {
    if (!Tell(roster_.me().can_manage() ? CommandResult::kDone : CommandResult::kNotAllowed))
      return;
    // With nobody waiting there is nothing to confirm, so the click ends here without a word.
    if (meeting_.waiting_members->empty()) return;
    Confirm(
        Text("IDS_DEMO_HOST_REMOVE_ALL_WAITING_TITLE"), {},
        Text("IDS_DEMO_HOST_REMOVE_ALL_WAITING"), [this] { Tell(moderation_.DismissAll(me())); },
        Ending::kYes);
  }

  // Whether anybody but the user speaks, of those whom the user may mute.
  bool AnyoneToMute() const {
    const Member& me = roster_.me();
    for (const Member& member : roster_.members()) {
      // The user's own microphone does not count, nor does that of a member on whom MayActOn
      // denies the user any action.
      if (member.id != me.id && member.mic_on && MayActOn(me, member)) return true;
    }
    return false;
  }

  // The same walk as AnyoneToMute, but whether a microphone is on plays no part.
  bool AnyoneToRemove() const {
    const Member& me = roster_.me();
    for (const Member& member : roster_.members()) {
      if (member.id != me.id && MayActOn(me, member)) return true;
    }
    return false;
  }

  // For what asks first: Moderation refuses only when the answer comes.
  CommandResult Managing() const {
    if (!meeting_.in_meeting()) return CommandResult::kNotInMeeting;
    return roster_.me().can_manage() ? CommandResult::kDone : CommandResult::kNotAllowed;
  }

  // Shows a refusal; answers whether the command was carried out.
  bool Tell(CommandResult result) {
    // Success is silent here; callers that want to announce it do so themselves.
    if (result == CommandResult::kDone) return true;
    Toast(DescribeRefusal(result));
    return false;
  }

  // Looked up at each call, so a dialog's callback acts under the id that is current when it is
  // answered.
  std::string me() const { return roster_.me().id; }

  Roster& roster_ = meeting_.roster;
  Moderation& moderation_ = World::Get<Moderation>();
  Bar bar_ = Bar::kMeeting;
};

const ModelRegistration<HostControlModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
