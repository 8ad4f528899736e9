/*
 * Checks what buttons, check boxes and radio groups look like and which events they raise, in
 * small windows built from markup. A simulated user clicks and presses keys, and an event log
 * writes down what the controls announce as "name:word" entries. Taking the entries empties the
 * log, so each expectation covers just the steps since the last one. Several tests depend on the
 * exact order of events, and two act from inside an event.
 */
#include "hv/button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event_log.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "xvisor/canvas.h"

namespace {

using hv::PointerState;
using testing::ElementsAre;

constexpr hv::Color kRed = 0xFFFF0000;
constexpr hv::Color kGreen = 0xFF00FF00;

ATL::CComPtr<test::EventLog> MakeLog() {
  return test::MakeEventLog({{hv::event::kClick, "click"},
                             {hv::event::kToggled, "toggled"},
                             {hv::event::kCheckChanged, "check"},
                             {hv::event::kRadioSelectionChanged, "choice"}});
}

// Prints the frame to a picture, so the test reads what is drawn now without looking at the
// screen.
xvisor::Pixel MiddlePixel(IHVFrame* frame) {
  const xvisor::TexturePtr picture = Util::HV::PrintFrame(frame);
  return picture->PixelAt(picture->width() / 2, picture->height() / 2);
}

TEST(Button, OnlyTheUserRaisesToggled) {
  const test::TestWindow window(R"(<window size="200 100">
    <button name="b" style="icon-button" toggle="true" tooltip="Enter" checked-tooltip="Leave"/>
  </window>)");
  test::Driver user;
  const auto button = window.Find<IHVButton>(L"b");
  const auto log = MakeLog();
  log->Watch({button});

  // A change made by code is silent, yet it still swaps the tooltip.
  button->SetToggled(true);
  EXPECT_THAT(log->Take(), ElementsAre());
  EXPECT_EQ(button->GetToolTip(), L"Leave");

  user.Click(button);
  EXPECT_THAT(log->Take(), ElementsAre("b:toggled", "b:click"));
  EXPECT_FALSE(button->IsToggled());
  EXPECT_EQ(button->GetToolTip(), L"Enter");
}

TEST(Button, AClearedStateLooksNormal) {
  const test::TestWindow window(
      R"(<window size="200 100"><button name="b" size="40" icon-size="20"/></window>)");
  test::Driver user;
  const auto button = window.Find<IHVButton>(L"b");
  button->SetStateImage(PointerState::kHover, hv::MakeColorDrawing(kGreen));
  button->SetStateImage(PointerState::kNormal, hv::MakeColorDrawing(kRed));

  user.Hover(button);
  EXPECT_EQ(MiddlePixel(button), kGreen);
  // The pointer is still over the button, so the red that follows is the normal picture standing
  // in for the missing hover one.
  button->SetStateImage(PointerState::kHover, L"");
  EXPECT_EQ(MiddlePixel(button), kRed);
}

TEST(CheckButton, AnnouncesEachRealChangeBeforeTheClick) {
  const test::TestWindow window(R"(<window size="200 100"><column padding="8">
    <switch name="s"/><check name="fixed" text="Fixed" toggle="false"/>
  </column></window>)");
  test::Driver user;
  const auto toggle = window.Find<IHVCheckButton>(L"s");
  const auto log = MakeLog();
  log->Watch({toggle, window.Find(L"fixed")});

  toggle->SetChecked(true);
  // Repeating the same state adds no second entry. Unlike a toggle button, a check button also
  // announces changes made by code.
  toggle->SetChecked(true);
  EXPECT_THAT(log->Take(), ElementsAre("s:check"));
  EXPECT_TRUE(log->DataOf("s:check")->GetBool(L"bChecked"));

  user.Click(toggle);
  user.Click("fixed");
  EXPECT_THAT(log->Take(), ElementsAre("s:check", "s:click", "fixed:click"));
  EXPECT_FALSE(toggle->IsChecked());

  // The listener destroys the window in the middle of the click. The control has to survive its
  // own event and must not go on to raise the click.
  log->Once("s:check", [&] { window->FinalDestroy(); });
  user.Click(toggle);
  EXPECT_THAT(log->Take(), ElementsAre("s:check"));
}

TEST(CheckButton, ImagesReplaceTheMark) {
  const auto check = hv::Make<IHVCheckButton>();
  EXPECT_EQ(check->GetSize(), (SIZE{16, 16}));

  xvisor::Canvas canvas(10, 10);
  canvas.Clear({0, 0, 10, 10}, kRed);
  const auto image = hv::MakeImageDrawing();
  image->SetTexture(canvas.ToTexture());
  check->SetIcon(image);
  check->SetChecked(true);
  // The size now follows the 10 by 10 image instead of the default 16 by 16, and the red centre
  // shows that no mark is painted over it while checked.
  EXPECT_EQ(check->GetSize(), (SIZE{10, 10}));
  EXPECT_EQ(MiddlePixel(check), kRed);
}

class RadioGroup : public testing::Test {
 protected:
  // Members are initialised in the order of their declaration before this body runs, so the window
  // must stay declared ahead of the group that is looked up in it.
  RadioGroup() { log_->Watch({group_, Radio(L"a"), Radio(L"b"), Radio(L"d")}); }

