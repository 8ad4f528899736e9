/*
 * Drives the client's models and app channels from outside, through a ModelProbe that sends
 * actions and records states and properties, or through a channel's Send. The fixture's manual
 * clock moves only when a test advances it, so the tests decide when the delay of kServerDelayMs
 * has passed. The launch URL parser is a plain function and is tested without the fixture.
 */
#include "contract/application.h"

#include <gmock/gmock.h>

#include "contract/channels.h"
#include "contract/guide.h"
#include "contract/loading.h"
#include "contract/scheme_launch.h"
#include "contract/window_drag.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/application/launch_url.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "framework/app_sdk.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace application = contract::application;
namespace launch = contract::scheme_launch;
namespace loading = contract::loading;
namespace log_channel = contract::log_channel;
using test::ModelProbe;
using test::Sent;
using testing::ElementsAre;

class DemoClientTest : public testing::Test {
 protected:
  test::DemoWorld world_;
  basalt::ManualClock clock_;
};

TEST_F(DemoClientTest, MainWindowFollowsTheAccountAfterTheSplash) {
  const auto window = ModelProbe::Attach(loading::kModelId);
  EXPECT_THAT(window->states.Take(), ElementsAre());
  clock_.Advance(kServerDelayMs);

  Account& account = World::Get<Account>();
  account.SignIn(Account::Identity::kPersonal);
  account.SetNickname("Ada");
  account.SignOut();
  // The first state comes with the end of the delay, the other two with signing in and out. The
  // new nickname changes the account but must send no state, as ElementsAre allows exactly these
  // three.
  EXPECT_THAT(window->states.Take(),
              ElementsAre(Sent(loading::State::kSignedOut), Sent(loading::State::kSignedIn),
                          Sent(loading::State::kSignedOut)));
}

TEST_F(DemoClientTest, ClosingTheMainWindowQuitsUnlessSomethingKeepsTheClientRunning) {
  const auto window = ModelProbe::Attach(loading::kModelId);
  // While this handle is held, a close request hides the window; once it is reset, the same
  // request finishes the client.
  auto meeting = World::Get<Client>().KeepRunning();
  window->SendAction(loading::Action::kCloseRequested);
  meeting.reset();
  window->SendAction(loading::Action::kCloseRequested);

  EXPECT_THAT(window->states.Take(),
              ElementsAre(Sent(loading::State::kHidden), Sent(loading::State::kFinished)));
  // The main window's page quits on "finished", before its window goes: the back end posts nothing.
}

TEST_F(DemoClientTest, LaunchUrlWaitsForTheFirstPage) {
  constexpr auto kRequest = application::Property::kSchemeRequest;
  const auto view = ModelProbe::Attach(application::kModelId, {kRequest});
  view->SendAction(
      application::Action::kParseSchemeUrl,
      Variant::Object({{application::kSchemeUrl, "orvane://page/inmeeting?meeting_code=123"}}));
  clock_.Advance(kServerDelayMs);
  // The delay has passed and still nothing is published: it is MarkStarted that releases the
  // request, not time.
  EXPECT_EQ(view->properties.Count(kRequest), 0);

  World::Get<Client>().MarkStarted();
  EXPECT_EQ(view->properties.Last(kRequest)[launch::kMeetingCode], "123");
}

