// The general tab of the settings window, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "pages/controller_manager.h"
#include "setting_tab_fixture.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "util/app_settings.h"
#include "util/app_system.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_meeting;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// Here checked is a position in the list and not a code: Languages(0, 2) gives "en-us", which is
// checked, and "zh-cn". A position outside the list checks no entry. count must not exceed 3, the
// size of kCodes.
Variant Languages(int checked, int count = 3) {
  constexpr std::array<const char*, 3> kCodes = {"en-us", "zh-cn", "ja"};
  auto list = Variant::Array();
  for (int index = 0; index < count; ++index) {
    list.Append(Variant::Object({{kTitle, std::string("Language ") + kCodes[index]},
                                 {kType, kCodes[index]},
                                 {kChecked, index == checked}}));
  }
  return Variant::Object({{kId, kLanguageRow}, {kName, "Language"}, {kList, list}});
}

// The types run from 10, so "Minimise" is 10 and "Quit" is 11. selected_type is such a type and
// not a position: Radio(11) selects the second button, while Radio(10, 1) offers "Minimise" alone.
Variant Radio(int selected_type, int options = 2) {
  auto list = Variant::Array();
  for (int index = 0; index < options; ++index) {
    list.Append(Variant::Object({{kTitle, index == 0 ? "Minimise" : "Quit"}, {kType, 10 + index}}));
  }
  return Variant::Object(
      {{kId, kRadioRow}, {kName, "On closing"}, {kSelectedType, selected_type}, {kList, list}});
}

class SettingMeetingTab : public testing::Test {
 protected:
  // The members are already built when this body runs, so the runtime exists before a route can
  // create a model. The controller manager is one instance for the whole process, so it is cleared
  // first to drop what an earlier test may have left.
  SettingMeetingTab() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  // The window is closed while runtime_ and user_ still live, since members are destroyed after
  // this body. Clearing the manager afterwards leaves the next test a clean start.
  ~SettingMeetingTab() override {
    CallPage(contract::page::kSetting, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Shows the window with the general tab as its selected tab and the given rows in it. The steps
  // depend on each other: the hook must be in place before the tab's model is created, and the
  // window must be shown before its tabs are published and waited for.
  void Open(std::vector<Variant> rows) {
    auto items = Variant::Array();
    for (Variant& row : rows) items.Append(std::move(row));
    // The hook holds its own copy of items, so it does not depend on this function's locals. It
    // publishes at the moment the model is created, so the tab has its rows from the start.
    runtime_.WhenCreated(kModelId, [items](test::RecordingViewModel& model) {
      model.Publish(Property::kItems, items);
    });
    CallPage(contract::page::kSetting, contract::command::kShow, Variant::Object());
    user_.WaitUntilShown("SettingMainWnd");
    window_->Publish(window::Property::kTabs,
                     Variant::Array({Variant::Object({{window::kType, window::Tab::kMeeting},
                                                      {window::kName, "General"},
                                                      {window::kSelected, true}})}));
    user_.WaitUntilShown("TabFrameMeeting");
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }

  test::RecordingAppRuntime runtime_;
  // Initialised through runtime_, so it has to be declared after it. Open needs this handle to
  // publish the list of tabs.
  const test::RecordingRuntime::ModelPtr window_ = runtime_.Model(window::kModelId);
  test::Driver user_;
};

TEST_F(SettingMeetingTab, SendsTheUsersChangesAndNothingWhileFilling) {
  Open({Variant::Object({{kId, 1}, {kName, "Camera on"}, {kChecked, true}, {"enabled", false}}),
        Languages(/*checked=*/1), Radio(/*selected_type=*/11)});
  // Filling the three rows sets a switch, a selection and a radio button, and none of that may be
  // sent back to the model as if the user had done it.
  EXPECT_TRUE(Tab()->actions.Take().empty());
  EXPECT_TRUE(user_.Find<IHVCheckButton>("ButtonSwitch")->IsChecked());
  // Only "enable" disables a row.
  EXPECT_TRUE(user_.Find<IHVCheckButton>("ButtonSwitch")->IsEnabled());
  const auto languages = user_.Find<IHVComboBox>("LanguageList");
  EXPECT_EQ(languages->GetItemCount(), 3);
  EXPECT_EQ(languages->GetCurSel(), 1);
  // The second button is checked because Radio numbers its options 10 and 11, and 11 is selected.
  EXPECT_TRUE(user_.Find<IHVCheckButton>("GRadioButton2")->IsChecked());

  user_.Click("ButtonSwitch");
  user_.Click(languages);
  // From "zh-cn" at index 1, one step down reaches "ja" at index 2.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.Click("GRadioButton1");
  // The rows differ in what they send besides their id: the switch adds nothing, the language its
  // code and the radio row the chosen type.
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kChange, Variant::Object({{kId, 1}})),
                  Sent(Action::kChange, Variant::Object({{kId, kLanguageRow}, {kType, "ja"}})),
                  Sent(Action::kChange, Variant::Object({{kId, kRadioRow}, {kSelectedType, 10}}))));
}

