// The statistics tab in a running meeting, whose figures follow what happens in it.

#include <gtest/gtest.h>

#include <string>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "demo/application/proxy_settings.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/network.h"
#include "hv/tabs.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "support/client/meeting_client.h"

namespace {

// Checks the statistics tab against a running meeting: its figures follow changes in the demo,
// long texts fit beside their neighbours, and its buttons open the network check and the chart.
// The constructor waits for the meeting and then opens the settings straight on this tab, so a
// test begins with the general page shown. Tests change state through client_ or World and read
// the outcome from the screen through user_. Refreshes and server answers take time on the manual
// clock, which is declared first so that the client is built under it.
class QualityJourney : public testing::Test {
 protected:
  QualityJourney() {
    user_.WaitUntilShown("micButton");
    CallPage(contract::page::kSetting, contract::command::kShow,
             framework::Variant::Object(
                 {{contract::setting::kSelectedTabId, contract::setting::Tab::kQuality}}));
    user_.WaitUntilShown("TabFrameQualityGeneral");
  }

  const demo::Member& me() const { return client_.meeting.roster.me(); }

  basalt::ManualClock clock_;
  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(QualityJourney, TheFiguresFollowTheMeeting) {
  user_.WaitUntilShown(test::Text(L"AES-256"));
  // The tab stays open while the quality drops, so the new figure has to arrive by a refresh and
  // not by a reopening.
  client_.meeting.roster.SetNetworkQuality(me().id, demo::NetworkQuality::kBad);
  user_.WaitUntilShown(test::Text(L"14%"));

  user_.Click("audioVideoTabBtn");
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  // The resolution has to be missing while the camera is off. Otherwise finding it after
  // SetCamera() would prove nothing.
  EXPECT_FALSE(user_.IsShown(test::Text(L"1280×720")));
  client_.meeting.roster.SetCamera(me().id, true);
  user_.WaitUntilShown(test::Text(L"1280×720"));
}

// A value that is cut keeps its distance from the name in the next column.
TEST_F(QualityJourney, ALongDeviceNameEndsBeforeTheNextName) {
  user_.Click("audioVideoTabBtn");
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  const auto microphone = user_.WaitUntilShown(test::Text(L"Built-in microphone"));
  const auto speaker = user_.WaitUntilShown(test::Text(L"Speaker"));
  // Measures from the right edge of the value to the left edge of the next name. A value ending at
  // 300 with the name at 304 just passes, and an overlap gives a negative number.
  EXPECT_GE(speaker->GetScreenRect().left - microphone->GetScreenRect().right, 4);
}

// Sets the proxy on the demo's object, without going through the proxy tab. Type, server and port
// together give the line "HTTP proxy.harborline.example:3128" that the tab shows.
void ApplyHttpProxy() {
  demo::World::Get<demo::ProxySettings>().Apply({.type = demo::ProxySettings::Type::kHttp,
                                                 .server = "proxy.harborline.example",
                                                 .port = 3128});
}

// The proxy in force takes the room that its row leaves it before the next name, and is read whole.
TEST_F(QualityJourney, TheProxyIsReadWholeBeforeTheNextName) {
  ApplyHttpProxy();
  const std::wstring text = L"HTTP proxy.harborline.example:3128";
  // Gives the open tab two seconds on the manual clock to take up the new proxy.
  user_.Advance(2000);
  user_.WaitUntilShown(test::Text(text));
  const auto proxy = user_.Find<IHVStatic>(test::Text(text));
  ASSERT_TRUE(proxy);
  const RECT box = proxy->GetScreenRect();
  // GetTextSize() is the width the text needs and the box is the width it has. A text of 200 in a
  // box of 180 would be cut and fail here.
  EXPECT_LE(proxy->GetTextSize().cx, box.right - box.left);
  const auto encryption = user_.WaitUntilShown(test::Text(L"Encryption"));
  EXPECT_GE(encryption->GetScreenRect().left - box.right, 4);
}

// The processors' count is read whole beside the card's name, not cut short.
TEST_F(QualityJourney, TheProcessorsCountIsNotCut) {
  SYSTEM_INFO system{};
  // Read from the system at run time, so the expected text fits whichever machine runs the test.
  // Windows counts the logical processors of the current processor group here.
  GetSystemInfo(&system);
  const std::string count = std::to_string(system.dwNumberOfProcessors);
  const std::wstring text = basalt::ToWide(demo::Text("IDS_DEMO_QUALITY_CPU_DESC", {count}));
  user_.WaitUntilShown(test::Text(text));
  const auto cpu = user_.Find<IHVStatic>(test::Text(text));
  ASSERT_TRUE(cpu);
  const RECT box = cpu->GetScreenRect();
  EXPECT_LE(cpu->GetTextSize().cx, box.right - box.left);
}

TEST_F(QualityJourney, TheVersionIsTheOneThatAboutShows) {
  // Read before the click, because the About tab then takes this tab's place. The static holds the
  // bare number, to which About adds "Version ".
  const std::wstring version = user_.TextOf("versionStatic");
  user_.Click("TabButtonAboutUs");
  user_.WaitUntilShown("AboutUsFrame/Version");
  EXPECT_EQ(user_.TextOf("AboutUsFrame/Version"), L"Version " + version);
}

TEST_F(QualityJourney, TheCheckButtonOpensTheNetworkCheck) {
  user_.Click("detectNetworkButton");
  user_.WaitUntilShown("DetectNetworkWindow");
}

// The chart window is modal: it runs while the test goes on.
TEST_F(QualityJourney, ACardOpensItsChart) {
  user_.Click("openChartButton");
  user_.WaitUntilShown("loadingFrame");
  // The bars come with the server's answer, so the loading frame stays until this delay has
  // passed.
  user_.Advance(demo::kServerDelayMs);
  user_.WaitUntilShown("bar30");
  EXPECT_FALSE(user_.IsShown("loadingFrame"));
  user_.WaitUntilShown(test::Text(L"Latency (ms)"));
  const auto chart = user_.Find<IHVTabControl>("QualityChartWindow/qualityTabCtrl");
  const HWND chart_window = chart->GetHwnd();
  const HWND settings = user_.Find("SettingMainWnd")->GetHwnd();
  // GW_OWNER gives the owner and not a parent. Windows keeps an owned window above its owner, so
  // the chart cannot slip behind the settings.
  EXPECT_EQ(GetWindow(chart_window, GW_OWNER), settings);
  // The arrow key goes to whatever has the focus, so the tabs need it before VK_RIGHT can move
  // from latency to packet loss.
  chart->SetFocus();
  user_.Press(VK_RIGHT);
  user_.WaitUntilShown(test::Text(L"Packet loss (%)"));
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("QualityChartWindow");
}

TEST_F(QualityJourney, TheChartTellsWhenItCannotLoad) {
  // Taken down before the click, so the chart's request already meets a dead network. The error
  // appears after the same delay as an answer would.
  demo::World::Get<demo::Network>().up.Set(false);
  user_.Click("openChartButton");
  user_.Advance(demo::kServerDelayMs);
  user_.WaitUntilShown("loadErrorView");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("QualityChartWindow");
}

using QualityGallery = QualityJourney;

TEST_F(QualityGallery, Pages) {
  ApplyHttpProxy();
  // Camera and microphone are switched on so that the audio and video page has running media to
  // give figures for.
  client_.meeting.roster.SetCamera(me().id, true);
  client_.meeting.roster.SetMic(me().id, true);
  user_.Advance(2000);
  user_.Shoot("setting_quality_general");
  user_.Click("audioVideoTabBtn");
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  user_.Shoot("setting_quality_audio_video");
}

TEST_F(QualityGallery, Chart) {
  user_.Click("openChartButton");
  user_.WaitUntilShown("loadingFrame");
  user_.Shoot("quality_chart_loading");
  user_.Advance(demo::kServerDelayMs);
  user_.WaitUntilShown("bar30");
  user_.Advance(1000);
  user_.Shoot("quality_chart");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("QualityChartWindow");
  // The first chart window has been closed by now, so the next click opens a new one, which has to
  // load again and fails.
  demo::World::Get<demo::Network>().up.Set(false);
  user_.Click("openChartButton");
  user_.Advance(demo::kServerDelayMs);
  user_.WaitUntilShown("loadErrorView");
  user_.Shoot("quality_chart_error");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("QualityChartWindow");
}

}  // namespace