// Every URL is answered; one without a code of its kind goes to the meeting page with none.
TEST(LaunchUrlTest, ReadsTheCodeOfEachKindAndAnswersEveryUrl) {
  // The answer must hold `value` under `key`; an empty value means that no code was accepted.
  // Escapes are decoded in names and values, so meeting%5Fcode=%34%32 gives 42, and %20 and +
  // become spaces. The scheme matches in any case but auth does not, a ? after # starts no query,
  // and a URL nested in r does not change the kind. A broken escape, as in 4%2, empties the whole
  // code rather than leaving 4.
  const struct {
    const char* url;
    const char* key;
    std::string value;
  } kCases[] = {
      {"orvane://page/inmeeting?a=1&meeting_code=42#x", launch::kMeetingCode, "42"},
      {"orvane://auth/sso?sso_auth_code=a-B_1", contract::guide::kSsoAuthCode, "a-B_1"},
      {"ORVANE://Auth/sso?sso_auth_code=a", launch::kMeetingCode, ""},
      {"Orvane://auth/sso#x?sso_auth_code=a", launch::kMeetingCode, ""},
      {"ORVANE://auth/sso?sso_auth_code=a", contract::guide::kSsoAuthCode, "a"},
      {"orvane://page/inmeeting?meeting_code=100%20200+300", launch::kMeetingCode, "100 200 300"},
      {"orvane://page/inmeeting?meeting%5Fcode=%34%32", launch::kMeetingCode, "42"},
      {"orvane://page/inmeeting?r=orvane://auth/sso&meeting_code=42", launch::kMeetingCode, "42"},
      {"orvane://page/inmeeting?r=orvane://auth/sso?sso_auth_code=a", launch::kMeetingCode, ""},
      {"orvane://auth/ssox?sso_auth_code=a", launch::kMeetingCode, ""},
      {"orvane://auth/sso?code=a", launch::kMeetingCode, ""},
      {"orvane://page/inmeeting?meeting_code=4%2", launch::kMeetingCode, ""},
      {"orvane://page/inmeeting?meeting_code=4%00", launch::kMeetingCode, ""},
      {"orvane://page/inmeeting?xmeeting_code=42&&", launch::kMeetingCode, ""},
      {"orvane://page/inmeeting?meeting_code=4 2\xFF", launch::kMeetingCode, ""},
      {"orvane://", launch::kMeetingCode, ""},
  };
  for (const auto& [url, key, value] : kCases) {
    const Variant request = ParseLaunchUrl(url);
    EXPECT_TRUE(request.GetBool(launch::kHandle)) << url;
    // Checked apart from the value, because a missing key could read as an empty string too.
    EXPECT_TRUE(request.Has(key)) << url;
    EXPECT_EQ(request.GetStr(key), value) << url;
    EXPECT_EQ(HasLaunchCode(request), !value.empty()) << url;
  }
}

TEST_F(DemoClientTest, SettingsChannelAnswersWithSavedPreferences) {
  World::Get<Preferences>().SetPersonal(Preferences::kCustomNickname, "Ada");
  world_.Restart();
  Variant answer;
  orvane::GetAppChannel(contract::Channel::kSettings)
      ->Send(contract::settings_channel::Code::kQueryNickname, {}, &answer);
  EXPECT_EQ(answer[contract::settings_channel::kCustomNickname], "Ada");
}

TEST_F(DemoClientTest, LogRecordIsOneLineOfTheFile) {
  orvane::GetAppChannel(contract::Channel::kLog)
      ->Send(contract::log_channel::Code::kRecord,
             Variant::Object({{log_channel::kLevel, 3},
                              {log_channel::kFunction, "A::B"},
                              {log_channel::kContent, "one\ntwo"}}));
  // The line break inside the content becomes a space, so that one record stays one line.
  EXPECT_THAT(world_.ReadLog(), testing::EndsWith("A::B: one two\n"));
}

TEST_F(DemoClientTest, CompanionIsMovedOntoItsHostsMonitor) {
  using namespace contract::window_drag;
  using enum RecordKey;
  Variant moves;
  framework::ChannelSubscriptions subscriptions;
  framework::IChannel* channel = orvane::GetAppChannel(contract::Channel::kWindowDrag);
  // Subscribed before the send, since `moves` is read right after it. The handler writes to
  // `moves` by reference, so `moves` is declared before the subscriptions and outlives them.
  subscriptions.Add(channel, Event::kMove, [&](const Variant& event) { moves = event; });

  const auto companion = Variant::Object({{kLeft, 1800}, {kTop, 50}, {kWidth, 100}, {kHeight, 80}});
  const auto host = Variant::Object(
      {{kIsHost, true}, {kMonitorLeft, 1920}, {kMonitorWidth, 1280}, {kMonitorHeight, 720}});
  channel->Send(Code::kWindows, Variant::Array({companion, host}));
  ASSERT_EQ(moves.size(), 1u);
  // 1920 + 1280 - 100 = 3100: the companion's right edge meets that of the host's monitor. Its top
  // of 50 fits the monitor's height and is kept.
  EXPECT_EQ(moves[0][MoveKey::kLeft], 3100);
  EXPECT_EQ(moves[0][MoveKey::kTop], 50);
}

}  // namespace
}  // namespace demo