// As the audio tab's levels: the release that follows the opening press stays with the box.
TEST_F(SettingMeetingTab, TheLanguagesKeepTheKeyboardAfterTheirListIsClosed) {
  Open({Languages(/*checked=*/1)});
  const auto languages = user_.Find<IHVComboBox>("LanguageList");
  // The list opens on "zh-cn", so the helper is given the text of the entry below it and the key
  // that leads there. One change in the record means that opening and closing the list sent
  // nothing of their own.
  test::OpenAndCloseWithTheKeyboardLeft(user_, languages, test::Text(L"Language ja"), VK_DOWN);
  EXPECT_EQ(languages->GetCurSel(), 2);
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kChange, Variant::Object({{kId, kLanguageRow}, {kType, "ja"}}))));
}

TEST_F(SettingMeetingTab, ARefilledRowMatchesTheNewOptions) {
  // "ja" at index 2 is checked on purpose: the refill has two languages only, so the old selection
  // would point past the new list.
  Open({Languages(/*checked=*/2), Radio(/*selected_type=*/10)});
  // The same rows again, with fewer options: the reused frames show the new ones.
  Tab()->Publish(Property::kItems, Variant::Array({Languages(/*checked=*/0, /*count=*/2),
                                                   Radio(/*selected_type=*/10, /*options=*/1)}));
  user_.RunUntilIdle();
  const auto languages = user_.Find<IHVComboBox>("LanguageList");
  EXPECT_EQ(languages->GetItemCount(), 2);
  EXPECT_EQ(languages->GetCurSel(), 0);
  // The second radio button stays in the reused frame, but its text must go with its option.
  EXPECT_EQ(user_.TextOf("GRadioButton2"), L"");
  // Drops what was recorded so far, so that the next check counts the clicks alone.
  Tab()->actions.Take();

  // Bound once only, although filled twice; the button without an option sends nothing.
  user_.Click(languages);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  // This button has no option now. The check below allows one action, the language, so the click
  // must add nothing.
  user_.Click("GRadioButton2");
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kChange, Variant::Object({{kId, kLanguageRow}, {kType, "zh-cn"}}))));
  // Filled a third time with both options: a choice is sent once.
  Tab()->Publish(Property::kItems, Variant::Array({Radio(/*selected_type=*/10)}));
  user_.RunUntilIdle();
  // The button has its option "Quit" back, type 11. A handler added at each of the three fillings
  // would send the choice three times.
  user_.Click("GRadioButton2");
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kChange, Variant::Object({{kId, kRadioRow}, {kSelectedType, 11}}))));
}

TEST_F(SettingMeetingTab, StoresTheLanguageAndQuitsForARestart) {
  // The language is a setting of the application and outlives this fixture, so it is kept here and
  // put back below for the tests that follow.
  const std::string before = util::app::GetGloabalizationLanguage();
  Open({Languages(/*checked=*/0)});
  Tab()->Publish(Property::kLanguage, "ja");
  EXPECT_EQ(util::app::GetGloabalizationLanguage(), "ja");
  // Storing the language leaves the list alone: its selection comes from the rows, where "en-us"
  // is still checked.
  EXPECT_EQ(user_.Find<IHVComboBox>("LanguageList")->GetCurSel(), 0);
  util::app::SetGloabalizationLanguage(before);

  // The false value has to come first. Once true has set the restart code, a check that false
  // leaves it unset could no longer pass.
  Tab()->Publish(Property::kRestartRequired, false);
  EXPECT_NE(util::app::GetExitCode(), util::app::kRestartExitCode);
  Tab()->Publish(Property::kRestartRequired, true);
  EXPECT_EQ(util::app::GetExitCode(), util::app::kRestartExitCode);
  MSG quit;
  // Proves that a quit was posted and takes it off the thread's queue in the same call. Left
  // there, it could end the message loop of a later test.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
