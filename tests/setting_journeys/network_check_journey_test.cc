// The network check in the running client: from the settings, and from the meeting's status bar.

#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "demo/meeting/network_check.h"
#include "hv/button.h"
#include "pages/controller_manager.h"
#include "support/client/meeting_client.h"

namespace {

// Runs the network check through the client's windows, from the settings tab and from the
// meeting's status bar, and photographs both. The fixture waits for the meeting's toolbar before a
// test acts. After that the check moves on only as a test advances the manual clock, by one step
// for each item. The verdict is steered through the network quality of the user's own roster
// entry, so a test sets it before the check that should show it.
constexpr int kWholeCheckMs = demo::NetworkCheck::kStepMs * demo::kCheckItemCount;

class NetworkCheckJourney : public testing::Test {
 protected:
  NetworkCheckJourney() { user_.WaitUntilShown("micButton"); }

  void OpenTab() {
    CallPage(contract::page::kSetting, contract::command::kShow,
             framework::Variant::Object(
                 {{contract::setting::kSelectedTabId, contract::setting::Tab::kNetworkDetect}}));
    user_.WaitUntilShown("TabFrameNetworkDetect");
  }

  // Declared before client_, so the client is built under the manual clock and destroyed before
  // it. user_ refers into client_ and has to follow it.
  basalt::ManualClock clock_;
  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(NetworkCheckJourney, TheTabChecksAndChecksAgain) {
  OpenTab();
  user_.Click(test::Text(L"Start check"));
  user_.Advance(demo::NetworkCheck::kStepMs);
  user_.WaitUntilShown(test::Text(L"Meeting server (2 of 5)"));
  // One step of the check has already passed, so a whole check's time runs past its end by one
  // step.
  user_.Advance(kWholeCheckMs);
  user_.WaitUntilShown(test::Text(L"Your network is good"));
  user_.WaitUntilShown(test::Text(L"28 ms"));

  // The quality changes between the two runs, so 140 ms in place of 28 ms can only come from a new
  // measurement.
  client_.meeting.roster.SetNetworkQuality(client_.meeting.roster.me().id,
                                           demo::NetworkQuality::kNormal);
  user_.Click("RedetectButton");
  user_.Advance(kWholeCheckMs);
  user_.WaitUntilShown(test::Text(L"Your network is unsteady"));
  user_.WaitUntilShown(test::Text(L"140 ms"));
}

TEST_F(NetworkCheckJourney, TheStatusBarOpensTheWindow) {
  user_.Hover("networkQualityIcon");
  user_.Click("networkQualityStateCheck");
  user_.WaitUntilShown("DetectNetworkWindow");
  user_.WaitUntilShown("quit_button");
  user_.Advance(kWholeCheckMs);
  user_.Click("close_button");
  user_.WaitUntilGone("DetectNetworkWindow");
}

using NetworkCheckGallery = NetworkCheckJourney;

TEST_F(NetworkCheckGallery, Tab) {
  client_.meeting.roster.SetNetworkQuality(client_.meeting.roster.me().id,
                                           demo::NetworkQuality::kNormal);
  OpenTab();
  user_.Shoot("setting_network_ready");
  user_.Click("DetectAction");
  user_.Shoot("setting_network_checking");
  user_.Advance(kWholeCheckMs);
  user_.WaitUntilShown("NetworkDetectResultPanel");
  user_.Shoot("setting_network_result");
}

TEST_F(NetworkCheckGallery, Window) {
  client_.meeting.roster.SetNetworkQuality(client_.meeting.roster.me().id,
                                           demo::NetworkQuality::kNormal);
  CallPage(contract::page::kNetworkDetector, contract::command::kShow);
  user_.WaitUntilShown("DetectNetworkWindow");
  // Two steps of the five leave the check midway for the picture. The full advance further down
  // then carries it past its end.
  user_.Advance(demo::NetworkCheck::kStepMs * 2);
  user_.Shoot("network_detect_running");
  user_.Advance(kWholeCheckMs);
  user_.WaitUntilShown("copyResultButton");
  user_.Click("foldButton");
  user_.Shoot("network_detect_result");
}

}  // namespace
