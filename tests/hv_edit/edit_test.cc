/*
 * Types, clicks and drags in edits of a real window and checks the text, the selection, the
 * clipboard and the events that result. The driver plays the user, while direct calls on an edit
 * stand for code, and several tests depend on the two being treated differently. Positions count
 * UTF-16 units, and a line break inside an edit is a single unit. The last test walks through a
 * whole form with Tab, mouse and typing.
 */
#include "hv/edit.h"

#include <gmock/gmock.h>

#include "basalt/diagnostics.h"
#include "edit/clipboard.h"
#include "event_log.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditTest : public testing::Test {
 protected:
  // The point of the edit's first line that lies `x` pixels into its text.
  POINT TextPoint(IHVEdit* target, int x) {
    // A negative x gives a point to the left of the text, and one beyond its width a point after
    // its end.
    return OriginOf(target->GetScreenRect()) + POINT{target->GetPadding().left + x, 16};
  }

  // Declared before the window so that it is destroyed after it: the handlers in the elements hold
  // a pointer to the log.
  test::EventLog log_;
  test::TestWindow window_{R"(
      <window size="320 360" layout="column" padding="24" gap="8">
        <edit name="field"/>
        <edit name="secret" password="true"/>
        <edit name="area" style="text-area" width="140" max-height="72"/>
        <edit name="body" style="body-edit" text="Read me"/>
        <rich-edit name="report" height="60" read-only="true"/>
        <button name="other" style="secondary-button" text="Other"/>
      </window>)"};
  test::Driver user_;
  Ref<IHVEdit> field_ = window_.Find<IHVEdit>(L"field");
  Ref<IHVEdit> area_ = window_.Find<IHVEdit>(L"area");
};

TEST_F(EditTest, RaisesTextChangedOnlyForARealChange) {
  log_.Watch(field_, event::kTextChanged, "changed");
  field_->SetText(L"abc");
  EXPECT_THAT(log_.Take(), ElementsAre("changed"));
  // A new text puts the caret at its end.
  EXPECT_EQ(field_->GetSel(), (Selection{3, 3}));

  field_->SetSel(1, 2);
  // Setting the text it already has must leave the selection alone as well as raise nothing.
  field_->SetText(L"abc");
  EXPECT_EQ(field_->GetSel(), (Selection{1, 2}));
  field_->SetFocus();
  user_.Press(VK_END);
  // With the caret at the end there is nothing to delete, so no event may come.
  user_.Press(VK_DELETE);
  EXPECT_THAT(log_.Take(), IsEmpty());
}

TEST_F(EditTest, StoresWhatItsOwnHandlerSetsWithoutRaisingAgain) {
  std::vector<int> carets;
  test::On(field_, event::kTextChanged, [&](IZRData*) {
    carets.push_back(field_->GetSel().end);
    const std::wstring text = field_->GetText();
    // Typing "a" calls this with the caret at 1, and the text becomes "a-" with the caret at 2.
    // Typing "b" gives "a-b" with the caret at 3, then "a-b-". If the two calls here raised the
    // event again, the handler would never end.
    field_->SetText(L"");
    field_->SetText(text + L"-");
  });
  user_.Fill("field", L"ab");
  EXPECT_EQ(field_->GetText(), L"a-b-");
  EXPECT_THAT(carets, ElementsAre(1, 3));
}

TEST_F(EditTest, SaysWhatItRefusedAfterWhatItKept) {
  const Ref<IHVEdit> code = window_.Find<IHVEdit>(L"field");
  code->SetDigitsOnly(true);
  code->SetMaxLength(4);
  std::vector<std::wstring> heard;
  test::On(code, event::kTextChanged, [&](IZRData*) { heard.push_back(code->GetText()); });
  test::On(code, event::kInputRefused, [&](IZRData* data) {
    heard.push_back(data->GetInt(event::kRefusedWhat) == static_cast<int>(Refused::kLength)
                        ? L"length"
                        : L"character");
  });

  // The "a" is refused between the two digits and told in that place. Next, 6 and 8 fill the limit
  // of four, and the 9 is refused for the length.
  user_.Fill("field", L"2a4");
  user_.Type(L"689");
  EXPECT_THAT(heard, ElementsAre(L"2", L"character", L"24", L"246", L"2468", L"length"));
  EXPECT_EQ(code->GetText(), L"2468");

  heard.clear();
  code->SetText(L"1a");  // Code is not the user: what it sets is neither filtered nor told.
  EXPECT_THAT(heard, ElementsAre(L"1a"));
}

