// The demo's network check, and the models of its settings tab and its window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/network_detector.h"
#include "contract/setting_network_detect.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/meeting/network.h"
#include "demo/meeting/network_check.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace tab = contract::setting_network_detect;
namespace detector = contract::network_detector;
using test::ModelProbe;

// Tests the network check at three levels: the functions that judge measures, the check that runs
// on a clock, and the two models that show it. ModelProbe stands where a view would, sending
// actions and keeping the properties that the model sends back. The tab's model and the window's
// model work on the one NetworkCheck that World holds, so a check started or stopped in one place
// is seen in the other. Its steps pass only when a test advances the manual clock.
TEST(NetworkCheckVerdict, FollowsTheNetworkAndTheUsersQuality) {
  const struct {
    bool up;
    NetworkQuality quality;
    CheckVerdict verdict;
    // Judged apart from the whole: at normal quality the overall verdict is a warning while
    // latency still passes, so the warning has to come from another item.
    CheckVerdict latency;
  } kCases[] = {
      {true, NetworkQuality::kGreat, CheckVerdict::kPassed, CheckVerdict::kPassed},
      {true, NetworkQuality::kNormal, CheckVerdict::kWarning, CheckVerdict::kPassed},
      {true, NetworkQuality::kBad, CheckVerdict::kFailed, CheckVerdict::kFailed},
      {true, NetworkQuality::kDisconnected, CheckVerdict::kFailed, CheckVerdict::kFailed},
      {false, NetworkQuality::kGreat, CheckVerdict::kFailed, CheckVerdict::kFailed},
  };
  for (const auto& test : kCases) {
    const NetworkMeasures measures = MeasureNetwork(test.up, test.quality);
    EXPECT_EQ(JudgeItems(measures, kCheckItemCount), test.verdict)
        << test.up << static_cast<int>(test.quality);
    EXPECT_EQ(JudgeItem(CheckItem::kLatency, measures), test.latency);
  }
  // Only the items tested so far count.
  EXPECT_EQ(JudgeItems(MeasureNetwork(true, NetworkQuality::kNormal), 3), CheckVerdict::kPassed);
}

class NetworkCheckModels : public testing::Test {
 protected:
  // Advances one step per item, which finishes a check that has just started. Called midway, it
  // runs past the end.
  void RunCheck() { clock_.Advance(NetworkCheck::kStepMs * kCheckItemCount); }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  // Fetched from World, so it has to be declared after world_, which sets that World up.
  NetworkCheck& check_ = World::Get<NetworkCheck>();
};

TEST_F(NetworkCheckModels, TheTabShowsTheStepsAndThenTheVerdict) {
  // With the network down the items fail whatever the user's quality is, and the first one reads
  // "Not connected".
  World::Get<Network>().up.Set(false);
  const auto view = ModelProbe::Attach(
      tab::kModelId,
      {tab::Property::kReadyTexts, tab::Property::kCheckingTexts, tab::Property::kResult});
  view->SendAction(tab::Action::kStart);
  EXPECT_TRUE(check_.running());
  clock_.Advance(NetworkCheck::kStepMs);
  // The text names the item now being tested, one beyond those already done: tested() is 1, so it
  // says "(2 of 5)".
  EXPECT_EQ(check_.tested(), 1);
  EXPECT_THAT(view->properties.Last(tab::Property::kCheckingTexts).GetStr(tab::kDesc),
              testing::HasSubstr("(2 of 5)"));

  RunCheck();
  const framework::Variant result = view->properties.Last(tab::Property::kResult);
  EXPECT_EQ(result.GetInt32(tab::kResult, -1), static_cast<int>(CheckVerdict::kFailed));
  // Stops the test on a wrong count, because the lines below index the first item.
  ASSERT_EQ(result[tab::kItems].AsArray().size(), static_cast<size_t>(kCheckItemCount));
  EXPECT_EQ(result[tab::kItems][0].GetStr(tab::kResultText), "Not connected");
  EXPECT_EQ(result[tab::kItems][0].GetStr(tab::kResultTextColor), "#FF3C33");
}

