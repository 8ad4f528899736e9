// The audio connection window and its three tabs, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/audio_select.h"
#include "contract/country_search.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/drawing.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "hv/tabs.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
namespace window = contract::audio_select;
namespace computer = contract::computer_audio;
namespace dial_in = contract::dial_in;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::EndsWith;
using window::Tab;

// Opens the window through its page route, over a plain owner window. The models of the window and
// of two tabs exist before it opens, so a test can publish to them first.
class AudioSelectWindow : public testing::Test {
 protected:
  AudioSelectWindow() {
    // The controller manager is shared by the whole process, so routes from an earlier test are
    // dropped before these are registered.
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~AudioSelectWindow() override {
    // Closes the window while its route still exists; after Clear, the call would have nowhere to
    // go.
    CallPage(page::kAudioSelect, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Takes the parameters by value and adds the owner's frame to them. When the window is already
  // open, this shows the same one again, perhaps on another tab.
  void Open(Variant params = Variant::Object()) {
    params.Set(contract::param::kParentFrame, static_cast<IHVFrame*>(meeting_.get()));
    CallPage(page::kAudioSelect, contract::command::kShow, params);
    user_.WaitUntilShown("AudioSelectWndNew");
  }
  // Takes a plain int rather than a Tab, so that tests can ask for tabs that do not exist.
  void OpenOnTab(int tab) { Open(Variant::Object({{window::kSelectedTab, tab}})); }

  int SelectedTab() { return user_.Find<IHVTabControl>("AuidoSelectTabctrl")->GetSelectedIndex(); }
  // Expects the tab's icon to be an image drawing; the query would give an empty pointer for
  // another kind.
  std::wstring IconOf(const char* tab) {
    const auto button = user_.Find<IHVButton>(tab);
    return ATL::QueryAs<IHVImageDrawing>(button->GetIcon())->GetSource();
  }
  // Asks the route rather than the screen, so it tells whether the window is still held, not
  // whether it can be seen.
  bool HasWindow() { return !QueryPage(page::kAudioSelect, contract::query::kWindow).IsNull(); }

  // Stands before the models, which are obtained from it during initialization.
  test::RecordingAppRuntime runtime_;
  test::TestWindow meeting_{R"(<window size="900 640" x="20" y="20" background="stage"/>)"};
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(window::kModelId);
  const test::RecordingRuntime::ModelPtr computer_ = runtime_.Model(computer::kModelId);
  const test::RecordingRuntime::ModelPtr dial_in_ = runtime_.Model(dial_in::kModelId);
  test::Driver user_;
};

TEST_F(AudioSelectWindow, OpensOnTheRequestedTabWhenItIsOffered) {
  Open();
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kComputerAudio));
  EXPECT_THAT(IconOf("ComputerAudio"), EndsWith(L"tab_icon_pc_audio_highlight.png"));
  // Showing the window is reported to the model together with the parameters of the call. Take
  // also empties the record, so later checks see only what is new.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(window::Action::kShown,
                               Variant::Object({{contract::param::kParentFrame,
                                                 static_cast<IHVFrame*>(meeting_.get())}}))));

  OpenOnTab(1);
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kDialIn));
  // One past the last tab and one before the first: both leave the dial-in tab chosen.
  for (const int out_of_range : {3, -1}) {
    OpenOnTab(out_of_range);
    EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kDialIn));
  }

  // Two valid entries, an unknown id and a text where an object belongs. The last two must not
  // disturb the others, and dial-in, which is not listed, disappears.
  model_->Publish(window::Property::kTabs,
                  Variant::Array({Variant::Object({{window::kId, Tab::kCallMe}}),
                                  Variant::Object({{window::kId, Tab::kComputerAudio}}),
                                  Variant::Object({{window::kId, 3}}), Variant("no object")}));
  EXPECT_FALSE(user_.IsShown("PstnCallIn"));
  // Makes a known choice first, so that the refused tab after it has a selection to leave
  // unchanged.
  OpenOnTab(2);
  OpenOnTab(1);  // Hidden, so not chosen.
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kComputerAudio));

  // The text "0" is not the number 0 and is ignored, while the number below selects the call-me
  // tab.
  model_->Publish(window::Property::kSelectTab, "0");
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kComputerAudio));
  model_->Publish(window::Property::kSelectTab, 0);
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kCallMe));
  EXPECT_THAT(IconOf("MeetingCallBack"), EndsWith(L"tab_icon_phonecall_selected.png"));
  EXPECT_THAT(IconOf("ComputerAudio"), EndsWith(L"tab_icon_pc_audio_normal.png"));

  // An empty list is taken at its word and hides the tabs that were left, rather than bringing
  // back the defaults.
  model_->Publish(window::Property::kTabs, Variant::Array());
  EXPECT_FALSE(user_.IsShown("MeetingCallBack"));
  EXPECT_FALSE(user_.IsShown("ComputerAudio"));
}

