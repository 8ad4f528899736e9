#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/interpretation.h"
#include "demo/core/text.h"
#include "demo/interpretation/interpretation.h"
#include "demo/meeting/meeting_directory.h"
#include "hv/button.h"
#include "hv/menu.h"
#include "support/client/meeting_client.h"
#include "support/gui/focus.h"
#include "util/text.h"

namespace {

// The toolbar's windows with the keyboard alone.
class ToolbarKeyboardJourney : public testing::Test {
 protected:
  std::wstring Focused(const char* window) { return test::FocusedName(user_.Find(window)); }

  void TabTo(const char* window, const wchar_t* name, int most = 40) {
    ASSERT_TRUE(test::TabTo(user_, window, name, most)) << Focused(window);
  }

  // Opens the More menu from its button by Space, and chooses the entry by the arrows and Enter.
  void ChooseFromMore(const std::wstring& text) {
    TabTo("InMeetingWnd", L"moreButton");
    user_.Press(VK_SPACE);
    const hv::Ref<IHVMenu> menu = user_.Find<IHVMenu>("showMoreMenu");
    int steps = -1;
    for (int index = 0; index < menu->GetItemCount(); ++index) {
      IHVMenuItem* const item = menu->GetItemAt(index);
      if (!item->IsEnabled() || item->GetText().empty()) continue;
      ++steps;
      if (item->GetText() == text) break;
    }
    user_.Press(VK_HOME);
    for (int step = 0; step < steps; ++step) user_.Press(VK_DOWN);
    user_.Press(VK_RETURN);
  }

  // From More, the interpretation window, where Tab reaches the first name and the host types.
  void SearchAnInterpreter(std::wstring_view words) {
    ChooseFromMore(util::Utf8ToUtf16(demo::Text("IDS_DEMO_INTERPRETATION_SETUP")));
    user_.WaitUntilShown("SimultaneousWnd");
    TabTo("SimultaneousWnd", L"SimultaneousEdit");
    user_.Type(words);
    user_.WaitUntilShown("SelectTranslatorMenuWnd");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

// The host names an interpreter found by search (Down, Enter), chooses the languages from their
// lists by the arrows, starts with Enter and stops it again, all from the keyboard.
TEST_F(ToolbarKeyboardJourney, InterpretationIsSetUpStartedAndStopped) {
  const auto& state = demo::World::Get<demo::Interpretation>().state;
  SearchAnInterpreter(L"Mei");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("SelectTranslatorMenuWnd");
  EXPECT_EQ(user_.TextOf("SimultaneousWnd/SimultaneousEdit"), L"Mei Lin");

  TabTo("SimultaneousWnd", L"ToLangBtn", 4);
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("SimAreaCodeSelectListWnd");
  EXPECT_NE(user_.TextOf("SimultaneousWnd/ToLangStatic"), L"Choose a language");
  // The list had the keyboard, and gives it back to the button that opened it.
  EXPECT_TRUE(test::WaitForKeyboardOn(user_, "SimultaneousWnd", L"ToLangBtn"));

  TabTo("SimultaneousWnd", L"StartSim");
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("SimultaneousWnd/StopSim");
  EXPECT_TRUE(state->running);
  TabTo("SimultaneousWnd", L"StopSim");
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("SimultaneousWnd/StartSim");
  EXPECT_FALSE(state->running);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("SimultaneousWnd");
}

class ToolbarKeyboardGallery : public ToolbarKeyboardJourney {};

// The interpreter search with the name that Down marked, and the language list by the arrows.
TEST_F(ToolbarKeyboardGallery, InterpretationByKeyboard) {
  SearchAnInterpreter(L"a");
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Shoot("interpreter_search_by_keyboard");
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("SelectTranslatorMenuWnd");
  TabTo("SimultaneousWnd", L"ToLangBtn", 4);
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  user_.Press(VK_DOWN);
  user_.Shoot("interpretation_language_by_keyboard");
}

}  // namespace

namespace {

// The buttons of the toolbar that are shown now.
std::vector<std::wstring> ShownButtons(IHVFrame* frame) {
  std::vector<std::wstring> names;
  for (const auto& child : frame->GetChildren()) {
    if (child->IsHidden() || !child->IsEnabled()) continue;
    if (ATL::QueryAs<IHVButton>(child.Get())) {
      names.emplace_back(child->GetName());
    } else {
      for (std::wstring& name : ShownButtons(child)) names.push_back(std::move(name));
    }
  }
  return names;
}

// A plain member of a meeting that others run, and the crowded meeting, with the keyboard alone.
class MemberKeyboardJourney : public testing::TestWithParam<const char*> {
 protected:
  std::wstring Focused() { return test::FocusedName(user_.Find("InMeetingWnd")); }
  void WalkThePanelAndTheChat();

