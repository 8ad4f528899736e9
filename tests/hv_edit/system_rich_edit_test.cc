/*
 * Drives a rich edit that is an element inside a window, with no window of its own, by input
 * through the driver and by edit messages through its Send. The tests read back text, selection,
 * character positions and scroll offsets with the same kind of messages. They cover typing,
 * selecting, composing, scrolling, moving and scaling. A second fixture adds OLE objects to the
 * text and checks that each object's site can tell where the object lies.
 */
#include "hv/system_rich_edit.h"

#include <gmock/gmock.h>
#include <imm.h>
#include <ole2.h>
#include <richole.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "atl/automation.h"
#include "basalt/handles.h"
#include "core/element.h"
#include "event_log.h"
#include "hv/dpi.h"
#include "hv/scroll.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/ole/inert_object.h"
#include "xvisor/texture.h"

namespace hv {
namespace {

class SystemRichEditTest : public testing::Test {
 protected:
  std::wstring Text() {
    // The size is given in bytes, not characters, and code page 1200 asks for UTF-16. Text beyond
    // 255 characters is cut off to leave room for the terminating null.
    GETTEXTEX get = {.cb = 256 * sizeof(wchar_t), .flags = GT_DEFAULT, .codepage = 1200};
    wchar_t text[256] = {};
    edit_->Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text));
    return text;
  }
  CHARRANGE Selection() {
    CHARRANGE range = {};
    edit_->Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
  }
  // The screen point of the character at `position`.
  POINT PointOf(int position) {
    POINTL point = {};
    edit_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
    const RECT screen = edit_->GetScreenRect();
    const RECT in_window = edit_->GetRectInWindow();
    // The message answers in the window's coordinates. The element's place on the screen less its
    // place in the window gives the window's origin: 516 - 16 = 500, so a character at x 40 is at
    // 540 on the screen. The 4 pixels lead from the top edge of the line into it.
    return {screen.left - in_window.left + point.x, screen.top - in_window.top + point.y + 4};
  }

  test::EventLog log_;
  test::TestWindow window_{R"(
      <window size="320 240" layout="column" padding="16" gap="8">
        <system-rich-edit name="input" height="120"/>
        <button name="other" text="Other"/>
      </window>)"};
  test::Driver user_;
  Ref<IHVSystemRichEdit> edit_ = window_.Find<IHVSystemRichEdit>(L"input");
};

// A skin's limit holds for typing as for everything else that is put in.
TEST(SystemRichEdit, TakesNoMoreThanItsSkinsLimit) {
  test::TestWindow window{R"(
      <window size="320 120"><system-rich-edit name="input" size="fill" max-length="5"/></window>)"};
  test::Driver user;
  const Ref<IHVSystemRichEdit> edit = window.Find<IHVSystemRichEdit>(L"input");
  user.Click(edit);
  user.Type(L"abcdefgh");
  // Of the eight letters typed, the first five are kept.
  EXPECT_EQ(edit->Send(WM_GETTEXTLENGTH, 0, 0), 5);
  EXPECT_EQ(edit->Send(EM_GETLIMITTEXT, 0, 0), 5);
}

// An edit that an element above it moves within the window, though not within its parent, draws
// its text and takes the pointer where it now lies.
TEST(SystemRichEdit, FollowsAMoveThatItsParentMakes) {
  test::TestWindow window{R"(
      <window size="320 300" layout="column">
        <frame name="above" height="160"/>
        <column name="box" height="100"><system-rich-edit name="input" size="fill"/></column>
      </window>)"};
  test::Driver user;
  const Ref<IHVSystemRichEdit> edit = window.Find<IHVSystemRichEdit>(L"input");
  user.Click(edit);
  user.Type(L"Moved");
  // Shrinking the upper frame from 160 to 20 shifts the box up by 140 while the edit keeps its
  // place inside the box, so nothing tells the edit itself of a new position.
  window.Find<IHVFrame>(L"above")->SetHeight(20);
  user.RunUntilIdle();
  POINTL first = {};
  edit->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), 0);
  const RECT place = edit->GetRectInWindow();
  EXPECT_GE(first.y, place.top);
  // With the old place the first letter would be 140 units lower, well past this bound.
  EXPECT_LT(first.y, place.top + 40) << "the text services keep the place it had";
  const xvisor::TexturePtr pixels = user.Capture(edit);
  int darkest = 256;
  for (int y = 0; y < pixels->height(); ++y) {
    for (int x = 0; x < pixels->width(); ++x) {
      // One colour channel is enough to tell dark letters from a light ground. The start value 256
      // is above any channel value, so an empty picture fails too.
      darkest = std::min(darkest, static_cast<int>((pixels->PixelAt(x, y) >> 8) & 0xFF));
    }
  }
  EXPECT_LT(darkest, 0x60) << "no letters drawn";
  // A click at the edit's top left puts the caret before the first letter.
  const RECT screen = edit->GetScreenRect();
  user.ClickAt({screen.left + 2, screen.top + 4});
  user.Type(L"Is ");
  GETTEXTEX get = {.cb = 64 * sizeof(wchar_t), .flags = GT_DEFAULT, .codepage = 1200};
  wchar_t text[64] = {};
  edit->Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, L"Is Moved");
}

