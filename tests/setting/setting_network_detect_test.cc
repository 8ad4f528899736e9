// The network check: the settings tab and the window, on recording models.

#include "contract/setting_network_detect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/network_detector.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/image.h"
#include "hv/panels.h"
#include "pages/controller_manager.h"
#include "setting_tab_fixture.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/setting/network_detect/network_detect_view.h"
#include "uikit/element/element_helpers.h"

namespace {

namespace window = contract::setting;
namespace tab = contract::setting_network_detect;
namespace detector = contract::network_detector;
using framework::Variant;
using network_detect::CutDescription;
using network_detect::DescRun;
using test::Sent;
using testing::ElementsAre;

// Builds a verdict with one row for each pair of name and colour. A null colour leaves the key out
// altogether, so a test can see what a row does without one. The value text is "32 ms" throughout,
// since the tests look at colours and at the number of rows.
Variant Result(int result, std::vector<std::pair<const char*, const char*>> items) {
  auto rows = Variant::Array();
  for (const auto& [name, color] : items) {
    auto row = Variant::Object({{tab::kItemText, name}, {tab::kResultText, "32 ms"}});
    if (color) row.Set(tab::kResultTextColor, color);
    rows.Append(std::move(row));
  }
  return Variant::Object({{tab::kResult, result},
                          {tab::kResultTitle, "Your network is good"},
                          {tab::kRedetectText, "Check again"},
                          {tab::kItems, rows}});
}

// Opens the network tab before each test, on the runtime_ and user_ of its base class. The ready
// texts are published from the creation hook, so the start button has its title by the time a test
// reads it.
class NetworkDetectTab : public test::SettingTabTest {
 protected:
  NetworkDetectTab() {
    OpenTab(window::Tab::kNetworkDetect, tab::kModelId, "TabFrameNetworkDetect",
            [](test::RecordingViewModel& model) {
              model.Publish(tab::Property::kReadyTexts,
                            Variant::Object({{tab::kTitle, "Check your network"},
                                             {tab::kButtonText, "Start check"}}));
            });
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(tab::kModelId); }
  int RowCount() {
    // Found while its panel is hidden too.
    return static_cast<int>(
        FindChildStackPanel(user_.Find("TabFrameNetworkDetect"), L"NetworkDetectResultDetailPanel")
            ->GetChildren()
            .size());
  }
};

TEST_F(NetworkDetectTab, StartsACheckAndShowsItsVerdict) {
  EXPECT_EQ(user_.TextOf("DetectAction"), L"Start check");
  user_.Click("DetectAction");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(tab::Action::kStart)));
  const auto start = user_.Find<IHVButton>("DetectAction");
  // The view does all this on the click itself, before the model has answered: the button is
  // disabled, so that it can't start a second check, and its title gives way to the waiting frame.
  EXPECT_FALSE(start->IsEnabled());
  EXPECT_EQ(start->GetText(), L"");
  EXPECT_TRUE(user_.IsShown("DetectAction/WaitingFrame"));

  Tab()->Publish(tab::Property::kResult,
                 Result(0, {{"Latency", "#FF0000"}, {"Packet loss", nullptr}}));
  user_.WaitUntilShown("NetworkDetectResultPanel");
  // The start panel and the result panel take turns; the verdict hides the one as it shows the
  // other.
  EXPECT_FALSE(user_.IsShown("NetworkDetectPanel"));
  EXPECT_EQ(user_.TextOf("DetectResultTitle"), L"Your network is good");
  const auto rows = user_.Find<IHVStackPanel>("NetworkDetectResultDetailPanel")->GetChildren();
  ASSERT_EQ(rows.size(), 2U);
  // The colour gets full opacity in its top byte, followed by red, green and blue: "#FF0000"
  // becomes 0xFFFF0000.
  EXPECT_EQ(FindChildStatic(rows[0], L"ResultText")->GetTextColor(), 0xFFFF0000);
  // This row was sent without a colour and falls back to opaque black.
  EXPECT_EQ(FindChildStatic(rows[1], L"ResultText")->GetTextColor(), 0xFF000000);
}

// A verdict of 0 is the pass. 1 and -1 stand for the rest: a failure and a value below the range
// both give the fail icon.
TEST_F(NetworkDetectTab, OnlyAPassGivesTheSuccessIcon) {
  for (const auto& [result, icon] : std::vector<std::pair<int, const wchar_t*>>{
           {0, L"icon_success.png"}, {1, L"icon_fail.png"}, {-1, L"icon_fail.png"}}) {
    // No rows are sent, so the icon must follow from the verdict alone.
    Tab()->Publish(tab::Property::kResult, Result(result, {}));
    user_.RunUntilIdle();
    EXPECT_THAT(user_.Find<IHVImage>("DetectResultIcon")->GetImagePath(), testing::EndsWith(icon))
        << result;
  }
}

