// The rows of the settings lists: what they show, and what they tell their tab.

#include "ui/setting/setting_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/red_dot.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"

namespace {

namespace red_dot = contract::red_dot;
using framework::Variant;
using testing::ElementsAre;

// One sink serves both kinds of row, so a test can hand &sink_ to a switch row or to a combo row.
// It keeps what the callbacks pass in order of arrival, and an empty vector is how the tests prove
// that a change made by code was not reported.
class RecordingSink : public IMeetingSettingEvent, public IMeetingSettingComboBoxEvent {
 public:
  std::vector<std::string> clicked;
  std::vector<std::string> chosen;

  void OnSettingItemClick(const std::string& name) override { clicked.push_back(name); }
  void OnSettingItemSelect(const std::string& /*name*/, int /*index*/) override {}
  void OnComboBoxSelect(const std::string& text) override { chosen.push_back(text); }
};

class SettingItems : public testing::Test {
 protected:
  // The sink is set before the text, so even a report caused by SetSwitchText would be caught. The
  // text doubles as the name under which the row reports a click, which is why the tests compare
  // sink_.clicked with it.
  ATL::CComPtr<IMeetingSettingItem> AddSwitchRow(std::string_view name) {
    auto row = CreateMeetingSettingItem(list_.Find<IHVFrame>(L"list"));
    row->SetEventSink(&sink_);
    row->SetSwitchText(name);
    return row;
  }

