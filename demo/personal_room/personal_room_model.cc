/*
 * Runs the settings window of the personal room: publishes its texts, switches and hosts, and
 * hands the form to the room on saving. Hosts are kept in two pending lists, one of directory ids
 * and one of people picked in Lattix. Edits of hosts stay in these lists until Save passes both to
 * the room. When the room changes, PublishSettings fills the lists from it again and publishes the
 * settings. PicksInLattix decides at each publishing which of the two lists is shown.
 */
#include "contract/avatar.h"
#include "contract/lattix.h"
#include "contract/pages.h"
#include "contract/personal_meeting_setting.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/personal_room/personal_room.h"
#include "demo/schedule/member_directory.h"

namespace demo {
namespace {

using namespace contract::personal_meeting_setting;
namespace search = contract::schedule_search;
namespace editor = contract::schedule_invite_lattix;

// The avatar data of the people picked in Lattix, which the host editor also takes.
Variant DescribeWorkplaceHosts(const std::vector<LattixPerson>& people) {
  auto entries = Variant::Array();
  for (const LattixPerson& person : people) {
    const std::string name = DisplayName(person);
    // TakeEditedWorkplaceHosts reads kAppUid and kLocalName back into a person, so these two keys
    // must stay the same in both places.
    entries.Append(Variant::Object({{search::kNickname, name},
                                    {editor::kAppUid, person.open_userid},
                                    {editor::kLocalName, name}}));
  }
  return entries;
}

// Looks up each id in the directory and keeps the order. An id that is not found is left out of
// the result but stays in the caller's list: three ids, one of them unknown, give two hosts.
Variant DescribeHosts(const std::vector<std::string>& ids) {
  auto hosts = Variant::Array();
  for (const std::string& id : ids) {
    const DirectoryMember* member = FindDirectoryMember(id);
    if (!member) continue;
    hosts.Append(Variant::Object({{contract::avatar::kUserId, member->user_id},
                                  {search::kNickname, member->nickname},
                                  {search::kDepartment, member->department}}));
  }
  return hosts;
}

// The settings window of the personal room, as the account's server answers it: it refuses a
// password that breaks its rule, and keeps the rest.
class PersonalRoomModel : public ModelOf<Contract> {
 public:
  PersonalRoomModel() {
    On(Action::kHostList, &PersonalRoomModel::TakeHosts);
    On(Action::kSave, &PersonalRoomModel::Save);
    On(Action::kIdCopied, [this] { Toast(Text("IDS_DEMO_INFO_CODE_COPIED")); });
    On(Action::kWorkplaceHostList, &PersonalRoomModel::TakeEditedWorkplaceHosts);
    On(Action::kEditWorkplaceHosts, &PersonalRoomModel::OpenWorkplaceEditor);
    On(Action::kSessionFailed, &PersonalRoomModel::OnSessionFailed);
    On(Action::kPickFailed,
       [this](const Variant& code) { Toast(DescribePickFailure(code.AsInt64())); });
    PublishTexts();
    // The pattern matches one character that is not a digit. It says nothing of the length, which
    // the room checks on saving.
    Publish(Property::kPasswordPattern,
            Variant::Object({{kPattern, PersonalRoom::kForbiddenCharacters}}));
    Publish(Property::kWatermarkShown, true);
    Publish(Property::kWatermarkTypeShown, false);
    PublishHostMode();
    // After the host mode, which says where the hosts go.
    Follow(room_.changed, &PersonalRoomModel::PublishSettings);
  }

 private:
  // A company's hosts are picked in Lattix, or searched for in its directory when Lattix did not
  // answer.
  void PublishHostMode() {
    // The two flags are opposites, so the window is told to use one way of choosing hosts at a
    // time.
    Publish(Property::kHostFrameShown, !PicksInLattix());
    Publish(Property::kWorkplaceHostMode, PicksInLattix());
  }

  void OnSessionFailed(const Variant& code) {
    // The failure is taken before anything is published, because the host mode and the host list
    // below are worked out anew.
    const SessionFailure failure = TakeSessionFailure(code.AsInt64());
    if (failure.uses_directory) {
      PublishHostMode();
      PublishHosts();
    }
    Toast(failure.text);
  }

