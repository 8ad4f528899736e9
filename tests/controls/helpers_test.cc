/*
 * Tests the shared UI helpers: geometry of rectangles and monitors, lookups in a window's tree,
 * filtering and measuring of text, and the clipboard. Many tests hold the helpers to one rule: a
 * null or missing element gives an empty answer, and only a lookup of a required element leaves a
 * message, which ProblemLog collects. Monitors and time are replaced by ScopedMonitors and
 * ManualClock where a result depends on them, and the test of pages clears the shared
 * ControllerManager before and after its use.
 */
#include <gmock/gmock.h>

#include "basalt/handles.h"
#include "basalt/timer.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/problem_log.h"
#include "uikit/control/menu_anchor.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/ui_helper.h"
#include "uikit/view/refusal_note.h"

namespace {

using namespace hv::helper;
using testing::ElementsAre;
using testing::EndsWith;

// Odd lengths show the rounding: area and size are halved separately. 1001 / 2 - 300 / 2 is 500 -
// 150 = 350, and 1000 / 2 - 301 / 2 is also 350, where half of the difference, 699 / 2, would give
// 349.
TEST(HelpersTest, CentresRectangles) {
  EXPECT_EQ(CenterRect({300, 200}, {0, 0, 1001, 601}), (RECT{350, 200, 650, 400}));
  EXPECT_EQ(CenterRect({301, 200}, {0, 0, 1000, 600}), (RECT{350, 200, 651, 400}));
}

// A button's rectangle is in device pixels, so the menu's offsets under it must follow the scale.
TEST(HelpersTest, AnchorsMenusUnderButtonsAtTheScale) {
  // The anchor is an empty rectangle, a point. At 1.5 its x is 100 + 10 * 1.5 = 115 and its y is
  // the button's bottom less the scaled overlap, 64 - 4 * 1.5 = 58.
  const RECT button = {100, 40, 124, 64};
  EXPECT_EQ(uikit::MenuAnchorBelow(button, 0, 4, 1.0F), (RECT{100, 60, 100, 60}));
  EXPECT_EQ(uikit::MenuAnchorBelow(button, 0, 4, 1.5F), (RECT{100, 58, 100, 58}));
  EXPECT_EQ(uikit::MenuAnchorBelow(button, 10, 4, 1.5F), (RECT{115, 58, 115, 58}));
}

TEST(HelpersTest, ReadsOpaqueColours) {
  // The alpha of an eight-digit colour is dropped, and text that is no colour gives opaque black.
  const std::pair<const char*, hv::Color> cases[] = {
      {"#FF0000", 0xFFFF0000}, {"#80FF0000", 0xFFFF0000},     {"", 0xFF000000},
      {"#", 0xFF000000},       {"#123456789ABC", 0xFF000000}, {"#violet", 0xFF000000},
  };
  for (const auto& [text, expected] : cases) {
    constexpr char kKey[] = "color";  // The helper reads the member that it is told to.
    const auto data = framework::Variant::Object({{kKey, text}});
    EXPECT_EQ(ui_helper::GetColorFromVariant(data, kKey), expected) << text;
  }
}

TEST(HelpersTest, PicksTheMonitorWithMostOfARectangleOrElseTheNearest) {
  const MONITORINFO primary = {
      sizeof(MONITORINFO), {0, 0, 1000, 800}, {0, 0, 1000, 760}, MONITORINFOF_PRIMARY};
  const MONITORINFO left = {sizeof(MONITORINFO), {-800, 0, 0, 600}, {-800, 0, 0, 600}, 0};
  const ScopedMonitors monitors({left, primary});
  // 100 of the 300 pixels lie on the left monitor and 200 on the primary one, so the primary wins;
  // the next rectangle has it the other way round. A monitor's right edge is not part of it, so x
  // = 0 is on the primary and x = -1 on the left. The primary's work area is 40 shorter than the
  // monitor, which tells the two answers apart.
  EXPECT_EQ(GetWorkAreaFromRect({-100, 0, 200, 100}), primary.rcWork);
  EXPECT_FALSE(IsRectOnPrimaryMonitor({-200, 0, 100, 100}));
  EXPECT_EQ(GetMonitorRectFromPoint({-1, 10}), left.rcMonitor);
  EXPECT_EQ(GetMonitorRectFromPoint({0, 10}), primary.rcMonitor);
  EXPECT_EQ(GetWorkAreaFromPoint({-5000, 700}), left.rcWork);
  EXPECT_EQ(GetPrimaryDisplayRect(), primary.rcMonitor);

  const test::TestWindow window(R"(<window size="200 100" shadow="16"/>)", SW_HIDE);
  window->SetPosition({-500, 100});
  EXPECT_FALSE(IsWindowOnPrimaryMonitor(window.get()));
  // The monitor grows by the window's shadow of 16 on each side: -800 becomes -816 and 600 becomes
  // 616.
  EXPECT_EQ(GetMonitorRectWithMargins(window.get()), (RECT{-816, -16, 16, 616}));
}

// A page that answers each query with its window, whatever was asked.
struct WindowPage : framework::Controller {
  framework::Variant Query(std::string_view, framework::Variant) override { return window; }

