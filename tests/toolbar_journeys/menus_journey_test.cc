/*
 * Drives the security menu and the interpretation window through a simulated meeting client, and
 * checks both what is shown and the demo state behind it. Input goes in through the client's
 * driver, while results are read from the meeting's security state and from the demo's
 * Interpretation object, reached through the World. Each test turns the cameras off before it
 * touches the toolbar. The long interpretation test is one chain: every stage relies on the
 * session, the interpreter and the open or closed windows that the stage before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract/interpretation.h"
#include "demo/interpretation/interpretation.h"
#include "hv/menu.h"
#include "support/client/meeting_client.h"
#include "util/text.h"

namespace {

using test::Text;

void TurnCamerasOff(demo::Meeting& meeting) {
  // Loops over a copy, because SetCamera changes the roster that the list belongs to while the
  // loop is still running.
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

TEST(SafetyJourney, TheHostLocksAndUnlocksFromEitherBar) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  user.Click("safetyButton");
  user.Click(Text(L"Lock meeting"));
  EXPECT_TRUE(client.meeting.security->locked);
  user.WaitUntilGone("safetyMenu");

  // While the user shares, the security button is used from the top bar under another name. The
  // entry keeps the text "Lock meeting" in both states and toggles, so this second choice unlocks.
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.Click("safetyButtonTop");
  user.Click(Text(L"Lock meeting"));
  EXPECT_FALSE(client.meeting.security->locked);
}

// The first member who is not the user.
const demo::Member& SomebodyElse(const demo::Meeting& meeting) {
  const auto& members = meeting.roster.members();
  // The roster must hold somebody besides the user, since the found iterator is dereferenced
  // directly.
  return *std::ranges::find_if(
      members, [&](const demo::Member& member) { return member.id != meeting.roster.me().id; });
}

// The rows of the channels' menu, a line as "-".
std::vector<std::wstring> ChannelMenuRows(test::Driver& user) {
  // The menu is left open on return: callers go on to click one of its rows without opening it
  // again.
  user.Click("simButton");
  const auto menu = user.Find<IHVMenu>("audioConnectMenu");
  std::vector<std::wstring> rows;
  for (int index = 0; index < menu->GetItemCount(); ++index) {
    IHVMenuItem* const item = menu->GetItemAt(index);
    rows.push_back(item->GetName() == L"audioConnectMenuItemSeperator" ? L"-" : item->GetText());
  }
  return rows;
}

// The host names an interpreter and listens to them; then names themself, and only then is
// offered to interpret, in the pair that they were given.
TEST(InterpretationJourney, TheHostSetsItUpAndTheUserListensAndThenInterprets) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  // A reference to the live state, so each later check reads what it holds at that moment rather
  // than a copy from before the start.
  const auto& state = demo::World::Get<demo::Interpretation>().state;
  const std::wstring interpreter = util::Utf8ToUtf16(SomebodyElse(client.meeting).name);

  user.Click("moreButton");
  user.Click(Text(L"Interpretation…"));
  user.WaitUntilShown("SimultaneousWnd");
  user.Click("StartSim");  // Nobody is named yet.
  user.WaitUntilShown("NicknameErrorStatic");
  user.Click("SimultaneousEdit");
  user.Type(interpreter);
  user.WaitUntilShown("SelectTranslatorMenuWnd");
  user.Click("BeginTimeSelectListItemStaic");
  // Choosing a search result is enough to clear the error; no second start is needed for that.
  user.WaitUntilGone("NicknameErrorStatic");
  user.Click("ToLangBtn");
  user.Click(Text(L"Chinese"));
  user.Click("StartSim");
  user.WaitUntilShown("StopSim");
  EXPECT_TRUE(state->running);
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("SimultaneousWnd");

  // The channels to listen to, and nothing to interpret: the user is no interpreter.
  std::vector<std::wstring> rows = ChannelMenuRows(user);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(std::ranges::find(rows, L"Act as interpreter"), rows.end());
  EXPECT_EQ(std::ranges::find(rows, L"-"), rows.end());
  user.Click(Text(L"Chinese"));
  user.WaitForText("simButton", L"Chinese");

  // While it runs, the host names themself, with another pair, and updates it.
  const std::wstring me = util::Utf8ToUtf16(client.meeting.roster.me().name);
  user.Click("moreButton");
  user.Click(Text(L"Interpretation…"));
  // The one existing entry is overwritten instead of a second being added, hence exactly one
  // interpreter after the update.
  user.Fill("SimultaneousEdit", me);
  user.WaitUntilShown("SelectTranslatorMenuWnd");
  user.Click("BeginTimeSelectListItemStaic");
  user.Click("ToLangBtn");
  user.Click(Text(L"French"));
  user.Click("UpdateSim");
  user.WaitForText("ToastContent/Content", L"The interpreters are updated");
  const auto& interpreters = demo::World::Get<demo::Interpretation>().interpreters;
  ASSERT_EQ(interpreters.size(), 1u);
  EXPECT_EQ(interpreters[0][contract::interpretation::kUserInfo].GetStr(
                contract::interpretation::kAppUid),
            client.meeting.roster.me().id);
  // Entry 1 of the language list is the "to" language just chosen.
  EXPECT_EQ(interpreters[0][contract::interpretation::kLanguageList][1].GetStr(
                contract::interpretation::kLanguage),
            "fr");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("SimultaneousWnd");

  // The channels, a line, and interpreting.
  rows = ChannelMenuRows(user);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[rows.size() - 2], L"-");
  EXPECT_EQ(rows.back(), L"Act as interpreter");
  // The line is the last row but one. With four rows it is at index 2, so the channel must be at 0
  // or 1; a missing channel gives end() and fails as well.
  EXPECT_LT(std::ranges::find(rows, L"Chinese"), rows.end() - 2) << "a channel, above the line";
  user.Click(Text(L"Act as interpreter"));
  user.WaitForText("SwitchSimBtn/LeftStatic", L"English");
  EXPECT_EQ(user.TextOf("SwitchSimBtn/RightStatic"), L"French");
  // Each click swaps the side being spoken: index 0 is the left language, English, and index 1 the
  // right one, French.
  user.Click("SwitchSimBtn");
  EXPECT_EQ(state->spoken_index, 1);
  user.WaitUntilShown("RightBlue");
  user.Click("SwitchSimBtn");
  EXPECT_EQ(state->spoken_index, 0);

  user.Click("moreButton");
  user.Click(Text(L"Interpretation…"));
  user.Click("StopSim");
  user.WaitUntilShown("StartSim");
  // Stopping takes away the language switch and the channels button together, although the user
  // was interpreting until then.
  user.WaitUntilGone("SwitchSimBtn");
  user.WaitUntilGone("simButton");
}

TEST(ToolbarGallery, SecurityAndInterpretation) {
  test::MeetingClient client;
  TurnCamerasOff(client.meeting);
  // Only the look matters here, so a running session with the user as interpreter on channel 1 is
  // written straight into the state instead of being set up through the window.
  demo::World::Get<demo::Interpretation>().state.Set(
      {.running = true, .channel = 1, .interpreting = true});
  client.user.Click("safetyButton");
  client.user.Shoot("toolbar_safety_menu");
}

}  // namespace