TEST_F(SystemRichEditTest, TakesTypingAndEditingKeys) {
  user_.Click(edit_);
  user_.Type(L"你好 world");
  EXPECT_EQ(Text(), L"你好 world");
  user_.Press(VK_BACK);
  user_.Press(VK_HOME);
  // Two steps with Shift select positions 0 to 2, the two Chinese characters, which the typing
  // then replaces.
  user_.Press({VK_SHIFT, VK_RIGHT});
  user_.Press({VK_SHIFT, VK_RIGHT});
  EXPECT_EQ(Selection().cpMin, 0);
  EXPECT_EQ(Selection().cpMax, 2);
  user_.Type(L"Hi");
  EXPECT_EQ(Text(), L"Hi worl");
}

// Wine's text services, which have no window here, would end the process at Ctrl with an arrow.
TEST_F(SystemRichEditTest, MovesAndSelectsByWordsWithControlAndTheArrows) {
  user_.Click(edit_);
  user_.Type(L"abc def 会议 😀 x");
  user_.Press(VK_HOME);
  // Positions count UTF-16 units, and the emoji takes two: the words start at 0, 4, 8, 11 and 14,
  // and the text ends at 15. The repeated 15 shows that a further step at the end stays there.
  for (const LONG expected : {4, 8, 11, 14, 15, 15}) {
    user_.Press({VK_CONTROL, VK_RIGHT});
    EXPECT_EQ(Selection().cpMin, expected);
  }
  // The way back stops at the same word starts, and stays at 0.
  for (const LONG expected : {14, 11, 8, 4, 0, 0}) {
    user_.Press({VK_CONTROL, VK_LEFT});
    EXPECT_EQ(Selection().cpMax, expected);
  }
  user_.Press({VK_CONTROL, VK_SHIFT, VK_RIGHT});
  user_.Press({VK_CONTROL, VK_SHIFT, VK_RIGHT});
  EXPECT_EQ(Selection().cpMin, 0);
  // Two steps from 0 pass "abc " and "def ", so the selection takes in the space after each word.
  EXPECT_EQ(Selection().cpMax, 8);
}

TEST_F(SystemRichEditTest, PlacesTheCaretAndSelectsByPointer) {
  edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"one two three"));
  user_.ClickAt(PointOf(4));
  EXPECT_EQ(Selection().cpMin, 4);
  EXPECT_EQ(Selection().cpMax, 4);
  user_.ClickAt(PointOf(5), 2);
  EXPECT_EQ(Selection().cpMin, 4);
  // The word "two" spans 4 to 7. Whether the space after it is selected as well is left open,
  // hence no exact end.
  EXPECT_GE(Selection().cpMax, 7);
}

TEST_F(SystemRichEditTest, SelectsByDragging) {
  edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"drag across these words"));
  user_.MoveTo(PointOf(0));
  user_.MouseDown();
  // The pointer goes by way of 10, so the edit sees movement with the button down and not just a
  // jump to the end.
  user_.MoveTo(PointOf(10));
  user_.MoveTo(PointOf(11));
  user_.MouseUp();
  EXPECT_EQ(Selection().cpMin, 0);
  EXPECT_EQ(Selection().cpMax, 11);
}

TEST_F(SystemRichEditTest, RaisesSelectionNotices) {
  edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"abc"));
  // Watched only after the text is in, so the notice can come from the selection alone.
  log_.Watch(edit_, event::kRichEditNotify, "notice");
  CHARRANGE range = {0, 2};
  edit_->Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  EXPECT_THAT(log_.Take(), testing::Contains("notice"));
}

TEST_F(SystemRichEditTest, PlacesTheInputMethodAtTheCaret) {
  user_.Click(edit_);
  Element* element = edit_->GetImplementation();
  const std::optional<RECT> start = element->InputMethodCaret();
  ASSERT_TRUE(start);
  user_.Type(L"输入法");
  const std::optional<RECT> after = element->InputMethodCaret();
  ASSERT_TRUE(after);
  // Three wide characters must move the caret by more than 20; the exact distance depends on the
  // font.
  EXPECT_GT(after->left, start->left + 20);
  EXPECT_GT(after->bottom, after->top);
  edit_->SetReadOnly(true);
  // A read-only edit takes no input, so it offers no caret to the input method.
  EXPECT_FALSE(element->InputMethodCaret());
}