// A result that follows another without a check again replaces its rows.
TEST_F(NetworkDetectTab, AResultReplacesTheRowsOfTheLast) {
  Tab()->Publish(tab::Property::kResult, Result(0, {{"Latency", "#0FA958"}, {"Loss", nullptr}}));
  user_.RunUntilIdle();
  Tab()->Publish(tab::Property::kResult, Result(1, {{"Latency", "#FF801A"}}));
  user_.RunUntilIdle();
  // Two rows followed by one would make three if the second result were added to the first. One
  // row shows that the panel is emptied before it is filled.
  EXPECT_EQ(RowCount(), 1);

  user_.Click("RedetectButton");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(tab::Action::kStart)));
  // The old rows are gone and the start panel is back at once, without waiting for the model. The
  // action is the same kStart that the first check sends.
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(user_.IsShown("NetworkDetectPanel"));
  EXPECT_FALSE(user_.IsShown("NetworkDetectResultPanel"));
}

TEST_F(NetworkDetectTab, OpenedToStartACheckStartsOne) {
  // Shown again, on the tab that exists now.
  CallPage(contract::page::kSetting, contract::command::kShow,
           Variant::Object({{window::kSelectedTabId, window::Tab::kNetworkDetect},
                            {tab::kStartDetect, false}}));
  // With kStartDetect false the call merely selects the tab and must send nothing. It runs before
  // the true case, so an action left over from here can't be taken for the one expected there.
  EXPECT_TRUE(Tab()->actions.Take().empty());
  CallPage(contract::page::kSetting, contract::command::kShow,
           Variant::Object(
               {{window::kSelectedTabId, window::Tab::kNetworkDetect}, {tab::kStartDetect, true}}));
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(tab::Action::kStart)));
  // The start button is in the same state as after a click, so a check started by the caller can't
  // be started again with it.
  EXPECT_FALSE(user_.Find<IHVButton>("DetectAction")->IsEnabled());
}

// Both ends are indexes from zero and the stop is included: 2 to 3 in "abcdef" marks "cd". A cut
// gives three runs, the last of which may be empty, as for 4 to 5. A stop past the end, such as
// 99, is cut to the text. The text stays one plain run when the start is 0, when it is at the end,
// here 6, or when the stop lies before it.
TEST(NetworkDetectDescription, IsCutAroundItsHighlight) {
  const std::wstring text = L"abcdef";
  const struct {
    int start;
    int stop;
    // The pieces in order, with true for the highlighted one. They are compared as a whole, so the
    // empty last run counts as well.
    std::vector<DescRun> runs;
  } kCases[] = {
      {2, 3, {{L"ab", false}, {L"cd", true}, {L"ef", false}}},
      {0, 3, {{L"abcdef", false}}},
      {4, 2, {{L"abcdef", false}}},
      {4, 5, {{L"abcd", false}, {L"ef", true}, {L"", false}}},
      {4, 99, {{L"abcd", false}, {L"ef", true}, {L"", false}}},
      {6, 7, {{L"abcdef", false}}},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(CutDescription(text, test.start, test.stop), test.runs)
        << test.start << ".." << test.stop;
  }
}

