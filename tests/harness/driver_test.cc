/*
 * Drives real windows through simulated mouse and keyboard input and checks the driver itself.
 * Windows are built from markup, found by name, path or text, and then clicked or typed into.
 * Before a click the driver can name the obstacle that would stop a user, such as a hidden,
 * disabled, covered or moving control. Results that depend on drawing, animation or a modal loop
 * are awaited with WaitUntil, because they arrive only after messages have been handled.
 */
#include "support/gui/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "hv/animation.h"
#include "hv/button.h"
#include "support/gui/screen.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Beside the usable fields the form has one control for each refusal: hidden by itself, disabled
// through its row, and covered by a lid that fills the same frame.
constexpr char kForm[] = R"(
  <window name="Form" size="320 300" background="#FFFFFF">
    <column size="fill" padding="24" gap="8">
      <edit name="first"/>
      <edit name="second"/>
      <row name="options"><check name="agree" text="Agree"/></row>
      <check name="hidden" text="Hidden" hidden="true"/>
      <row enabled="false"><check name="disabled" text="Disabled"/></row>
      <frame height="24">
        <check name="covered" text="Covered"/>
        <frame name="lid" size="fill" background="#006FFF"/>
      </frame>
    </column>
  </window>)";

TEST(Driver, FillsInAFormWithMouseAndKeyboard) {
  const test::TestWindow form(kForm);
  test::Driver user;
  user.Fill("first", L"old");
  // Fill replaces the old text, and the tab moves the focus, so the rest lands in the second
  // field.
  user.Fill("first", L"Ada, 会议 😀\tNext");
  EXPECT_EQ(user.TextOf("first"), L"Ada, 会议 😀");
  EXPECT_EQ(user.TextOf("second"), L"Next");

  const auto agree = user.Find<IHVCheckButton>("Form/options/agree");
  user.Click(test::Text(L"Agree"));
  EXPECT_TRUE(agree->IsChecked());
  user.Click(agree);
  EXPECT_FALSE(agree->IsChecked());
  // The key goes to the control that has the focus, here the box just clicked.
  user.Press(VK_SPACE);
  EXPECT_TRUE(agree->IsChecked());
}

TEST(Driver, RefusesWhatAUserCouldNotClick) {
  const test::TestWindow form(kForm);
  test::Driver user;
  // A window that has just come up may have passing obstacles. Waiting for one good control first
  // makes sure that the reasons below are the lasting ones.
  user.WaitUntil([&] { return user.ObstacleTo("agree").empty(); });
  EXPECT_THAT(user.ObstacleTo("missing"), HasSubstr("is not shown"));
  EXPECT_THAT(user.ObstacleTo("hidden"), HasSubstr("is not shown"));
  EXPECT_THAT(user.ObstacleTo("disabled"), HasSubstr("is disabled"));
  EXPECT_THAT(user.ObstacleTo("covered"), HasSubstr("is covered by Form/lid"));

  // Sliding in with its card, so that a press would land where it was.
  const test::TestWindow notice(R"(
      <popup name="Notice" size="300 100" background="#FFFFFF">
        <frame name="card"><button name="go" text="Go" size="80 30"/></frame>
      </popup>)");
  // The card slides from 290 to 0, so the button would have left the spot by the time a press
  // arrived.
  Util::HV::SlideFrame(user.Find("Notice/card"), {290, 0, 560, 90}, {0, 0, 270, 90}, nullptr);
  EXPECT_THAT(user.ObstacleTo("go"), HasSubstr("is still moving"));
  user.WaitUntil([&] { return user.ObstacleTo("go").empty(); });

  const test::TestWindow cover(R"(<window name="Cover" size="400 400"/>)");
  // The cover is 400 by 400 and the form 320 by 300. The obstacle is now named by its window
  // rather than by a control.
  user.WaitUntil([&] { return user.ObstacleTo("agree").find("by Cover") != std::string::npos; });
}

// Wine stacks its windows anew from what lies under the pointer: with the pointer on the clear
// shadow of a window that has just come up, the window beneath is put above it until the pointer
// moves again, though the screen shows otherwise. Only where the pointer has arrived does the
// stacking say what a press would hit.
TEST(Driver, ClicksAWindowThatCameUpWithThePointerOnItsShadow) {
  const test::TestWindow form(kForm);
  const test::TestWindow dialog(R"(
      <popup name="Dialog" size="160 100" shadow="24" background="#FFFFFF">
        <check name="sure" text="Sure" align="center"/>
      </popup>)",
                                SW_HIDE);
  test::Driver user;
  const RECT below = user.Find("second")->GetScreenRect();
  // The pointer is put in place while the dialog is still hidden, so that the dialog comes up
  // beneath it.
  user.MoveTo(hv::CenterOf(below));
  const CDPIScaleIgnoreHelper device_pixels;
  // The corner goes 4 pixels up and left of the pointer, which therefore rests within the shadow
  // of 24 and not on the dialog's face.
  dialog->SetPosition(hv::CenterOf(below) - POINT{4, 4});
  dialog->Show(SW_SHOW);
  user.RunUntilIdle();

  user.Click("sure");
  EXPECT_TRUE(user.Find<IHVCheckButton>("sure")->IsChecked());
}

TEST(Driver, WorksADialogWhileItsModalLoopRuns) {
  const test::TestWindow form(kForm);
  const test::TestWindow dialog(
      R"(<window size="200 80"><edit name="answer" width="fill"/></window>)", SW_HIDE);
  // Stays empty for as long as RunModal has not returned, which is how the test tells the end of
  // the loop.
  std::optional<int> result;
  test::Driver user;
  // Comes back while RunModal is still running, so the test can go on using the dialog from
  // outside the loop.
  user.Start([&] { result = dialog->RunModal(form->GetHwnd()); });
  EXPECT_TRUE(user.IsInModalLoop());
  // The modal loop disables the owner window, and the obstacle says so.
  EXPECT_THAT(user.ObstacleTo("agree"), HasSubstr("disabled by a modal window"));
  user.Fill("answer", L"yes");
  EXPECT_EQ(user.TextOf("answer"), L"yes");

  dialog->Close(IDYES);
  // Close only asks the loop to end; the result is there once the started call has run to its end.
  user.WaitUntil([&] { return result.has_value(); });
  EXPECT_EQ(result, IDYES);
  EXPECT_FALSE(user.IsInModalLoop());
}

TEST(Driver, CapturesWhatIsOnTheScreen) {
  const test::TestWindow form(kForm);
  test::Driver user;
  // The lid's #006FFF reads back with full alpha in front. The first frames may not show it yet,
  // hence the wait.
  user.WaitUntil([&] { return user.Capture("lid")->PixelAt(5, 5) == 0xFF006FFF; });
}

TEST(Driver, ReportsClippedTextAndControlsOutsideTheirWindow) {
  const test::TestWindow window(R"(
    <window name="Bad" size="200 100">
      <text name="ellipsis" width="40" text="Ends in an ellipsis"/>
      <text name="cut" y="30" x="0" height="6" text="Too low"/>
      <button name="stray" x="180" y="60" size="80 32"/>
    </window>)");
  // Text that ends in an ellipsis is not a fault. The second text has only 6 of height, and the
  // button reaches from 180 to 260 in a window 200 wide.
  EXPECT_THAT(test::FindLayoutFaults(),
              ElementsAre("Clipped text: Bad/cut \"Too low\"", "Outside its window: Bad/stray"));
}

}  // namespace