TEST_F(AudioSelectWindow, ClosesOnlyWhenTheModelSaysSo) {
  // The model closes the window from inside the close button's own handler.
  model_->WhenAction(window::Action::kCloseWindow,
                     [this](Variant&) { model_->SendCommand(window::Property::kClose); });
  Open();
  // Discards the report of the showing, so that the click's action stands alone in the check
  // below.
  model_->actions.Take();
  const auto close_button = user_.Find("sysButton/closebutton");
  // Takes the reaction away: the click is then only reported, and the window has to stay open.
  model_->WhenAction(window::Action::kCloseWindow, nullptr);
  user_.Click(close_button);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(window::Action::kCloseWindow)));
  EXPECT_TRUE(user_.IsShown("AudioSelectWndNew"));

  model_->WhenAction(window::Action::kCloseWindow,
                     [this](Variant&) { model_->SendCommand(window::Property::kClose); });
  user_.Click("sysButton/closebutton");
  user_.WaitUntilGone("AudioSelectWndNew");
  EXPECT_FALSE(HasWindow());

  // The next "show" makes a new window, with new models.
  Open();
  // The first model was made by the fixture and served the first window; the second belongs to the
  // new one.
  EXPECT_EQ(runtime_.Models(window::kModelId).size(), 2u);
}

TEST_F(AudioSelectWindow, TabsNameThemselves) {
  // Entered before the window opens, so the title must also be picked up from a state that is
  // already there.
  computer_->EnterState(computer::State::kIdle,
                        Variant::Object({{window::kTitle, "Computer audio"}}));
  Open();
  EXPECT_EQ(user_.TextOf("ComputerAudio"), L"Computer audio");

  dial_in_->Publish(dial_in::Property::kData, Variant::Object({{dial_in::kTabTitle, "Dial in"}}));
  EXPECT_EQ(user_.TextOf("PstnCallIn"), L"Dial in");
  // Data without a title clears the tab's text instead of keeping "Dial in".
  dial_in_->Publish(dial_in::Property::kData, Variant::Object());
  EXPECT_EQ(user_.TextOf("PstnCallIn"), L"");

  // Only the idle and the connected states name the tab.
  computer_->EnterState(computer::State::kConnected, Variant::Object({{window::kTitle, "On"}}));
  // A state that names no tab: its title "X" must not replace "On".
  computer_->EnterState(static_cast<computer::State>(2), Variant::Object({{window::kTitle, "X"}}));
  EXPECT_EQ(user_.TextOf("ComputerAudio"), L"On");
}

