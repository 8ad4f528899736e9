/*
 * Runs the settings page's controller against a recording runtime and drives its window with
 * simulated clicks and keys. A test plays the model by publishing properties, acts as the user
 * through the driver, and then compares the actions that the page sent back. The record of actions
 * is shared state: Take() empties it, and Show() does so right after opening, so that what a test
 * reads starts with its own steps. The password edit can be used once its switch has been turned
 * on.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/personal_meeting_setting.h"
#include "contract/schedule_search.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/personal_meeting/personal_meeting_setting_controller.h"
#include "uikit/view/refusal_note.h"

namespace {

using namespace contract::personal_meeting_setting;
namespace command = contract::command;
namespace page = contract::page;
namespace search = contract::schedule_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PersonalMeetingSettingViewTest : public testing::Test {
 protected:
  PersonalMeetingSettingViewTest() {
    page_.set_runtime(&runtime_);
    runtime_.WhenCreated(kModelId, [](test::RecordingViewModel& model) {
      model.Publish(Property::kTexts, Variant::Object({{kMainTitle, "Personal meeting room"},
                                                       {kPasswordText, "Password"},
                                                       {kButtonApply, "Save"},
                                                       {kMembershipAllText, "Everybody"},
                                                       {kMembershipInternalText, "Colleagues"},
                                                       {kIsShowMembershipLimit, true}}));
      // The same number stands in Settings() and in the clipboard test, so the three must change
      // together.
      model.Publish(Property::kMeeting, Variant::Object({{kPersonalMeetingId, "2025550123"}}));
      // The pattern matches what is to be refused, not what is allowed: of "12a" it takes out the
      // "a" and leaves "12".
      model.Publish(Property::kPasswordPattern, Variant::Object({{kPattern, "[^0-9]"}}));
      model.Publish(Property::kHostFrameShown, true);
      model.Publish(Property::kWatermarkShown, true);
    });
  }
  // The page is closed in the body, before the members are destroyed, so that runtime_, pages_ and
  // model_ still exist while the window goes.
  ~PersonalMeetingSettingViewTest() override { page_.Call(command::kClose, {}); }

  void Show() {
    page_.Call(command::kShow, {});
    model_->actions.Take();
  }

  std::wstring PasswordText() { return user_.Find<IHVEdit>("PasswordEdit")->GetText(); }

  // The saves are compared whole, so a field added to the page's save has to be added here too.
  // The fixed values belong to switches that the callers never touch.
  static Variant Settings(bool password_on, const char* password, Membership membership) {
    return Variant::Object({{kLoginUsersOnly, static_cast<int>(membership)},
                            {kPersonalMeetingId, "2025550123"},
                            {kPasswordSwitch, password_on},
                            {kPassword, password},
                            {kWatermarkSwitch, false},
                            {kWatermarkType, 0},
                            {kJoinMuteSwitch, false},
                            {kWaitingRoomSwitch, false},
                            {kEnterBeforeHostSwitch, false}});
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kPersonalMeetingSetting};
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  PersonalMeetingSettingController page_;
  test::Driver user_;
};

TEST_F(PersonalMeetingSettingViewTest, SavesTheFilteredPasswordAfterTheHosts) {
  Show();
  EXPECT_FALSE(user_.IsShown("PasswordEdit"));
  user_.Click("PasswordButton");
  user_.Click("PasswordEdit");
  // The rocket takes two UTF-16 units, and both have to go: a filter that dropped one would leave
  // half a character after "12".
  user_.Type(L"12\U0001F680");
  EXPECT_EQ(PasswordText(), L"12");
  EXPECT_EQ(user_.TextOf("PasswordNoteStatic"), L"Only digits can be entered here");
  // No time has passed since the refusal, so a digit that is accepted changes the text but leaves
  // the note up.
  user_.Type(L"3");
  EXPECT_EQ(PasswordText(), L"123");
  EXPECT_TRUE(user_.IsShown("PasswordNoteStatic"));
  // Once the shortest time is over, the next accepted input takes the note down. Deleting the 3
  // and typing it again keeps the text at "123", which the save below expects.
  user_.Advance(uikit::RefusalNote::kShownAtLeastMs);
  user_.Type(L"\b3");
  EXPECT_FALSE(user_.IsShown("PasswordNoteStatic"));
  user_.Click("EnterpriseRadioButton");
  user_.Click("SaveButton");
  const auto hosts = Variant::Object({{search::kMemberList, Variant()},
                                      {kSelectMemberType, kHostMemberType},
                                      {kSelectMemberMode, kInternalSearchMode}});
  // ElementsAre fixes the order as well as the number: the hosts go before the save, and the
  // earlier clicks sent nothing.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kHostList, hosts),
                          Sent(Action::kSave, Settings(true, "123", Membership::kOrganisation))));
  EXPECT_TRUE(user_.Find<IHVCheckButton>("EnterpriseRadioButton")->IsChecked());
  EXPECT_FALSE(user_.Find<IHVCheckButton>("allMemberRadioButton")->IsChecked());
}

// The choice of who may join is one stop of Tab, and the arrows choose within it.
TEST_F(PersonalMeetingSettingViewTest, TheMembershipIsOneStopOfTabAndTheArrowsChoose) {
  Show();
  const auto focused = [&](const char* name) { return user_.Find(name)->HasFocus(); };
  user_.Click("allMemberRadioButton");
  user_.Press(VK_TAB);
  EXPECT_FALSE(focused("EnterpriseRadioButton") || focused("allMemberRadioButton"));
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(focused("allMemberRadioButton"));
  user_.Press(VK_RIGHT);
  EXPECT_TRUE(focused("EnterpriseRadioButton"));
  EXPECT_FALSE(user_.Find<IHVCheckButton>("allMemberRadioButton")->IsChecked());
  user_.Click("SaveButton");
  EXPECT_EQ(model_->actions.Last(Action::kSave)[kLoginUsersOnly],
            static_cast<int>(Membership::kOrganisation));
}

TEST_F(PersonalMeetingSettingViewTest, TheSwitchOffEmptiesThePasswordAndNoLogHoldsIt) {
  Show();
  user_.Click("PasswordButton");
  user_.Click("PasswordEdit");
  user_.Type(L"739164");
  // This second click turns the switch off. The text is dropped, not just hidden: the save below
  // carries "" although six digits were typed.
  user_.Click("PasswordButton");
  EXPECT_FALSE(user_.IsShown("PasswordEdit"));
  user_.Click("SaveButton");
  EXPECT_EQ(model_->actions.Last(Action::kSave), Settings(false, "", Membership::kEverybody));

  // The password is sent this time, which gives the search of the log its point; the log was not
  // taken before, so it covers both saves.
  user_.Click("PasswordButton");
  user_.Click("PasswordEdit");
  user_.Type(L"739164");
  user_.Click("SaveButton");
  EXPECT_EQ(model_->actions.Last(Action::kSave)[kPassword], "739164");
  for (const std::string& line : runtime_.TakeLog()) EXPECT_THAT(line, Not(HasSubstr("739164")));
}

TEST_F(PersonalMeetingSettingViewTest, TheEyeUnmasksThePassword) {
  Show();
  user_.Click("PasswordButton");
  const auto edit = user_.Find<IHVEdit>("PasswordEdit");
  EXPECT_TRUE(edit->IsPassword());
  user_.Click("PasswordVisibleButton");
  EXPECT_FALSE(edit->IsPassword());
  user_.Click("PasswordVisibleButton");
  EXPECT_TRUE(edit->IsPassword());
}

TEST_F(PersonalMeetingSettingViewTest, AMalformedPatternLeavesTheTextAsTyped) {
  Show();
  // The bracket is never closed, so this is no valid regular expression. The letter then stays,
  // where the pattern from the constructor would have left "123".
  model_->Publish(Property::kPasswordPattern, Variant::Object({{kPattern, "[0-9"}}));
  user_.Click("PasswordButton");
  user_.Click("PasswordEdit");
  user_.Type(L"12a3");
  EXPECT_EQ(PasswordText(), L"12a3");
}

TEST_F(PersonalMeetingSettingViewTest, FollowsTheModelsSwitchesAndIgnoresAnUnknownMembership) {
  Show();
  model_->Publish(Property::kSwitches, Variant::Object({{kPasswordSwitch, true},
                                                        {kLoginUsersOnly, 2},
                                                        {kJoinMuteSwitch, true},
                                                        {kWatermarkSwitch, true},
                                                        {kScreenWaterTypeSupported, true}}));
  EXPECT_TRUE(user_.IsShown("PasswordEdit"));
  EXPECT_TRUE(user_.Find<IHVCheckButton>("muteBtn")->IsChecked());
  EXPECT_TRUE(user_.IsShown("ScheduleWaterMarkBtn"));
  // 3 is a membership that the page doesn't know, so the earlier choice of 2 stays checked and is
  // what the save sends.
  model_->Publish(Property::kTexts,
                  Variant::Object({{kMembershipType, 3}, {kIsShowMembershipLimit, true}}));
  EXPECT_TRUE(user_.Find<IHVCheckButton>("EnterpriseRadioButton")->IsChecked());
  user_.Click("SaveButton");
  EXPECT_EQ(model_->actions.Last(Action::kSave)[kLoginUsersOnly], 2);
  // Setting the switches from the model tells the model nothing.
  EXPECT_EQ(model_->actions.Count(Action::kWatermarkSwitch), 0);
}

TEST_F(PersonalMeetingSettingViewTest, CopiesTheIdAndReportsTheSwitchesThatTheModelHears) {
  Show();
  user_.Click("PmiCopy");
  EXPECT_EQ(test::ClipboardText(), L"2025550123");
  user_.Click("allowAutoEnterWaitingRoomBtn");
  user_.Click("watermarkBtn");
  // The waiting room's switch is reported by an id and its state, while the watermark's has an
  // action of its own that carries the bare state.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kIdCopied),
                  Sent(Action::kSwitchChanged, Variant::Object({{kSwitchId, 0}, {kChecked, true}})),
                  Sent(Action::kWatermarkSwitch, true)));
}

TEST_F(PersonalMeetingSettingViewTest, ASecondShowKeepsTheWindowAndCloseDropsIt) {
  Show();
  const Variant first = page_.Query(contract::query::kWindow, {});
  page_.Call(command::kShow, {});
  EXPECT_EQ(page_.Query(contract::query::kWindow, {}), first);
  page_.Call(kCloseWindow, {});
  EXPECT_EQ(page_.Query(contract::query::kWindow, {}), Variant());
}

}  // namespace