  // Takes two kinds of list, told apart by kSelectMemberMode. People picked in Lattix are passed
  // to AddPeople with the pending ones, and the outcome is published. Any other list replaces the
  // pending directory ids, and nothing is published for it.
  void TakeHosts(const Variant& list) {
    if (list.GetInt32(kSelectMemberMode) == kWorkplacePickMode) {
      std::vector<LattixPerson> picked;
      for (const Variant& contact : list[search::kMemberList].AsArray()) {
        picked.push_back(
            {contact.GetStr(contract::lattix::kOpenUserId), contact.GetStr(editor::kName)});
      }
      AddPeople(pending_workplace_hosts_, picked);
      return PublishHosts();
    }
    // The list that comes is the whole choice, not a difference, so an empty one removes all
    // directory hosts.
    pending_hosts_.clear();
    for (const Variant& member : list[search::kMemberList].AsArray()) {
      pending_hosts_.push_back(member.GetStr(contract::avatar::kUserId));
    }
  }

  void Save(const Variant& form) {
    // Each present field of this copy is overwritten below. A field added to Settings later would
    // keep its stored value until the form supplies it.
    PersonalRoom::Settings settings = room_.settings();
    settings.password_on = form.GetBool(kPasswordSwitch);
    settings.password = form.GetStr(kPassword);
    // Despite its name, this key carries the membership number and not a yes or no;
    // PublishSettings sends it the same way.
    settings.membership = form.GetInt32(kLoginUsersOnly);
    settings.watermark_on = form.GetBool(kWatermarkSwitch);
    settings.mute_on_entry = form.GetBool(kJoinMuteSwitch);
    settings.waiting_room = form.GetBool(kWaitingRoomSwitch);
    settings.enter_before_host = form.GetBool(kEnterBeforeHostSwitch);
    // Both lists are saved, whichever is on show, so a change between Lattix and the directory
    // loses neither.
    settings.host_ids = pending_hosts_;
    settings.workplace_hosts = pending_workplace_hosts_;
    // Apply refuses only a password that is switched on and breaks the rule. The page then stays
    // open and the pending hosts are kept, so the user can correct the password and save again.
    if (!room_.Apply(std::move(settings))) {
      return Toast(Text("IDS_DEMO_PERSONAL_ROOM_BAD_PASSWORD",
                        {std::to_string(PersonalRoom::kShortestPassword),
                         std::to_string(PersonalRoom::kLongestPassword)}));
    }
    // Also reached when nothing was changed, since Apply reports that as a success.
    Toast(Text("IDS_DEMO_PERSONAL_ROOM_SAVED"));
    ClosePage(contract::page::kPersonalMeetingSetting);
  }

  void PublishSettings() {
    const PersonalRoom::Settings& settings = room_.settings();
    // Both lists are copied before PublishHosts, which reads them and not the room. Edits of hosts
    // that were not saved are dropped here.
    pending_hosts_ = settings.host_ids;
    pending_workplace_hosts_ = settings.workplace_hosts;
    Publish(
        Property::kMeeting,
        Variant::Object({{kPersonalMeetingId,
                          MeetingInfo{.code = MeetingDirectory::kPersonalCode}.formatted_code()},
                         {kPassword, settings.password}}));
    // The switches go out under the keys that Save reads from the form, so a key has to be changed
    // in both methods.
    Publish(Property::kSwitches,
            Variant::Object({{kPasswordSwitch, settings.password_on},
                             {kLoginUsersOnly, settings.membership},
                             {kJoinMuteSwitch, settings.mute_on_entry},
                             {kWatermarkSwitch, settings.watermark_on},
                             {kScreenWaterTypeSupported, false},
                             {kWaitingRoomSwitch, settings.waiting_room},
                             {kEnterBeforeHostSwitch, settings.enter_before_host}}));
    PublishHosts();
  }

  // Publishes the pending list and not the saved one, so the window shows an edit of the hosts
  // before it is saved.
  void PublishHosts() {
    const Variant hosts = PicksInLattix() ? DescribeWorkplaceHosts(pending_workplace_hosts_)
                                          : DescribeHosts(pending_hosts_);
    Publish(Property::kAppointedHosts, Variant::Object({{kAppointedHostList, hosts}}));
  }