  // Declared first, so the runtime is there before the window and its rows, and is destroyed after
  // them. The badge test reads the models that the rows create through it.
  test::RecordingAppRuntime runtime_;
  test::TestWindow list_{
      R"(<window name="List" size="480 360" padding="24" background="surface">
           <column name="list" size="fill" gap="8"/>
         </window>)"};
  RecordingSink sink_;
  test::Driver user_;
};

TEST_F(SettingItems, ASwitchRowReportsOnlyTheUsersToggles) {
  const auto row = AddSwitchRow("Join with my microphone off");
  row->SetHoverTips("Everyone else hears you once you unmute");
  row->SetChecked(true);
  const auto toggle = user_.Find<IHVCheckButton>("ButtonSwitch");
  EXPECT_TRUE(toggle->IsChecked());
  EXPECT_TRUE(sink_.clicked.empty());

  // The row was checked by code above, so this click turns it off. That single change by the user
  // is the one that reaches the sink.
  user_.Click(toggle);
  EXPECT_FALSE(toggle->IsChecked());
  EXPECT_THAT(sink_.clicked, ElementsAre("Join with my microphone off"));

  // The tool tip follows the hover tips at the next SetChecked, not before.
  row->SetHoverTips("Changed");
  EXPECT_EQ(toggle->GetToolTip(), L"Everyone else hears you once you unmute");
  // The click has already left the toggle unchecked, so this call changes no state. It still
  // brings the new tip over, so SetChecked must not return early when the value is the same.
  row->SetChecked(false);
  EXPECT_EQ(toggle->GetToolTip(), L"Changed");
  // Still the one click from above: neither SetChecked(false) nor the new tips added a report.
  EXPECT_EQ(sink_.clicked.size(), 1u);

  row->SetSwitchEnabled(false);
  EXPECT_FALSE(toggle->IsEnabled());
}

TEST_F(SettingItems, ShowsWhatItIsGiven) {
  const auto row = AddSwitchRow("Show my name");
  EXPECT_FALSE(user_.IsShown("InfoText"));
  row->SetDesc("On your own video");
  EXPECT_EQ(user_.TextOf("InfoText"), L"On your own video");
  // An empty description hides the text again and does not leave a blank line shown.
  row->SetDesc("");
  EXPECT_FALSE(user_.IsShown("InfoText"));

  row->ShowLine(true);
  row->ShowTipsButton(true);
  EXPECT_TRUE(user_.IsShown("Line"));
  EXPECT_TRUE(user_.IsShown("TipsButton"));
  row->ShowLine(false);
  EXPECT_FALSE(user_.IsShown("Line"));

  row->SetTitle("Language");
  row->SetTitleOnly(true);
  EXPECT_FALSE(user_.IsShown("ButtonSwitch"));
  EXPECT_EQ(user_.TextOf("title"), L"Language");
  // The row's name is now its title's.
  row->SetTitleOnly(false);
  // Leaving the title-only state brings the switch back. It reports "Language" and no longer "Show
  // my name", because SetTitle came after SetSwitchText.
  user_.Click("ButtonSwitch");
  EXPECT_THAT(sink_.clicked, ElementsAre("Language"));
}

TEST_F(SettingItems, ABadgeIsMadeOnceForItsFirstPathAndDroppedWithAnEmptyOne) {
  const auto row = AddSwitchRow("Noise reduction");
  row->SetRedDotPath("setting.audio.noise");
  // A second path on a row that already has a badge is ignored: there is still one model, and the
  // last path it was sent is the first one.
  row->SetRedDotPath("setting.audio.other");
  ASSERT_EQ(runtime_.Models(red_dot::kModelId).size(), 1u);
  // Held in a variable, so that its recorded actions can be read without another lookup.
  const auto first = runtime_.Models(red_dot::kModelId)[0];
  EXPECT_EQ(first->actions.Last(red_dot::Action::kSetPath),
            Variant::Object({{red_dot::kPath, "setting.audio.noise"}}));
  EXPECT_TRUE(user_.IsShown("RedDotFrame"));

  // The click lands on the switch and not on the badge, yet the row passes it on to the badge's
  // model as kClicked.
  user_.Click("ButtonSwitch");
  EXPECT_EQ(first->actions.Count(red_dot::Action::kClicked), 1);

  row->SetRedDotPath("");
  EXPECT_FALSE(user_.IsShown("RedDotFrame"));
  // The path that was ignored above is accepted now, since the empty path dropped the first badge.
  // A second model is created for it, at index 1.
  row->SetRedDotPath("setting.audio.other");
  ASSERT_EQ(runtime_.Models(red_dot::kModelId).size(), 2u);
  EXPECT_EQ(runtime_.Models(red_dot::kModelId)[1]->actions.Last(red_dot::Action::kSetPath),
            Variant::Object({{red_dot::kPath, "setting.audio.other"}}));
}

TEST_F(SettingItems, AComboRowReportsTheEntryTheUserChose) {
  const auto row = CreateMeetingSettingComboBoxItem(list_.Find<IHVFrame>(L"list"));
  row->SetEventSink(&sink_);
  row->SetTitle("Noise reduction");
  const auto combo = user_.Find<IHVComboBox>("NoiseReductionList");
  // A combo row starts disabled and stays so until SetComboEnabled(true), whatever entries it
  // gets.
  EXPECT_FALSE(combo->IsEnabled());
  for (const char* level : {"Low", "Medium", "High"}) row->AddItem(level);
  row->SetComboEnabled(true);
  EXPECT_EQ(row->GetItemCount(), 3);

  row->SetCurSel(1);
  // The repeat is deliberate: neither a new selection nor the same one again may reach the sink
  // when code makes it.
  row->SetCurSel(1);
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_TRUE(sink_.chosen.empty());

  user_.Click(combo);
  // The selection stands on "Medium" at index 1, so one step down followed by Return picks "High"
  // at index 2.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_THAT(sink_.chosen, ElementsAre("High"));

  row->SetComboToolTip("Filters out steady noise");
  // An empty tool tip is ignored and the earlier one stays, unlike the empty description of a
  // switch row, which clears it.
  row->SetComboToolTip("");
  EXPECT_EQ(combo->GetToolTip(), L"Filters out steady noise");
  // Index 7 lies past the three entries, so the box ends with no selection and does not keep entry
  // 1.
  row->SetCurSel(7);
  EXPECT_EQ(combo->GetCurSel(), IHVComboBox::kNoSelection);
  row->ResetContent();
  EXPECT_EQ(row->GetItemCount(), 0);
}

}  // namespace

namespace {

using SettingItemsGallery = SettingItems;

// Takes a picture and asserts nothing. The suite is an alias of the SettingItems fixture under a
// name of its own, so a test filter can pick the pictures or leave them out. The three rows cover
// a checked switch with a description, a switch with a tips button and a badge, and an enabled
// combo box.
TEST_F(SettingItemsGallery, Rows) {
  const auto muted = AddSwitchRow("Join with my microphone off");
  muted->SetDesc("Others hear you once you unmute yourself.");
  muted->SetChecked(true);
  muted->ShowLine(true);
  const auto name = AddSwitchRow("Show participants' names on their video");
  name->ShowTipsButton(true);
  name->SetRedDotPath("setting.gallery.names");
  name->ShowLine(true);
  const auto noise = CreateMeetingSettingComboBoxItem(list_.Find<IHVFrame>(L"list"));
  noise->SetTitle("Noise reduction");
  noise->SetDesc("Filters out keyboard clicks and other steady noise.");
  for (const char* level : {"Low", "Medium", "High"}) noise->AddItem(level);
  noise->SetCurSel(1);
  noise->SetComboEnabled(true);
  user_.Shoot("setting_rows");
}

}  // namespace