  IHVWin* window = nullptr;
};

// The cast holds because the type was registered under the same scheme just before. The window is
// set on the resolved object, so later lookups have to reach that same object.
void AddPage(std::string_view scheme, IHVWin* window) {
  auto& pages = ControllerManager::GetInstance();
  pages.container().RegisterType<WindowPage>(nullptr, scheme);
  static_cast<WindowPage&>(*pages.Resolve(scheme)).window = window;
}

TEST(HelpersTest, CentresOverTheMostImportantPageThatIsShown) {
  const test::TestWindow main(R"(<window size="400 300"/>)");
  const test::TestWindow meeting(R"(<window size="300 200"/>)");
  const test::TestWindow dialog(R"(<window size="200 100"/>)", SW_HIDE);
  test::Driver user;
  main->SetPosition({20, 40});
  meeting->SetPosition({500, 300});
  auto& pages = ControllerManager::GetInstance();
  pages.Clear();
  AddPage(contract::page::kMain, main.get());
  AddPage(contract::page::kInMeeting, meeting.get());

  // The meeting's centre is (650, 400), so a dialog of 200 by 100 goes to (550, 350). Once the
  // meeting is minimised the main window counts, with its centre at (220, 190), which gives (120,
  // 140). With both out of sight the work area is used.
  CenterWindow(dialog.get());
  EXPECT_EQ(dialog->GetPosition(), (POINT{550, 350}));
  meeting->Show(SW_MINIMIZE);
  user.RunUntilIdle();
  CenterWindow(dialog.get());
  EXPECT_EQ(dialog->GetPosition(), (POINT{120, 140}));
  main->Show(SW_HIDE);
  CenterWindow(dialog.get());
  EXPECT_EQ(hv::CenterOf(dialog->GetScreenRect()), hv::CenterOf(GetWorkAreaOfWindow(dialog.get())));
  // The pages hold bare pointers to the windows, so they are cleared before the windows go.
  pages.Clear();

  EXPECT_TRUE(BringWindowToFront(meeting.get()));
  user.WaitUntil([&] { return IsFrameWindowActive(meeting.get()) && IsAppForeground(); });
  EXPECT_FALSE(IsIconic(meeting->GetHwnd()));
}

TEST(HelpersTest, WalksTheTreeAndFindsFramesOnTheScreen) {
  const test::TestWindow window(R"(<window size="200 100">
      <frame name="outer" x="10" y="20"><frame name="inner" size="30" margin="5"/></frame>
    </window>)");
  const auto inner = window.Find(L"inner");
  EXPECT_EQ(GetFrameScreenRect(inner, GetRootFrame(inner)), inner->GetScreenRect());
  EXPECT_TRUE(IsDescendantFrame(inner, window.get()));
  EXPECT_FALSE(IsDescendantFrame(inner, inner));
  // Only the parent is hidden, yet the inner frame counts as hidden too; removing the parent later
  // destroys both.
  SetChildHidden(window.get(), L"outer", true);
  EXPECT_TRUE(IsFrameHidden(inner));
  RemoveFrame(window.Find(L"outer"));
  EXPECT_TRUE(inner->IsDestroyed());
  test::ProblemLog problems;
  EXPECT_FALSE(IsChildEnabled(window.get(), L"inner"));
  EXPECT_THAT(problems.Take(), ElementsAre(EndsWith("has no element \"inner\"")));
}

// A lookup for an element that the skin must have tells of a miss; an optional one, or one in
// a root that is not there or has gone, does not.
TEST(HelpersTest, ReportsAMissingElementUnlessItMayBeMissing) {
  const test::TestWindow window(R"(<window name="Form" size="200 100">
      <frame name="box"/><button name="go"/>
    </window>)");
  test::ProblemLog problems;
  // "box" exists but is a frame, so its message speaks of the kind, while "name" and "title" are
  // not there at all. Take empties the log, so the second Take sees only the lookups after the
  // first.
  EXPECT_TRUE(FindChildButton(window.get(), L"go"));
  EXPECT_FALSE(FindChildButton(window.get(), L"box"));
  EXPECT_FALSE(FindChild<IHVEdit>(window.get(), L"name"));
  SetChildStaticText(window.get(), L"title", "Notes");
  EXPECT_THAT(problems.Take(),
              ElementsAre("\"Form\" has no element \"box\" of the kind asked for",
                          "\"Form\" has no element \"name\"", "\"Form\" has no element \"title\""));

  EXPECT_FALSE(FindOptionalChild<IHVFrame>(window.get(), L"name"));
  EXPECT_FALSE(FindOptionalChild<IHVButton>(window.get(), L"box"));
  EXPECT_FALSE(FindChildFrame(nullptr, L"name"));
  const hv::Ref<IHVFrame> box = window.Find(L"box");
  RemoveFrame(box);
  EXPECT_FALSE(FindChildFrame(box, L"name"));
  EXPECT_THAT(problems.Take(), ElementsAre());
}

// What is missing is neither shown nor enabled, and has no size, name or text.
TEST(HelpersTest, AnswerForNothingAsForWhatIsNotThere) {
  EXPECT_TRUE(IsFrameHidden(nullptr));
  EXPECT_FALSE(IsChildEnabled(nullptr, L"any"));
  // The result of a failed lookup can still be called through, and answers as a disabled button.
  EXPECT_FALSE(FindChildButton(nullptr, L"any")->IsEnabled());
  EXPECT_EQ(GetFrameWidth(nullptr), 0);
  EXPECT_EQ(GetFrameName(nullptr), "");
  EXPECT_EQ(GetEditText(nullptr), "");
  EXPECT_FALSE(IsFrameWindowActive(nullptr));
  EXPECT_FALSE(IsCursorInWindow(nullptr));
  EXPECT_FALSE(IsDescendantFrame(nullptr, nullptr));
}

TEST(HelpersTest, FilteringAnEditKeepsTheCaretInItsPlace) {
  const auto edit = hv::Make<IHVEdit>();
  // The caret stays behind the same kept digits: in "12a3" at 3 the "a" before it goes, which
  // leaves 2; in "12 - 3" at 5 three characters go, which also leaves 2.
  const std::pair<const wchar_t*, int> cases[] = {{L"12a3", 3}, {L"12 - 3", 5}, {L"123", 2}};
  for (const auto& [text, caret] : cases) {
    edit->SetText(text);
    edit->SetSel(caret, caret);
    EXPECT_EQ(FilterEditText(edit, L"[^0-9]"), L"123");
    EXPECT_EQ(GetEditText(edit), "123");
    EXPECT_EQ(edit->GetSel(), (hv::Selection{2, 2})) << text;
  }
}

// A skin may leave the note out, and a view may attach before its field exists: the note then
// says nothing, and the field is filtered all the same.
TEST(HelpersTest, RefusalNoteTakesAMissingFieldOrNote) {
  struct Case {
    bool edit;
    bool note;
    const wchar_t* filtered;
  };
  const Case cases[] = {
      {false, false, L""}, {true, false, L"123"}, {false, true, L""}, {true, true, L"123"}};
  for (const auto& [with_edit, with_note, filtered] : cases) {
    SCOPED_TRACE(testing::Message() << "edit " << with_edit << ", note " << with_note);
    const ATL::CComPtr<IHVEdit> edit = with_edit ? hv::Make<IHVEdit>() : nullptr;
    const ATL::CComPtr<IHVStatic> note = with_note ? hv::Make<IHVStatic>() : nullptr;
    if (edit) edit->SetText(L"12a3");
    // The clock is made before the note, so that it is in place when the note starts its time and
    // outlives it.
    basalt::ManualClock clock;
    uikit::RefusalNote refusal;
    refusal.Attach(edit, note);
    EXPECT_FALSE(refusal.shown());
    EXPECT_EQ(refusal.Filter(L"[^0-9]"), filtered);
    EXPECT_EQ(refusal.shown(), with_edit && with_note);
    // The field has no keyboard to type on with, so the note goes once it has been read.
    if (edit) edit->SetText(L"1234");
    EXPECT_EQ(refusal.shown(), with_edit && with_note);
    clock.Advance(uikit::RefusalNote::kShownAtLeastMs);
    EXPECT_FALSE(refusal.shown());
    // Refuse shows the note without any filtering, and Hide ends it at once, with no wait for the
    // clock.
    refusal.Refuse(hv::Refused::kLength);
    EXPECT_EQ(refusal.shown(), with_edit && with_note);
    refusal.Hide();
    EXPECT_FALSE(refusal.shown());
  }
}

TEST(HelpersTest, MeasuresTextAsALabelShowsIt) {
  const auto label = hv::Make<IHVStatic>();
  label->SetText(L"Design review");
  SetLabelFont(label, 28, L"Microsoft YaHei");
  EXPECT_EQ(CalcLabelTextSize(label), label->GetTextSize());
  EXPECT_EQ(MeasureText(28, L"Design review"), label->GetTextSize());
  // The same text at half the size must be narrower, which shows that the size is really used.
  EXPECT_LT(MeasureText(14, L"Design review").cx, label->GetTextSize().cx);
}

TEST(HelpersTest, CopiesTextToTheClipboard) {
  // The view ends after six characters without a terminator, so the helper must copy by length and
  // add its own.
  ASSERT_TRUE(CopyTextToClipboard(std::wstring_view(L"会议 123 and more").substr(0, 6)));
  ASSERT_TRUE(OpenClipboard(nullptr));
  {
    // The inner scope unlocks the memory before the clipboard is closed; the handle belongs to the
    // clipboard and is not freed here.
    const basalt::ScopedGlobalLock lock(GetClipboardData(CF_UNICODETEXT));
    EXPECT_STREQ(reinterpret_cast<const wchar_t*>(lock.bytes().data()), L"会议 123");
  }
  CloseClipboard();
}

}  // namespace