class NetworkDetectWindow : public testing::Test {
 protected:
  // The same preparation as for the settings window: clear the shared manager, register the
  // routes, show the page. Waiting for the window here lets the tests publish to it at once.
  NetworkDetectWindow() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    CallPage(contract::page::kNetworkDetector, contract::command::kShow);
    user_.WaitUntilShown("DetectNetworkWindow");
  }
  // Closes the window while the runtime and the driver still exist, because members are destroyed
  // after this body.
  ~NetworkDetectWindow() override {
    CallPage(contract::page::kNetworkDetector, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Publishes a complete state in which the three button flags and the title of the detect button
  // vary. The rest is fixed, so a difference between two calls comes from these arguments.
  void ShowState(bool quit, bool detect, bool close, const char* detect_title = "Start check") {
    // The highlight from 19 to 25 covers "Latency": "Items in question: " takes the indexes 0 to
    // 18, and the seven letters after it end at 25, which is included. The full stop stays plain.
    Model()->Publish(detector::Property::kUiData,
                     Variant::Object({{detector::kIconType, detector::IconType::kSuccess},
                                      {detector::kTitle, "Your network is good"},
                                      {detector::kDescVisible, true},
                                      {detector::kDesc, "Items in question: Latency."},
                                      {detector::kDescHighlightStart, 19},
                                      {detector::kDescHighlightStop, 25},
                                      {detector::kCopyVisible, true},
                                      {detector::kCopyTitle, "Copy result"},
                                      {detector::kQuitVisible, quit},
                                      {detector::kQuitTitle, "Stop"},
                                      {detector::kDetectVisible, detect},
                                      {detector::kDetectTitle, detect_title},
                                      {detector::kCloseVisible, close},
                                      {detector::kCloseTitle, "Close"}}));
    user_.RunUntilIdle();
  }
  test::RecordingRuntime::ModelPtr Model() { return runtime_.Model(detector::kModelId); }

  test::RecordingAppRuntime runtime_;
  test::Driver user_;
};

TEST_F(NetworkDetectWindow, ListsTheButtonsThatTheModelAsksFor) {
  ShowState(/*quit=*/true, /*detect=*/false, /*close=*/false);
  EXPECT_TRUE(user_.IsShown("quit_button"));
  EXPECT_FALSE(user_.IsShown("detect_button"));
  // Clicked now, because the next state takes this button away. The action stays in the record
  // until the check below.
  user_.Click("quit_button");

  ShowState(/*quit=*/false, /*detect=*/true, /*close=*/true);
  EXPECT_FALSE(user_.IsShown("quit_button"));
  user_.Click("detect_button");
  user_.Click("close_button");
  user_.Click("copyResultButton");
  // Nothing was taken from the record in between, so the quit from the first state comes ahead of
  // the three clicks in the second.
  EXPECT_THAT(Model()->actions.Take(),
              ElementsAre(Sent(detector::Action::kQuit), Sent(detector::Action::kDetect),
                          Sent(detector::Action::kClose), Sent(detector::Action::kCopy)));

  // The same buttons keep their titles.
  ShowState(/*quit=*/false, /*detect=*/true, /*close=*/true, "Check again");
  // The state just sent says "Check again", but the same two buttons were already there, so they
  // are kept as they are and the new title is not applied.
  EXPECT_EQ(user_.TextOf("detect_button"), L"Start check");
  EXPECT_EQ(user_.TextOf("detectStatusStatic"), L"Your network is good");
  EXPECT_THAT(user_.Find<IHVImage>("detectStatusImage")->GetImagePath(),
              testing::EndsWith(L"network\\success.png"));
}

TEST_F(NetworkDetectWindow, AnIconTypeWithoutAnIconClearsTheImage) {
  // Puts the success image in place first, so that the empty path below is the result of an update
  // and not the state the window began with.
  ShowState(/*quit=*/false, /*detect=*/true, /*close=*/true);
  for (const int icon_type : {3, -1}) {
    // The icon type is the only key here. Neither 3 nor -1 has an image, and the one shown before
    // must not stay.
    Model()->Publish(detector::Property::kUiData,
                     Variant::Object({{detector::kIconType, icon_type}}));
    user_.RunUntilIdle();
    EXPECT_EQ(user_.Find<IHVImage>("detectStatusImage")->GetImagePath(), L"") << icon_type;
  }
}

TEST_F(NetworkDetectWindow, ReplacesTheResultLinesAsAWhole) {
  // A line with a value, in the unfolded state. foldable decides whether it offers a fold button,
  // and the detail line in the list below is built by hand because it carries neither a value nor
  // a fold flag.
  const auto line = [](const char* title, bool foldable) {
    return Variant::Object({{detector::kTitle, title},
                            {detector::kDesc, "32 ms"},
                            {detector::kDescColor, "#0FA958"},
                            {detector::kFoldVisible, foldable},
                            {detector::kIsFold, false}});
  };
  Model()->Publish(detector::Property::kResultList,
                   Variant::Array({line("Latency", false), line("Meeting server", true),
                                   Variant::Object({{detector::kIsDetail, true},
                                                    {detector::kTitle, "Nearest: 32 ms"}})}));
  user_.RunUntilIdle();
  // The detail line counts as a child of its own, so two lines and one detail make three.
  EXPECT_EQ(user_.Find<IHVStackPanel>("detectResultDetailPanel")->GetChildren().size(), 3U);
  EXPECT_EQ(user_.TextOf("detectResultItemValue"), L"32 ms");
  // "Meeting server" is the one line sent as foldable, so its button is the one to click. The
  // action carries no data.
  user_.Click("foldButton");
  EXPECT_THAT(Model()->actions.Take(), ElementsAre(Sent(detector::Action::kFold)));

  // An empty list is a valid value and removes the three lines; it must not be taken for "no
  // change".
  Model()->Publish(detector::Property::kResultList, Variant::Array());
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.Find<IHVStackPanel>("detectResultDetailPanel")->GetChildren().empty());
}

TEST_F(NetworkDetectWindow, PutsWhatTheModelSaysOnTheClipboard) {
  // The text goes to the clipboard as soon as the property arrives, with no button pressed and no
  // wait in between. Its line break is kept as it is.
  Model()->Publish(detector::Property::kCopyContent, "Network check\r\nLatency: 32 ms");
  EXPECT_EQ(test::ClipboardText(), L"Network check\r\nLatency: 32 ms");
}

}  // namespace