  hv::Ref<IHVCheckButton> Radio(std::wstring_view name) {
    return window_.Find<IHVCheckButton>(name);
  }

  // "b" sits inside a row, so the group must find its choices below nested elements. "option" is
  // in the same row but is a check box and takes no part in the choice.
  const test::TestWindow window_{R"(<window size="200 200"><radio-group name="group" padding="8">
    <radio name="a" text="A" checked="true"/>
    <row><radio name="b" text="B"/><check name="option" checked="true"/></row>
    <radio name="c" text="C" enabled="false"/>
    <radio name="d" text="D"/>
  </radio-group></window>)"};
  test::Driver user_;
  const hv::Ref<IHVRadioGroup> group_ = window_.Find<IHVRadioGroup>(L"group");
  const ATL::CComPtr<test::EventLog> log_ = MakeLog();
};

TEST_F(RadioGroup, KeepsOneCheckedAndTellsOnlyOfTheUsersChoice) {
  group_->SelectButton(Radio(L"b"));
  // The old choice is unchecked before the new one is checked. The group itself stays silent, as
  // the choice came from code.
  EXPECT_THAT(log_->Take(), ElementsAre("a:check", "b:check"));
  EXPECT_FALSE(Radio(L"a")->IsChecked());
  EXPECT_TRUE(Radio(L"option")->IsChecked());

  // A click on the radio already checked changes nothing, so just the click is logged.
  user_.Click("b");
  EXPECT_THAT(log_->Take(), ElementsAre("b:click"));
  user_.Click("d");
  EXPECT_THAT(log_->Take(), ElementsAre("b:check", "d:check", "group:choice", "d:click"));
  EXPECT_EQ(log_->DataOf("group:choice")->GetString(L"strName"), L"d");
}

TEST_F(RadioGroup, ArrowKeysSkipWhatIsDisabledAndGoRound) {
  user_.Click("b");
  // Down from "b" passes the check box and the disabled "c" and lands on "d". Right then wraps to
  // "a", and Up wraps back to "d".
  user_.Press(VK_DOWN);
  EXPECT_TRUE(Radio(L"d")->IsChecked() && Radio(L"d")->HasFocus());
  user_.Press(VK_RIGHT);
  EXPECT_TRUE(Radio(L"a")->IsChecked());
  user_.Press(VK_UP);
  EXPECT_TRUE(Radio(L"d")->IsChecked());
}

// As on Windows, Tab enters a group at its checked choice, or at its first with none, and leaves it
// at the next stop; the arrows move within it.
TEST(RadioGroupTab, AGroupIsOneStopOfTab) {
  const test::TestWindow window(R"(<window size="300 200" layout="column">
    <button name="before" text="Before"/>
    <radio-group name="group" layout="row">
      <radio name="a" text="A"/><radio name="b" text="B" checked="true"/><radio name="c" text="C"/>
    </radio-group>
    <radio-group name="unchosen" layout="row">
      <radio name="x" text="X" enabled="false"/><radio name="y" text="Y"/><radio name="z" text="Z"/>
    </radio-group>
    <button name="after" text="After"/>
  </window>)");
  test::Driver user;
  const auto focused = [&](const wchar_t* name) { return window.Find(name)->HasFocus(); };
  user.Click("before");
  user.Press(VK_TAB);
  EXPECT_TRUE(focused(L"b"));
  user.Press(VK_TAB);
  // "x" is disabled, so a group with no choice is entered at "y".
  EXPECT_TRUE(focused(L"y"));
  user.Press(VK_TAB);
  EXPECT_TRUE(focused(L"after"));
  user.Press({VK_SHIFT, VK_TAB});
  // The first Shift+Tab goes from "after" to "y", the second to the checked "b".
  user.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(focused(L"b"));
  // The arrow checks "c" as it moves there, so the later Tab enters the group at "c" instead of
  // "b".
  user.Press(VK_RIGHT);
  EXPECT_TRUE(focused(L"c") && window.Find<IHVCheckButton>(L"c")->IsChecked());
  user.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(focused(L"before"));
  user.Press(VK_TAB);
  EXPECT_TRUE(focused(L"c"));
}

TEST_F(RadioGroup, AListenerMayOverruleAChoice) {
  // Clicking "b" unchecks "a" first, and that event checks "d". The group must notice this and
  // give up on "b", or two radios would end up checked and a stale choice would be announced.
  log_->Once("a:check", [&] { Radio(L"d")->SetChecked(true); });
  user_.Click("b");
  EXPECT_FALSE(Radio(L"a")->IsChecked() || Radio(L"b")->IsChecked());
  EXPECT_TRUE(Radio(L"d")->IsChecked());
  EXPECT_THAT(log_->Take(), testing::Not(testing::Contains("group:choice")));
}

}  // namespace