// A check that the window stops ends the tab's wait with a result that offers another.
TEST_F(NetworkCheckModels, TheTabHearsOfACheckStoppedElsewhere) {
  const auto tab_view = ModelProbe::Attach(tab::kModelId, {tab::Property::kResult});
  // Started and stopped on the shared check and not by an action of the tab, so the tab's model
  // can learn of it only by following the check.
  check_.Start();
  check_.Quit();
  const framework::Variant result = tab_view->properties.Last(tab::Property::kResult);
  EXPECT_NE(result.GetInt32(tab::kResult), 0);
  EXPECT_TRUE(result[tab::kItems].AsArray().empty());
  EXPECT_EQ(result.GetStr(tab::kRedetectText), "Check again");
}

TEST_F(NetworkCheckModels, TheWindowStartsACheckThatCanBeStoppedAndCopied) {
  const auto window = ModelProbe::Attach(
      detector::kModelId, {detector::Property::kUiData, detector::Property::kResultList,
                           detector::Property::kCopyContent});
  // No action has been sent yet: attaching the window's model is enough to start a check, whereas
  // the tab waits for kStart.
  EXPECT_TRUE(check_.running());
  auto state = window->properties.Last(detector::Property::kUiData);
  EXPECT_TRUE(state.GetBool(detector::kQuitVisible));
  EXPECT_FALSE(state.GetBool(detector::kDetectVisible));
  // Quitting returns the check to idle, so the kDetect below begins again at the first item and
  // RunCheck() covers it whole.
  window->SendAction(detector::Action::kQuit);
  EXPECT_EQ(check_.phase(), NetworkCheck::Phase::kIdle);

  window->SendAction(detector::Action::kDetect);
  RunCheck();
  state = window->properties.Last(detector::Property::kUiData);
  EXPECT_EQ(state.GetInt32(detector::kIconType), static_cast<int>(detector::IconType::kSuccess));
  EXPECT_TRUE(state.GetBool(detector::kDescVisible));
  // With nothing in question the field is left out and not set to 0, since 0 would be a valid
  // position at the start of the text.
  EXPECT_FALSE(state.Has(detector::kDescHighlightStart));
  // The server's line unfolds its sites.
  EXPECT_EQ(window->properties.Last(detector::Property::kResultList).AsArray().size(), 5U);
  // The list has 5 lines while folded, one per item, and 7 once the two sites under the server's
  // line are shown.
  window->SendAction(detector::Action::kFold);
  EXPECT_EQ(window->properties.Last(detector::Property::kResultList).AsArray().size(), 7U);

  window->SendAction(detector::Action::kCopy);
  EXPECT_THAT(window->properties.Last(detector::Property::kCopyContent).AsStr(),
              testing::HasSubstr("Latency: 28 ms"));
}

// The items in question stand out, counted in UTF-16 units as the window cuts them.
TEST_F(NetworkCheckModels, TheWindowHighlightsTheItemsInQuestion) {
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  // The quality belongs to the user's entry in the roster, so the order is to sign in, join and
  // only then set it.
  World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode, .connects_audio = false});
  Meeting& meeting = World::Get<Meeting>();
  meeting.roster.SetNetworkQuality(meeting.roster.me().id, NetworkQuality::kNormal);
  const auto window = ModelProbe::Attach(
      detector::kModelId, {detector::Property::kUiData, detector::Property::kResultList,
                           detector::Property::kCopyContent});
  RunCheck();
  const auto state = window->properties.Last(detector::Property::kUiData);
  EXPECT_EQ(state.GetInt32(detector::kIconType), static_cast<int>(detector::IconType::kAbnormal));
  const std::wstring desc = state.GetWStr(detector::kDesc);
  const int start = state.GetInt32(detector::kDescHighlightStart);
  const int stop = state.GetInt32(detector::kDescHighlightStop);
  // The stop is the last highlighted unit and not the one after it, hence the + 1. "Packet loss"
  // has 11 units, so a start of 10 would go with a stop of 20, and 20 - 10 + 1 gives 11.
  EXPECT_EQ(desc.substr(start, stop - start + 1), L"Packet loss");
}

}  // namespace
}  // namespace demo