TEST_F(AudioSelectWindow, ComputerAudioTabShowsTheButtonThatTheModelDescribes) {
  Open();
  const auto button = user_.Find<IHVButton>("localAudioButton");
  const auto check = user_.Find<IHVCheckButton>("localAudioSettingButton");
  // Styles 0 and 2 are red and 1 is green, and the check box is hidden for 0 only. Style 1 comes
  // last, which leaves the box visible for the clicks below.
  for (const auto& [style, expected] :
       {std::pair{0, L"app-textButton-red"}, std::pair{2, L"app-textButton-red"},
        std::pair{1, L"app-textButton-green"}}) {
    computer_->Publish(computer::Property::kButton,
                       Variant::Object({{computer::kButtonTitle, "Join"},
                                        {computer::kButtonStyle, style},
                                        {computer::kCheckHidden, style == 0}}));
    EXPECT_EQ(button->GetStyle(), expected);
    EXPECT_EQ(check->IsHidden(), style == 0);
  }
  EXPECT_EQ(user_.TextOf("localAudioButton"), L"Join");

  computer_->Publish(computer::Property::kSettingText, "Keep my microphone off");
  // Starts unchecked, so the two clicks report true and then false.
  computer_->Publish(computer::Property::kSettingChecked, false);
  user_.Click(check);
  user_.Click(check);
  user_.Click(button);
  EXPECT_THAT(computer_->actions.Take(), ElementsAre(Sent(computer::Action::kSetting, true),
                                                     Sent(computer::Action::kSetting, false),
                                                     Sent(computer::Action::kConnect)));

  // Without a description, the button stands in the middle, for good.
  computer_->Publish(computer::Property::kDescription, "");
  computer_->Publish(computer::Property::kDescription, "Talk through the computer");
  EXPECT_EQ(user_.TextOf("descriptionText"), L"Talk through the computer");
  // The top margin stays 0 although a description has arrived in the meantime.
  EXPECT_EQ(button->GetMargin().top, 0);
}

TEST_F(AudioSelectWindow, DialInTabListsTheModelsAreasOnlyOnce) {
  // Builds what the model would publish for the tab, with the selected index counted from 0 in the
  // same list of areas.
  const auto data = [](std::initializer_list<Variant> areas, uint32_t selected) {
    return Variant::Object({{dial_in::kAreaList, Variant::Array(areas)},
                            {dial_in::kSelectIndex, selected},
                            {dial_in::kTitleMeetingCode, "Meeting ID"},
                            {dial_in::kMeetingCode, "100 200 300 #"}});
  };
  // The tab has to be the chosen one, since the list is clicked further down.
  OpenOnTab(1);
  dial_in_->Publish(dial_in::Property::kData, data({"United States", "Japan", "Germany"}, 1));
  const auto areas = user_.Find<IHVComboBox>("area_list");
  EXPECT_EQ(areas->GetItemCount(), 3);
  EXPECT_EQ(areas->GetCurSel(), 1);
  EXPECT_EQ(user_.TextOf("meeting_code"), L"100 200 300 #");
  EXPECT_EQ(user_.TextOf("title_id"), L"");

  // A second list replaces the first, so that an index means the same to view and model.
  dial_in_->Publish(dial_in::Property::kData, data({"Singapore", "Japan"}, 0));
  // Two, not the five that adding to the first list would give.
  EXPECT_EQ(areas->GetItemCount(), 2);
  EXPECT_EQ(areas->GetItemText(0), L"Singapore");
  EXPECT_EQ(areas->GetCurSel(), 0);

  dial_in_->Publish(dial_in::Property::kNumber, "+81 3 5550 4321");
  EXPECT_EQ(user_.TextOf("number_code"), L"+81 3 5550 4321");

  // Opens the list at index 0; Down moves to 1, "Japan", and Return confirms it.
  user_.Click(areas);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  // Just one action: the selections that the model published itself, 1 and then 0, are not sent
  // back to it as choices of the user.
  EXPECT_THAT(dial_in_->actions.Take(), ElementsAre(Sent(dial_in::Action::kChooseArea, 1u)));

  // A text is not a truth value, so the panel stays as it was; only the real false below hides it.
  dial_in_->Publish(dial_in::Property::kAreaPanelShown, "no");
  EXPECT_TRUE(user_.IsShown("AreaPanel"));
  dial_in_->Publish(dial_in::Property::kAreaPanelShown, false);
  EXPECT_FALSE(user_.IsShown("AreaPanel"));
}

}  // namespace