TEST_F(EditTest, EditsWithTheKeyboard) {
  user_.Fill("field", L"one two three");
  // Deletes "three", selects "two " and cuts it, which leaves "one ". The paste at the start then
  // gives "two one ".
  user_.Press({VK_CONTROL, VK_BACK});
  user_.Press({VK_CONTROL, VK_SHIFT, VK_LEFT});
  user_.Press({VK_CONTROL, 'X'});
  user_.Press(VK_HOME);
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(field_->GetText(), L"two one ");

  // The paste is undone and redone as one step.
  user_.Press({VK_CONTROL, 'Z'});
  EXPECT_EQ(field_->GetText(), L"one ");
  user_.Press({VK_CONTROL, 'Y'});
  user_.Press({VK_SHIFT, VK_END});
  // Left with a selection does not step from the caret but collapses to the start of the
  // selection, at 4, where the typing goes in. The line break is dropped, as this edit has one
  // line.
  user_.Press(VK_LEFT);
  user_.Type(L"\U0001F600\u4F1A\n");
  EXPECT_EQ(field_->GetText(), L"two \U0001F600\u4F1Aone ");
  // Two presses remove three units: the emoji is a surrogate pair and must go as a whole.
  user_.Press(VK_BACK);
  user_.Press(VK_BACK);
  EXPECT_EQ(field_->GetText(), L"two one ");
}

TEST_F(EditTest, SelectsWithThePointer) {
  field_->SetText(L"alpha beta gamma");
  // A double click takes the word "beta", from 6 to 10, without the space after it; a triple click
  // takes everything.
  user_.ClickAt(TextPoint(field_, 55), 2);
  EXPECT_EQ(field_->GetSel(), (Selection{6, 10}));
  user_.Click("other");
  user_.ClickAt(TextPoint(field_, 10), 3);
  EXPECT_EQ(field_->GetSel(), (Selection{0, 16}));

  // The drag runs from behind the text to before it, yet the selection is given with the lower
  // position first. Moving on after the button is up must not change it.
  user_.MoveTo(TextPoint(field_, 200));
  user_.MouseDown();
  user_.MoveTo(TextPoint(field_, -30));
  user_.MouseUp();
  user_.MoveTo(TextPoint(field_, 40));
  EXPECT_EQ(field_->GetSel(), (Selection{0, 16}));
  user_.ClickAt(TextPoint(field_, 200));
  EXPECT_EQ(field_->GetSel(), (Selection{16, 16}));
}

TEST_F(EditTest, LetsAListenerTakeAKey) {
  test::On(field_, event::kEditKeyDown,
           [](IZRData* data) { data->SetBool(L"handle", data->GetInt(L"key") == 'B'); });
  log_.Watch(field_, event::kEditFocusGained, "gained");
  log_.Watch(field_, event::kEditCancelled, "cancelled");
  log_.Watch(field_, event::kEditFocusLost, "lost");
  // The window gave its first control the focus as it opened.
  window_.Find(L"other")->SetFocus();
  // The move above took the focus from the field, so the event of that loss is thrown away here.
  log_.Take();
  user_.Fill("field", L"abc");
  user_.Press(VK_ESCAPE);
  user_.Press(VK_TAB);
  EXPECT_EQ(field_->GetText(), L"ac");
  EXPECT_THAT(log_.Take(), ElementsAre("gained", "cancelled", "lost"));
}

TEST_F(EditTest, KeepsAPasswordFromTheScreenAndTheClipboard) {
  // A known text on the clipboard shows whether copy or cut wrote anything.
  clipboard::WriteText(window_->GetHwnd(), L"before");
  user_.Fill("secret", L"pa ss");
  user_.Press({VK_CONTROL, 'A'});
  user_.Press({VK_CONTROL, 'C'});
  user_.Press({VK_CONTROL, 'X'});
  EXPECT_EQ(clipboard::ReadText(nullptr), L"before");
  EXPECT_EQ(user_.TextOf("secret"), std::wstring(5, L'\u2022'));

  window_.Find<IHVEdit>(L"secret")->SetPassword(false);
  // The text is still whole, so the cut removed nothing either.
  EXPECT_EQ(user_.TextOf("secret"), L"pa ss");
}

TEST_F(EditTest, GrowsWrapsAndMovesByLines) {
  const int one_line = area_->GetHeight();
  user_.Fill("area", L"first second third fourth\nx\nlast line");
  EXPECT_GT(area_->GetHeight(), one_line);
  // The text wraps after a space, which stays on its line, and a typed line break is kept as one
  // "\r".
  EXPECT_THAT(area_->GetLines(),
              ElementsAre(L"first second third ", L"fourth\r", L"x\r", L"last line"));

  user_.Press(VK_HOME);
  // The last line begins at 28, and three steps right lead to 31. Up lands on the short line "x",
  // but Down returns to 31 because the wanted column is remembered. Shift+End then selects up to
  // 37.
  for (const UINT key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_UP, VK_DOWN}) user_.Press(key);
  user_.Press({VK_SHIFT, VK_END});
  EXPECT_EQ(area_->GetSel(), (Selection{31, 37}));

  // Three units, the "x" and a break on either side of it, are copied as five, since the clipboard
  // gets "\r\n" for each break.
  area_->SetSel(25, 28);
  user_.Press({VK_CONTROL, 'C'});
  EXPECT_EQ(clipboard::ReadText(nullptr), L"\r\nx\r\n");
}