// What the input method composes shows in the text as it is composed, and stays when it is done.
TEST_F(SystemRichEditTest, ComposesInTheTextItself) {
  user_.Click(edit_);
  user_.Type(L"ab");
  const HWND window = window_->GetHwnd();
  const HIMC context = ImmGetContext(window);
  ASSERT_TRUE(context);
  std::wstring composing = L"ni";
  // The lengths here are in bytes. The composition is set but not completed, and must already show
  // after "ab".
  ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, composing.data(),
                                       static_cast<DWORD>(composing.size() * sizeof(wchar_t)),
                                       nullptr, 0));
  user_.RunUntilIdle();
  EXPECT_EQ(Text(), L"abni");
  std::wstring result = L"你";
  ImmSetCompositionStringW(context, SCS_SETSTR, result.data(),
                           static_cast<DWORD>(result.size() * sizeof(wchar_t)), nullptr, 0);
  // Completing turns the composed string into ordinary text, and the caret ends up behind it at 3.
  ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(window, context);
  user_.RunUntilIdle();
  EXPECT_EQ(Text(), L"ab你");
  EXPECT_EQ(Selection().cpMin, 3);
  EXPECT_EQ(Selection().cpMax, 3);
}

TEST_F(SystemRichEditTest, ScrollsByWheelAndItsBar) {
  for (int line = 0; line < 20; ++line)
    edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"a line of text\r"));
  log_.Watch(edit_, event::kRichEditScrolled, "scrolled");
  POINT top = {};
  // Inserting the lines left the caret at the end, so the text is put back to its start for the
  // wheel to have somewhere to go.
  edit_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&top));
  user_.Wheel(edit_, -1);
  POINT at = {};
  edit_->Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&at));
  EXPECT_GT(at.y, 0);
  EXPECT_THAT(log_.Take(), testing::Contains("scrolled"));

  const auto bar = ATL::QueryAs<IHVScrollBar>(edit_->FindChild(L"re_vscroll"));
  ASSERT_TRUE(bar);
  // The bar counts in the same unit as the scroll position of the text, and the two follow each
  // other both ways: the wheel moves the bar, and setting the bar moves the text.
  EXPECT_EQ(bar->GetPos(), at.y);
  bar->SetPos(0);
  edit_->Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&at));
  EXPECT_EQ(at.y, 0);
}

TEST_F(SystemRichEditTest, ReadOnlyRefusesTyping) {
  edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"kept"));
  edit_->SetReadOnly(true);
  user_.Click(edit_);
  user_.Type(L"x");
  EXPECT_EQ(Text(), L"kept");
  // Pasting is refused with S_FALSE, which is not a failure code, so FAILED() would not notice it.
  EXPECT_EQ(edit_->Paste(), S_FALSE);
}

using Object = test::InertOleObject<IOleObject>;

class SystemRichEditObjectTest : public SystemRichEditTest {
 protected:
  // Puts an object in at `position` and gives its site.
  ATL::CComPtr<IOleClientSite> Insert(LONG position) {
    ATL::CComPtr<IRichEditOle> ole;
    edit_->Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
    ATL::CComPtr<IOleClientSite> site = edit_->MakeObjectSite();
    const auto object = ATL::MakeRef<Object>();
    // The object goes in at the selection, so the empty selection set below decides its place and
    // no text is replaced.
    REOBJECT inserted = {.cbStruct = sizeof(REOBJECT), .cp = REO_CP_SELECTION};
    inserted.poleobj = object.Get();
    inserted.polesite = site.Get();
    inserted.dvaspect = DVASPECT_CONTENT;
    inserted.sizel = Object::kExtent;
    edit_->Send(EM_SETSEL, position, position);
    EXPECT_EQ(ole->InsertObject(&inserted), S_OK);
    return site;
  }
  // Where the site says that its object lies, or nothing.
  std::optional<POINT> PlaceOf(IOleClientSite* site) {
    const auto in_place = ATL::QueryAs<IOleInPlaceSite>(site);
    ATL::CComPtr<IOleInPlaceFrame> frame;
    ATL::CComPtr<IOleInPlaceUIWindow> document;
    RECT rect = {};
    RECT clip = {};
    OLEINPLACEFRAMEINFO info = {.cb = sizeof info};
    // The site's rectangle is the object's place; a site whose object has left the text fails the
    // call.
    if (FAILED(
            in_place->GetWindowContext(frame.Receive(), document.Receive(), &rect, &clip, &info)))
      return std::nullopt;
    return POINT{rect.left, rect.top};
  }
  // Stays in the window's coordinates, to be compared with what a site answers, where PointOf
  // gives a point on the screen.
  POINT PlaceOfCharacter(LONG position) {
    POINTL at = {};
    edit_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), position);
    return {at.x, at.y};
  }
  // Equal ends insert, and an empty text deletes.
  void Replace(LONG from, LONG to, const wchar_t* text) {
    edit_->Send(EM_SETSEL, from, to);
    edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
  }
};

