/*
 * Opens a ScrollMenu below an anchor button and checks how it scrolls, reports and closes, also
 * when it is released in the middle of a callback. A test calls Create, then Fill to hand over the
 * entries, then Track to show the menu. Entries and the closing callback both write to heard_,
 * which the tests then search or count.
 */
#include "uikit/control/scroll_menu.h"

#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "support/problem_log.h"

namespace {

using testing::IsSupersetOf;

// Entry is the frame of one menu entry. Bare is a popup without the "innerScrollView" that the
// menu needs, for the test in which Create fails.
constexpr std::string_view kSkin = R"(
    <skin>
      <row name="Entry" height="32" padding="12 0" margin="4 0" radius="4"
           background.hover="row-hover" background.pressed="row-pressed"><text name="text"/></row>
      <popup name="Bare"/>
    </skin>)";

// A menu entry with a text, which passes each pointer event on as a word to the function it was
// given.
class Entry : public ScrollMenuItm {
 public:
  Entry(std::wstring text, std::function<void(std::string)> report)
      : text_(std::move(text)), report_(std::move(report)) {}

 private:
  int BuildFrame() override {
    itm_frame_ = CreateHVFrameByXtml(L"platformxtml:ScrollMenuTest.xml|Entry");
    FindChildStatic(itm_frame_, L"text")->SetText(text_);
    return 0;
  }
  void OnLButtonClick() override { report_("click"); }
  void OnMouseEnter() override { report_("enter"); }
  void OnMouseLeave() override { report_("leave"); }

  std::wstring text_;
  std::function<void(std::string)> report_;
};

class ScrollMenuTest : public testing::Test {
 protected:
  ScrollMenuTest() { hv::AddSkinSource(L"platformxtml:ScrollMenuTest.xml", std::string(kSkin)); }

  // Replaces the menu's entries. Each has its Create called before SetItems takes the list.
  void Fill(std::initializer_list<const wchar_t*> texts) {
    std::vector<std::shared_ptr<ScrollMenuItm>> entries;
    for (const wchar_t* text : texts) {
      entries.push_back(std::make_shared<Entry>(text, [this](std::string what) {
        heard_.push_back(what);
        // Drops the fixture's reference while the entry is still handling its click, so the menu
        // must bear being released from inside its own event.
        if (what == "click" && release_on_click_) menu_.reset();
      }));
      entries.back()->Create();
    }
    menu_->SetItems(entries);
  }

  // Shows the menu 40 units below the anchor's top, as wide as the anchor, and returns TrackMenu's
  // result. The screen position is unscaled first, so that the offset and size are added in the
  // same units as the skin's.
  int Track(int height) {
    user_.Click("anchor");
    const POINT corner = hv::OriginOf(window_.Find(L"anchor")->GetScreenRect());
    return menu_->TrackMenu(hv::MakeRect(hv::dpi::Unscale(corner) + POINT{0, 40}, {204, height}));
  }