TEST_F(EditTest, OffersWhatIsPossibleInItsMenu) {
  clipboard::WriteText(window_->GetHwnd(), L"pasted");
  user_.RightClick("field");
  // Nothing is selected, so there is nothing to copy.
  EXPECT_FALSE(user_.Find("copy")->IsEnabled());
  user_.Click("paste");
  // The menu must be gone before the typing, which is meant for the field.
  user_.WaitUntilGone("paste");
  user_.Type(L"!");
  EXPECT_EQ(field_->GetText(), L"pasted!");

  user_.RightClick("body");
  user_.WaitUntilShown("copy");
  EXPECT_FALSE(user_.IsShown("paste"));
  user_.Click("selectAll");
  // This edit offers no paste and ignores typing and Delete, so the copy still finds the whole
  // text.
  user_.Type(L"x");
  user_.Press(VK_DELETE);
  user_.Press({VK_CONTROL, 'C'});
  EXPECT_EQ(clipboard::ReadText(nullptr), L"Read me");
}

TEST_F(EditTest, BlinksOnlyWhileFocused) {
  user_.Click("other");
  user_.MoveAway();
  // The window looks for the pointer's leaving on a timer of its own until it has seen it.
  user_.WaitUntil([&] { return !window_->IsHovered(); });
  // Counting starts only when the hover timer is gone; otherwise its end would spoil the
  // comparison with the caret's timer.
  const int resting = basalt::LiveObject::Count("timer");
  field_->SetFocus();
  EXPECT_EQ(basalt::LiveObject::Count("timer"), resting + 1);

  // The second window takes the activation, and the blinking must stop with it.
  const test::TestWindow other(R"(<window size="100 100"/>)");
  user_.WaitUntil([&] { return basalt::LiveObject::Count("timer") == resting; });
}

TEST_F(EditTest, MayBeDestroyedByItsListeners) {
  test::On(field_, event::kTextChanged,
           [&](IZRData*) { std::exchange(field_, {})->FinalDestroy(); });
  test::On(area_, event::kEditKeyDown, [&](IZRData*) { std::exchange(area_, {})->FinalDestroy(); });
  clipboard::WriteText(window_->GetHwnd(), L"pasted");
  user_.RightClick("field");
  user_.Click("paste");
  user_.Click("area");
  user_.Type(L"a");
  EXPECT_FALSE(user_.IsShown("field"));
  EXPECT_FALSE(user_.IsShown("area"));
}

TEST_F(EditTest, RichEditScrollsAndCanKeepItsPlace) {
  const auto report = window_.Find<IHVRichEdit>(L"report");
  report->SetText(L"1\n2\n3\n4\n5\n6\n7\n8\n9");
  user_.Wheel("report", -1);
  const int position = report->GetScrollPos();
  EXPECT_GT(position, 0);

  report->SetText(L"9\n8\n7\n6\n5\n4\n3\n2\n1");
  // Setting a text need not keep the place, so it is set again. With a text too short to scroll,
  // the same position is cut down to 0.
  report->SetScrollPos(position);
  EXPECT_EQ(report->GetScrollPos(), position);
  report->SetText(L"short");
  report->SetScrollPos(position);
  EXPECT_EQ(report->GetScrollPos(), 0);
}

TEST(Form, IsFilledInWithMouseAndKeyboard) {
  test::EventLog log;
  const test::TestWindow window(R"(
      <window size="360 400" layout="column" padding="24" gap="8">
        <edit name="name" max-length="8"/>
        <edit name="port" digits-only="true" text="80"/>
        <edit name="locked" enabled="false"/>
        <combo-box name="protocol"/>
        <check name="remember" text="Remember"/>
        <edit name="notes" style="text-area" height="72"/>
        <button name="save" style="primary-button" text="Save"/>
      </window>)");
  test::Driver user;
  const auto protocol = window.Find<IHVComboBox>(L"protocol");
  for (const wchar_t* name : {L"HTTP", L"HTTPS", L"SOCKS5"}) protocol->AddItem(name);
  log.Watch(window.Find(L"save"), event::kClick, "save");

  user.Click("name");
  // The name stops at eight characters. Tab selects the "80" so that typing replaces it, the "o"
  // is refused, and the next Tab skips the disabled edit and reaches the combo box, which Space
  // opens.
  user.Type(L"Ann Lee-Novak\t8o443\t");
  user.Press(VK_SPACE);
  user.Click(test::Text(L"SOCKS5"));
  // Tab leads to the check box and Space checks it. In the notes the line break is text, but Tab
  // still leaves them, and Enter then presses the button.
  user.Type(L"\t \tone\ntwo\t\n");

  EXPECT_EQ(user.TextOf("name"), L"Ann Lee-");
  EXPECT_EQ(user.TextOf("port"), L"8443");
  EXPECT_EQ(user.TextOf("protocol"), L"SOCKS5");
  EXPECT_TRUE(window.Find<IHVCheckButton>(L"remember")->IsChecked());
  EXPECT_EQ(user.TextOf("notes"), L"one\rtwo");
  EXPECT_THAT(log.Take(), ElementsAre("save"));
}

}  // namespace
}  // namespace hv