// An empty optional does not match, so a site that lost its object fails the test without being
// read.
MATCHER_P(IsAt, point, "") { return arg && arg->x == point.x && arg->y == point.y; }

TEST_F(SystemRichEditObjectTest, SitesFollowTheirObjectsAsTheTextBeforeThemChanges) {
  edit_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"ab"));
  // An object takes one character position, so after this "b" is at 2 and the next object can go
  // in at 3.
  const auto first = Insert(1);   // a[first]b
  const auto second = Insert(3);  // a[first]b[second]
  EXPECT_THAT(PlaceOf(first), IsAt(PlaceOfCharacter(1)));
  EXPECT_THAT(PlaceOf(second), IsAt(PlaceOfCharacter(3)));

  // Where each was found last now holds text, or the other object.
  Replace(0, 0, L"x\r");  // x\ra[first]b[second]
  // Two characters went in at the front, so 3 became 5, and the first object now lies at 3, where
  // the second was found last.
  EXPECT_THAT(PlaceOf(second), IsAt(PlaceOfCharacter(5)));
  EXPECT_THAT(PlaceOf(first), IsAt(PlaceOfCharacter(3)));
  Replace(0, 1, L"");  // \ra[first]b[second]
  EXPECT_THAT(PlaceOf(first), IsAt(PlaceOfCharacter(2)));

  // One that the text no longer holds is nowhere, also once another has taken its place.
  Replace(2, 3, L"");  // \rab[second]
  EXPECT_FALSE(PlaceOf(first));
  // The new object goes in before "a", which moves the second one from 3 to 4, where the next step
  // deletes it.
  const auto third = Insert(1);  // \r[third]ab[second]
  Replace(4, 5, L"");            // \r[third]ab
  EXPECT_THAT(PlaceOf(third), IsAt(PlaceOfCharacter(1)));
  EXPECT_FALSE(PlaceOf(first));
  EXPECT_FALSE(PlaceOf(second));
}

// The height of a line of the host's default font, 10.5 points, as HV's own text draws it.
int LineOfHvText(float scale) {
  const basalt::WindowDC screen(nullptr);
  // At scale 1 this is 10.5 * 96 / 72 = 14 pixels, at 1.5 it is 21. The negative sign asks for the
  // height of the characters, without the internal leading.
  LOGFONTW look = {.lfHeight = -static_cast<LONG>(std::lround(10.5 * 96 / 72 * scale))};
  wcscpy(look.lfFaceName, L"Segoe UI");
  const basalt::UniqueFont font(CreateFontIndirectW(&look));
  const HGDIOBJ previous = SelectObject(screen.Get(), font.Get());
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen.Get(), &metrics);
  // The font must be out of the device context before it is deleted, and it is deleted first,
  // being declared after the context.
  SelectObject(screen.Get(), previous);
  return metrics.tmHeight;
}

TEST(SystemRichEditScaleTest, LinesAreAsHighAsTheWindowsTextAtEachScale) {
  const float original = dpi::GetDPIScale();
  for (const float scale : {1.0f, 1.5f}) {
    // Set before the window is created, so that the edit is laid out at this scale from the start.
    dpi::SetDPIScale(scale);
    test::TestWindow window(R"(
        <window size="320 240" layout="column">
          <system-rich-edit name="input" height="200"/>
        </window>)");
    const auto edit = window.Find<IHVSystemRichEdit>(L"input");
    edit->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"one\rtwo"));
    POINTL first = {}, second = {};
    edit->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), 0);
    // The break takes position 3, so 4 is the "t" that begins the second line, and the difference
    // in y is the height of one line.
    edit->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&second), 4);
    EXPECT_NEAR(second.y - first.y, LineOfHvText(scale), dpi::Scale(1)) << "at " << scale;
  }
  // The scale outlives the test, so it is put back for those that run after it; a failed
  // EXPECT_NEAR does not skip this.
  dpi::SetDPIScale(original);
}

}  // namespace
}  // namespace hv