  test::TestWindow window_{test::TextsInRunLanguage(R"(
      <window size="360 280" padding="24">
        <button name="anchor" style="secondary-button" text="{{Who can chat|谁可以聊天}}" width="204"/>
      </window>)")};
  test::Driver user_;
  std::vector<std::string> heard_;
  bool release_on_click_ = false;
  // Declared last and so destroyed first, while heard_ and the window that its callbacks use still
  // exist.
  std::shared_ptr<ScrollMenu> menu_ = std::make_shared<ScrollMenu>();
};

TEST_F(ScrollMenuTest, LeavesThePointerToItsEntriesAndClosesOnceOnAClickOutside) {
  ASSERT_EQ(menu_->Create([this] { heard_.push_back("closed"); }), 0);
  Fill({L"old"});
  Fill({L"one", L"two", L"three", L"four"});
  // Four entries are expected to make six children, and the earlier "old" to leave none.
  EXPECT_EQ(FindChildFrame(menu_->window(), L"innerStackPanel")->GetChildren().size(), 6u);

  // Four entries of 32 need 128 units, so at 84 the last is reached only by scrolling.
  Track(/*height=*/84);
  user_.Wheel(test::Text(L"one"), -3);
  user_.Hover(test::Text(L"three"));
  // Cleared with the pointer on "three", so that the leave and enter found below come from moving
  // on to "four".
  heard_.clear();
  user_.Click(test::Text(L"four"));
  user_.Click("anchor");
  user_.WaitUntilGone("innerScrollView");
  // Order and repeats are left open here; only the closing is counted exactly.
  EXPECT_THAT(heard_, IsSupersetOf({"leave", "enter", "click"}));
  EXPECT_EQ(std::ranges::count(heard_, "closed"), 1);
  // A menu that has closed refuses to be shown again without a new Create.
  EXPECT_EQ(Track(/*height=*/84), -1);
}

TEST_F(ScrollMenuTest, EscapeClosesItOnce) {
  menu_->Create([this] { heard_.push_back("closed"); });
  Fill({L"one", L"two"});
  Track(/*height=*/84);
  user_.Hover(test::Text(L"two"));
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("innerScrollView");
  EXPECT_EQ(std::ranges::count(heard_, "closed"), 1);
  // The pointer rests on an entry, yet Escape must not count as choosing it.
  EXPECT_EQ(std::ranges::count(heard_, "click"), 0);
}

TEST_F(ScrollMenuTest, MayBeReleasedByAnEntryOrByItsCallback) {
  // The closing callback itself releases the menu, the second way in which it can vanish during
  // its own event.
  menu_->Create([this] { menu_.reset(); });
  Fill({L"one"});
  Track(/*height=*/54);
  user_.Hover(test::Text(L"one"));
  user_.Click("anchor");
  user_.WaitUntil([this] { return !menu_; });

  menu_ = std::make_shared<ScrollMenu>();
  menu_->Create(nullptr);
  Fill({L"one"});
  Track(/*height=*/54);
  release_on_click_ = true;
  user_.Click(test::Text(L"one"));
  // The fixture holds no menu by now, and its window must still go away.
  user_.WaitUntilGone("innerScrollView");
}

TEST_F(ScrollMenuTest, SurvivesTheClosingOfAWindowThatItCouldNotUse) {
  test::ProblemLog problems;
  // Create fails but leaves a window behind. The callback must not run, neither now nor when that
  // window is closed below.
  EXPECT_EQ(menu_->Create("platformxtml:ScrollMenuTest.xml|Bare", [] { FAIL(); }), -1);
  EXPECT_THAT(problems.Take(), testing::ElementsAre(testing::HasSubstr("innerScrollView")));
  EXPECT_EQ(menu_->SetItems({}), -1);
  menu_->window()->Close(0);
  // Closing makes the menu forget the window, so no stale one is kept.
  EXPECT_FALSE(menu_->window());
}

using ScrollMenuGallery = ScrollMenuTest;

const wchar_t* OnlyTheHost() { return test::InRunLanguage(L"Only the host", L"仅主持人"); }

TEST_F(ScrollMenuGallery, BothSkins) {
  menu_->Create(nullptr);
  Fill({test::InRunLanguage(L"Everyone", L"所有人"),
        test::InRunLanguage(L"Everyone, publicly", L"所有人，公开"), OnlyTheHost(),
        test::InRunLanguage(L"Only co-hosts", L"仅联席主持人"),
        test::InRunLanguage(L"Nobody", L"无人")});
  // Five entries need 160 units, so the picture shows a list that scrolls.
  Track(/*height=*/138);
  user_.Hover(test::Text(OnlyTheHost()));
  user_.Shoot("scroll-menu");

  user_.Click("anchor");
  // The same menu is created again with another skin, once the click on the anchor has dismissed
  // the first.
  menu_->Create("platformxtml:scrollmenu.xml|OVScrollMenuUpArrowWnd", nullptr);
  Fill({test::InRunLanguage(L"Regular meeting", L"普通会议"),
        test::InRunLanguage(L"Webinar", L"网络研讨会")});
  Track(/*height=*/83);
  user_.Shoot("scroll-menu-arrow");
}

}  // namespace