  // The editor hands its list back as the page's command, which the view passes on.
  void TakeEditedWorkplaceHosts(const Variant& update) {
    // The editor started from the whole pending list, so its answer replaces that list; adding to
    // it would bring removed people back.
    pending_workplace_hosts_.clear();
    for (const Variant& entry : update[kAppointedHostList].AsArray()) {
      pending_workplace_hosts_.push_back(
          {entry.GetStr(editor::kAppUid), entry.GetStr(editor::kLocalName)});
    }
    PublishHosts();
  }

  void OpenWorkplaceEditor() {
    // The editor gets the pending hosts, including those not yet saved. Its result comes back
    // through TakeEditedWorkplaceHosts.
    OpenPage(
        contract::page::kEditLattixInvitees,
        Variant::Object({{editor::kContactList,
                          Variant::Object({{editor::kInviteListArray,
                                            DescribeWorkplaceHosts(pending_workplace_hosts_)}})},
                         {editor::kCanEdit, true},
                         {editor::kUserType, static_cast<int>(search::UserType::kHost)},
                         {editor::kPageType, static_cast<int>(search::PageType::kPersonalRoom)},
                         {editor::kFromPersonalMeeting, true},
                         {editor::kTitle, Text("IDS_DEMO_LATTIX_EDITOR_HOSTS")},
                         {editor::kNoMemberText, Text("IDS_DEMO_LATTIX_EDITOR_EMPTY")}}));
  }

  // Called once, from the constructor: none of these texts depends on the settings.
  void PublishTexts() {
    Publish(Property::kTexts,
            Variant::Object({{kMainTitle, Text("IDS_DEMO_PERSONAL_ROOM_TITLE")},
                             {kPersonalMeetingIdTitle, Text("IDS_DEMO_PERSONAL_ROOM_ID")},
                             {kPasswordTitle, Text("IDS_DEMO_PERSONAL_ROOM_SECURITY")},
                             {kSettingTitle, Text("IDS_DEMO_PERSONAL_ROOM_SETTINGS")},
                             {kMembershipLimitText, Text("IDS_DEMO_PERSONAL_ROOM_WHO")},
                             {kButtonApply, Text("IDS_DEMO_PERSONAL_ROOM_SAVE")},
                             {kPasswordText, Text("IDS_DEMO_PERSONAL_ROOM_PASSWORD")},
                             {kWaitingRoomText, Text("IDS_DEMO_PERSONAL_ROOM_WAITING_ROOM")},
                             {kEnterBeforeHostText, Text("IDS_DEMO_PERSONAL_ROOM_BEFORE_HOST")},
                             {kJoinMuteText, Text("IDS_DEMO_PERSONAL_ROOM_MUTE")},
                             {kWatermarkText, Text("IDS_DEMO_PERSONAL_ROOM_WATERMARK")},
                             {kMembershipAllText, Text("IDS_DEMO_PERSONAL_ROOM_EVERYBODY")},
                             {kMembershipInternalText, Text("IDS_DEMO_PERSONAL_ROOM_COLLEAGUES")},
                             {kPasswordTip, Text("IDS_DEMO_PERSONAL_ROOM_PASSWORD_TIP")},
                             {kIsShowMembershipLimit, true}}));
    Publish(Property::kHostTexts,
            Variant::Object({{kInternalSearchHostTitle, Text("IDS_DEMO_PERSONAL_ROOM_HOSTS")},
                             {kHostMemberHint, Text("IDS_DEMO_PERSONAL_ROOM_HOST_HINT")},
                             {kNewVisible, false},
                             {kInfoText, Text("IDS_DEMO_PERSONAL_ROOM_HOST_INFO")},
                             {kTitleForExternalHost, Text("IDS_DEMO_PERSONAL_ROOM_HOSTS")}}));
  }

  PersonalRoom& room_ = World::Get<PersonalRoom>();
  // The hosts as the window has them now. They differ from the room's own lists between an edit
  // and the next Save or PublishSettings.
  std::vector<std::string> pending_hosts_;
  std::vector<LattixPerson> pending_workplace_hosts_;
};

const ModelRegistration<PersonalRoomModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