  test::MeetingClient client_{GetParam()};
  test::Driver& user_ = client_.user;
};

// Tab goes round the window through every button of the toolbar, in reading order.
TEST_P(MemberKeyboardJourney, TabReachesEveryButtonOfTheToolbarInOrder) {
  user_.WaitUntilShown("leaveButton");
  const std::vector<std::wstring> buttons = ShownButtons(user_.Find("toolBar"));
  ASSERT_GE(buttons.size(), 6u);
  std::vector<std::wstring> reached;
  for (int step = 0; step < 80; ++step) {
    user_.Press(VK_TAB);
    const std::wstring name = Focused();
    if (std::ranges::find(buttons, name) != buttons.end() &&
        std::ranges::find(reached, name) == reached.end())
      reached.push_back(name);
    if (reached.size() == buttons.size()) break;
  }
  EXPECT_EQ(reached, buttons);
}

// From the toolbar into the member panel and the chat, and back, with the keyboard alone: Enter
// opens a panel, Tab reaches its search, Down goes into the rows, the context-menu key opens the
// chosen row's menu and Escape closes only that menu; the chat's messages take the same keys.
void MemberKeyboardJourney::WalkThePanelAndTheChat() {
  user_.WaitUntilShown("leaveButton");
  const auto tab_to = [&](std::wstring_view name, int most) {
    for (int step = 0; step < most && Focused() != name; ++step) user_.Press(VK_TAB);
    return Focused() == name;
  };
  ASSERT_TRUE(tab_to(L"memberButton", 80));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("memberViewFrame");
  ASSERT_TRUE(tab_to(L"SearchEdit", 40)) << "Tab does not reach the search";
  user_.Press(VK_DOWN);
  const hv::Ref<IHVFrame> rows = user_.Find<IHVFrame>("memberListView/proxy_content_view");
  ASSERT_TRUE(rows && rows->HasFocus()) << "Down does not enter the rows";
  user_.Press(VK_DOWN);
  user_.Press(VK_APPS);
  user_.WaitUntilShown("rightClickMenu");
  user_.Shoot("member_panel_menu_by_keyboard");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("rightClickMenu");
  EXPECT_TRUE(rows->HasFocus()) << "Escape took the keyboard from the rows";
  EXPECT_TRUE(user_.IsShown("memberViewFrame")) << "Escape closed the panel with the menu";

  ASSERT_TRUE(tab_to(L"chatButton", 120));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("ChatPanel");
  ASSERT_TRUE(tab_to(L"AIORichEdit", 40)) << "Tab does not reach the messages";
  user_.Press({VK_CONTROL, VK_END});
  user_.Press(VK_UP);
  user_.Press(VK_APPS);
  user_.WaitUntilShown("copy");
  user_.Shoot("member_chat_menu_by_keyboard");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("copy");
  EXPECT_EQ(Focused(), L"AIORichEdit");
}

TEST_P(MemberKeyboardJourney, TheMemberPanelAndTheChatByKeyboard) { WalkThePanelAndTheChat(); }

class MemberKeyboardGallery : public MemberKeyboardJourney {};

TEST_P(MemberKeyboardGallery, ThePanelAndTheChat) { WalkThePanelAndTheChat(); }

INSTANTIATE_TEST_SUITE_P(Crowded, MemberKeyboardGallery,
                         testing::Values(demo::MeetingDirectory::kLargeCode));

INSTANTIATE_TEST_SUITE_P(Meetings, MemberKeyboardJourney,
                         testing::Values(demo::MeetingDirectory::kMemberCode,
                                         demo::MeetingDirectory::kLargeCode));

}  // namespace

namespace {

// The parts of the meeting window, in reading order.
constexpr const wchar_t* kRegions[] = {L"layoutView", L"toolbarTop", L"toolbarBottom", L"dockView",
                                       L"titleView"};

std::wstring RegionOf(IHVFrame* frame) {
  for (; frame; frame = frame->GetParent()) {
    const std::wstring name = frame->GetName();
    if (std::ranges::find(kRegions, name) != std::end(kRegions)) return name;
  }
  return {};
}

// After a click on the video, Tab goes on from there in reading order, whatever had the keyboard
// before: the top bar over the video, the toolbar, the panels and the title bar's own buttons last,
// and round to the top bar again; Shift+Tab goes back to the title bar. As a plain member, and as
// the host.
class MeetingTabOrder : public testing::TestWithParam<const char*> {};

TEST_P(MeetingTabOrder, TabGoesOnFromTheVideoInReadingOrder) {
  test::MeetingClient client{GetParam()};
  test::Driver& user = client.user;
  const auto focused_region = [&] { return RegionOf(test::FocusedIn(user.Find("InMeetingWnd"))); };
  user.Click("memberButton");
  user.Click("memberViewFrame/SearchEdit");

  user.Click("layoutView");
  user.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(focused_region(), L"titleView");

  user.Click("layoutView");
  std::vector<std::wstring> regions;
  for (int step = 0; step < 60; ++step) {
    user.Press(VK_TAB);
    if (regions.empty() || regions.back() != focused_region()) regions.push_back(focused_region());
  }
  ASSERT_GE(regions.size(), 5u);
  regions.resize(5);
  EXPECT_EQ(regions, (std::vector<std::wstring>{L"toolbarTop", L"toolbarBottom", L"dockView",
                                                L"titleView", L"toolbarTop"}));
}

INSTANTIATE_TEST_SUITE_P(Meetings, MeetingTabOrder,
                         testing::Values(demo::MeetingDirectory::kMemberCode,
                                         demo::MeetingDirectory::kOrdinaryCode));

}  // namespace
