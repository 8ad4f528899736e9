/*
 * Drives the meeting client through its controls as a host, and once as an ordinary member, then
 * checks the result in the demo meeting's own state as well as on screen. A fixture opens the
 * client with a meeting code, and its helpers find a member by the name shown in the panel and
 * choose from that member's menu. Clicks take effect in the roster only later, so the tests wait
 * on a condition before they compare values. The roster changed directly stands for what other
 * people do, while clicks and keys stand for the user. The last fixture takes pictures of the same
 * controls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "basalt/strings.h"
#include "demo/core/model.h"
#include "hv/text.h"
#include "support/client/meeting_client.h"

namespace {

using demo::Member;

// The shown static below `root` that says `text`.
ATL::CComPtr<IHVFrame> FindText(IHVFrame* root, std::wstring_view text) {
  // A hidden frame ends the search for its whole subtree, so text below a hidden parent is not
  // found even if its own label is not hidden. A null root gives null, which lets callers pass on
  // a lookup that found nothing.
  if (!root || root->IsHidden()) return nullptr;
  const ATL::CComPtr<IHVStatic> label = ATL::QueryAs<IHVStatic>(root);
  if (label && label->GetText() == text) return root;
  // Depth first: where two labels say the same, the earlier one in child order wins.
  for (const auto& child : root->GetChildren()) {
    if (auto found = FindText(child, text)) return found;
  }
  return nullptr;
}

class HostControlsJourney : public testing::Test {
 protected:
  // The default argument makes this the default constructor that TEST_F needs, while a derived
  // fixture can pass another code to join in another role.
  explicit HostControlsJourney(std::string_view code = demo::MeetingDirectory::kOrdinaryCode)
      : client_(code) {}

  void OpenPanel() {
    user_.Click("memberButton");
    user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  }
  // The name of a member as their row in the panel shows it.
  ATL::CComPtr<IHVFrame> RowOf(std::wstring_view name) {
    // This is the label with the name, not the row around it; a right-click or hover on it lands
    // within the row. Null once no visible label in the panel has exactly this name.
    return FindText(user_.Find("InMeetingWnd/memberViewFrame"), name);
  }
  // The id must still be in the roster, since the result of Find is dereferenced. Tests that
  // remove or rename someone take the name first.
  std::wstring NameOf(std::string_view id) { return basalt::ToWide(roster_.Find(id)->name); }
  // Opens the row's menu and chooses `entry`.
  void Choose(std::wstring_view name, std::wstring_view entry) {
    // The panel must be open and show `name` exactly as given; after a rename that is the new
    // name.
    user_.RightClick(RowOf(name));
    user_.Click(test::Text(entry));
  }
  bool AnyOtherSpeaks() {
    // Leaves out the user's own entry, because the host's mic stays on when everyone else is
    // muted.
    return std::ranges::any_of(roster_.members(), [this](const Member& member) {
      return member.id != roster_.me().id && member.mic_on;
    });
  }

  // Must stay above the two references, which are bound to parts of it in declaration order.
  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Roster& roster_ = client_.meeting.roster;
};

TEST_F(HostControlsJourney, TheHostMutesAndUnmutesEveryone) {
  // With the mics on beforehand, the wait for silence below can end only through the mute.
  for (const Member& member : roster_.members()) roster_.SetMic(member.id, true);
  OpenPanel();
  user_.Click("muteAllButton");
  user_.Click("TitleContentButtonsDialog/checkButton");  // Members may not unmute themselves.
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntil([this] { return !AnyOtherSpeaks(); });
  EXPECT_FALSE(client_.meeting.security->attendees_may_unmute);
  EXPECT_TRUE(roster_.me().mic_on) << "The host keeps speaking";

  user_.Click("unMuteAllButton");
  // One other mic is enough to end this wait; the wait after muting made sure that none was on.
  user_.WaitUntil([this] { return AnyOtherSpeaks(); });
}

TEST_F(HostControlsJourney, TheHostRemovesOneMemberAfterAnother) {
  OpenPanel();
  user_.Click("hostCtrlFrame/moreCtrlButton");
  user_.Click("hostMoreCtrlMenu/13");
  user_.WaitUntilShown("KickOutMembersWnd");

  const std::string daniel = roster_.Find("member-1")->name;
  user_.Click("SearchEdit");
  user_.Type(L"Dan");
  // Waits for the filter to reach the list, so that the button clicked next belongs to the row
  // found and not to whoever was first before the search.
  user_.WaitForText("memberlistview/nickName", basalt::ToWide(daniel));
  user_.Click("memberlistview/kickout_btn");
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntil([this] { return !roster_.Find("member-1"); });
  // The search still holds "Dan", so with that member gone the list has nothing to show.
  user_.WaitUntilShown("NotFoundStatic");

  user_.Click("ClearBtn");
  // Counted after the first removal and before the second: if 7 are left here, the wait below ends
  // at 6.
  const size_t left = roster_.members().size();
  user_.Click("memberlistview/kickout_btn");
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntil([&] { return roster_.members().size() == left - 1; });
  user_.Click("KickOutMembersWnd/closebutton");
  user_.WaitUntilGone("KickOutMembersWnd");
}

TEST_F(HostControlsJourney, TheHostLetsTheWholeWaitingRoomIn) {
  client_.meeting.Arrive({.id = "visitor-1", .name = "Noor Haddad"});
  client_.meeting.Arrive({.id = "visitor-2", .name = "Ivo Petrov"});
  user_.Click("ShowWaitingRoomBtn");
  user_.WaitUntilShown("InMeetingWnd/waitingMemberViewFrame");
  user_.Click("allowAllInButton");
  user_.WaitUntil([this] { return roster_.Find("visitor-1") && roster_.Find("visitor-2"); });
  // Read without a wait: the visitors must have left the waiting room by the time both are in the
  // roster.
  EXPECT_TRUE(client_.meeting.waiting_members->empty());
}

TEST_F(HostControlsJourney, HandingTheMeetingOverTakesTheHostControlsAway) {
  OpenPanel();
  const std::wstring daniel = NameOf("member-1");
  Choose(daniel, L"Make host");
  user_.WaitUntilGone("hostCtrlFrame");
  EXPECT_TRUE(roster_.Find("member-1")->is_host());
  EXPECT_FALSE(user_.IsShown("muteAllButton"));
  // The former host gets the button of an ordinary member in the same open panel.
  user_.WaitUntilShown("handsUpButton");
}

// The host mutes a member from the row's button, and the row offers to unmute them again.
TEST_F(HostControlsJourney, TheHostMutesAMemberFromTheirRow) {
  OpenPanel();
  roster_.SetMic("member-1", true);
  const std::wstring daniel = NameOf("member-1");
  user_.Hover(RowOf(daniel));
  // The button serves both ways, so its text must have caught up with the mic set above before the
  // click can mean mute.
  user_.WaitForText("memberViewFrame/firstActionBtn", L"Mute");
  user_.Click("memberViewFrame/firstActionBtn");
  user_.WaitUntil([this] { return !roster_.Find("member-1")->mic_on; });
  user_.WaitForText("memberViewFrame/firstActionBtn", L"Unmute");
}

// Removing a member asks first: Cancel keeps them, and the red button removes them.
TEST_F(HostControlsJourney, RemovingAMemberAsksFirst) {
  OpenPanel();
  const std::wstring daniel = NameOf("member-1");
  const test::Target question = test::Text(L"Remove " + daniel + L" from the meeting?");
  Choose(daniel, L"Remove");
  user_.WaitUntilShown(question);
  user_.Click("TitleContentButtonsDialog/NegativeButton");
  user_.WaitUntilGone(question);
  // Gives a removal sent in spite of Cancel the time to take effect; without this the check below
  // would pass too early to prove anything.
  user_.Advance(demo::kServerDelayMs);
  EXPECT_NE(roster_.Find("member-1"), nullptr);

  Choose(daniel, L"Remove");
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntil([this] { return roster_.Find("member-1") == nullptr; });
  // The roster changes first and the panel follows, hence a second wait for the name to vanish
  // from the rows.
  user_.WaitUntil([&] { return RowOf(daniel) == nullptr; });
}

// The rename field takes no more than a name may hold, and an empty name is refused where the
// user sees it, with the old name kept.
TEST_F(HostControlsJourney, TheHostRenamesAMemberWithinTheLimit) {
  OpenPanel();
  const std::wstring daniel = NameOf("member-1");
  Choose(daniel, L"Rename");
  user_.WaitUntilShown("ModifyNickNameToast/NickNameEdit");
  // Selects the old name so that the typed text replaces it rather than being added to it.
  user_.Press({VK_CONTROL, 'A'});
  user_.Type(L"Daniel Okafor-Whitfield the Younger");
  // Of the 35 characters typed the field keeps the first 20, cutting "Whitfield" to "Whitfi".
  EXPECT_EQ(user_.TextOf("ModifyNickNameToast/NickNameEdit"), L"Daniel Okafor-Whitfi");
  user_.Click("ModifyNickNameToast/comfirmBtn");
  user_.WaitUntilGone("ModifyNickNameToast");
  user_.WaitUntil([this] { return roster_.Find("member-1")->name == "Daniel Okafor-Whitfi"; });
  // The panel must show the new name before the next step, which finds the row by it.
  user_.WaitUntilShown(test::Text(L"Daniel Okafor-Whitfi"));

  // A name of blanks only: the member keeps the name, and the host is told why.
  Choose(L"Daniel Okafor-Whitfi", L"Rename");
  user_.Press({VK_CONTROL, 'A'});
  user_.Type(L"   ");
  user_.Click("ModifyNickNameToast/comfirmBtn");
  user_.WaitUntilShown(test::Text(L"Enter a name."));
  EXPECT_EQ(roster_.Find("member-1")->name, "Daniel Okafor-Whitfi");
}

// A hand that goes up or down while the host reaches for a button does not move it.
TEST_F(HostControlsJourney, TheHostsButtonsStayWhileHandsGoUpAndDown) {
  OpenPanel();
  const RECT before = user_.Find("muteAllButton")->GetScreenRect();
  roster_.SetHandRaised("member-2", true);
  // The new button must be on screen before the position is compared, or the old layout would be
  // measured.
  user_.WaitUntilShown(test::Text(L"Lower all hands"));
  EXPECT_EQ(user_.Find("muteAllButton")->GetScreenRect(), before);

  user_.Click(test::Text(L"Lower all hands"));
  user_.WaitUntil([this] { return roster_.raised_hands().empty(); });
  // An empty list of raised hands is not enough: the button has to be gone for its removal to have
  // had a chance to move the others.
  user_.WaitUntilGone(test::Text(L"Lower all hands"));
  EXPECT_EQ(user_.Find("muteAllButton")->GetScreenRect(), before);
  user_.Click("muteAllButton");
  user_.WaitUntilShown("TitleContentButtonsDialog");
}

// Runs the same fixture with the code that makes the user an ordinary member instead of the host.
class PlainMemberJourney : public HostControlsJourney {
 protected:
  PlainMemberJourney() : HostControlsJourney(demo::MeetingDirectory::kMemberCode) {}
};

TEST_F(PlainMemberJourney, SeesNoHostControlsAndRaisesAHand) {
  // Waits for the panel to be shown, so the controls found absent below are absent from an open
  // panel and not merely late.
  OpenPanel();
  EXPECT_FALSE(user_.IsShown("muteAllButton"));
  EXPECT_FALSE(user_.IsShown("unMuteAllButton"));
  EXPECT_FALSE(user_.IsShown("hostCtrlFrame"));
  EXPECT_FALSE(user_.IsShown("allowAllInButton"));
  user_.Click("handsUpButton");
  user_.Advance(demo::kServerDelayMs);
  user_.WaitUntil([this] { return roster_.me().hand_raised; });
}

}  // namespace

namespace {

// Its test takes pictures at chosen moments; the waits before them make sure that the menu or
// question is up.
class HostControlsInMeetingGallery : public HostControlsJourney {};

TEST_F(HostControlsInMeetingGallery, MoreMenuAndWaitingRoom) {
  // Raised before the panel opens, so the first picture also has the host's controls as they are
  // with a hand up.
  roster_.SetHandRaised("member-3", true);
  OpenPanel();
  user_.Click("hostCtrlFrame/moreCtrlButton");
  user_.Hover("hostMoreCtrlMenu/2");
  // The submenu opens from hovering alone, without a click, so time has to pass with the pointer
  // at rest on the entry.
  user_.Advance(500);
  user_.WaitUntilShown("InMeetingLimitMenu");
  user_.Shoot("members_host_controls_in_meeting");
  // Two menus are open, the submenu over the More menu, hence Escape twice.
  user_.Press(VK_ESCAPE);
  user_.Press(VK_ESCAPE);

  client_.meeting.Arrive({.id = "visitor-1", .name = "Noor Haddad"});
  user_.Click("ShowWaitingRoomBtn");
  user_.WaitUntilShown("InMeetingWnd/waitingMemberViewFrame");
  user_.Click("waitingHostCtrlFrame/moreCtrlButton");
  user_.Shoot("members_waiting_controls_in_meeting");
  user_.Press(VK_ESCAPE);

  user_.Hover(test::Text(L"Noor Haddad"));
  user_.Click("waitingMemberListView/removeActionBtn");
  user_.WaitUntilShown("TitleContentButtonsDialog");
  user_.Shoot("members_waiting_remove_question");
}

}  // namespace
