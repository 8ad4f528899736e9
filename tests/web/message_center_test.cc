/*
 * Opens the message center through page commands and plays its web page's callbacks, then looks at
 * the messages, scripts and navigations that result. Its main window may have a second one, which
 * is reused for later links and whose lifetime is tied to the first. The entrance view is tested
 * apart from these windows, in a small host with its own model.
 */
#include "contract/message_center.h"

#include "pages/controller_manager.h"
#include "support/gui/test_window.h"
#include "ui/profile/message_center_entrance_view.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
namespace center = contract::message_center;
namespace entrance = contract::message_center_entrance;
namespace command = contract::command;
namespace scheme = contract::page;
using framework::Variant;
using testing::ElementsAre;

using MessageCenter = test::WebTest;

// Builds a link callback that differs just in destination and choice. Address, script and data
// stay fixed, so any difference in the outcome comes from those two strings.
Variant Destination(const char* destination, const char* choice) {
  return Variant::Object({{center::kUrl, "https://help/"},
                          {center::kScript, "done()"},
                          {center::kTarget, Variant::Object({{center::kDestination, destination}})},
                          {center::kData, Variant::Object({{"k", "v"}})},
                          {center::kChoice, choice}});
}

TEST_F(MessageCenter, LinksOpenInTheStandardWindowWithOrWithoutCookies) {
  // Showing the page must come first: it creates the browser model through which the callbacks are
  // sent.
  CallPage(scheme::kMessageCenter, command::kShow,
           Variant::Object({{center::kUrl, "https://m/"}, {center::kTitle, "Messages"}}));
  EXPECT_THAT(TakeCalls(), testing::Contains("navigate https://m/"));
  EXPECT_EQ(runtime_.Models(entrance::kReadingModelId).size(), 1u);
  const auto page = browser_model();
  // Destination "1" opens the standard window: choice "1" without cookies, choice "0" with them.
  // Destination "2" opens nothing there, even with choice "1".
  for (const auto& [destination, choice] :
       {std::pair{"1", "1"}, std::pair{"1", "0"}, std::pair{"2", "1"}}) {
    CallBack(Callback::kOpenDestination, Destination(destination, choice));
  }
  // The callback's data travels as the cookies parameter. When they are not wanted the key is left
  // out altogether, and not sent as an empty object.
  const auto open = [](bool cookies) {
    Variant params = Variant::Object({{contract::standard_webview::kUrl, "https://help/"}});
    if (cookies) params.Set(contract::standard_webview::kCookies, Variant::Object({{"k", "v"}}));
    return test::Sent(Action::kMessage,
                      Variant::Object({{center::kSchemeUrl, scheme::kStandardWebview},
                                       {center::kParams, params}}));
  };
  EXPECT_THAT(page->do_actions.Take(), ElementsAre(open(false), open(true)));
  // The script runs for all three links, including the one that opened no window.
  EXPECT_THAT(TakeCalls(), ElementsAre("run done()", "run done()", "run done()"));
}

TEST_F(MessageCenter, ASecondWindowIsReusedAndGoesWithTheFirst) {
  CallPage(scheme::kMessageCenter, command::kShow, Variant::Object({{center::kUrl, "https://m/"}}));
  CallBack(Callback::kOpenSubWindow, Variant::Object({{center::kUrl, "https://m/1"}}));
  const auto second_page = browser_model();
  runtime_.Model(kModelId);
  // Sent from the second window's own page: a link followed there asks for a second window too,
  // and must not lead to a third.
  second_page->SendCommand(
      Property::kCallback,
      Variant::Object({{kCallbackAction, Callback::kOpenSubWindow},
                       {kParam, Variant::Object({{center::kUrl, "https://m/2"}})}}));
  // Reading models belong to the main window; the second one adds none.
  EXPECT_EQ(runtime_.Models(entrance::kReadingModelId).size(), 1u);
  TakeCalls();
  // Counted before the next show command, so that an equal count afterwards proves that an
  // existing window took the new address.
  const size_t windows = runtime_.Models(kWindowModelId).size();
  CallPage(scheme::kMessageCenter, command::kShow,
           Variant::Object({{center::kUrl, "https://m/3"}}));
  EXPECT_EQ(runtime_.Models(kWindowModelId).size(), windows);
  EXPECT_THAT(TakeCalls(), testing::Contains("navigate https://m/3"));

  // The command closes the center while its second window is still open.
  CallPage(scheme::kMessageCenter, command::kClose);
  user_.WaitUntilGone("messageCenterWnd");
}

// Opened again from the personal center, a window that the user minimised comes back.
TEST_F(MessageCenter, AMinimisedWindowComesBackWhenOpenedAgain) {
  ExpectTheMinimisedWindowBack(scheme::kMessageCenter, "messageCenterWnd",
                               Variant::Object({{center::kUrl, "https://m/"}}));
}

TEST_F(MessageCenter, TheEntranceShowsItsDotAndReportsItsClick) {
  test::TestWindow host(R"(<window name="Host" size="300 100" layout="column"/>)");
  // The view gets its model directly and is then initialised inside the host, so no message center
  // window is needed.
  const ViewHolder<ProfileMessageCenterEntranceView> view =
      MakeView<ProfileMessageCenterEntranceView>(
          runtime_.GetViewModel(framework::Id(entrance::kModelId)));
  view->Init({}, host.get());
  const auto model = runtime_.Model(entrance::kModelId);
  // Both values are published in turn, because a dot that was merely hidden from the start would
  // pass the second check.
  model->Publish(entrance::Property::kRedDot, true);
  EXPECT_TRUE(user_.IsShown("redDot"));
  model->Publish(entrance::Property::kRedDot, false);
  EXPECT_FALSE(user_.IsShown("redDot"));
  user_.Click("MessageCenterBtn");
  EXPECT_EQ(model->actions.Count(entrance::Action::kOpen), 1);
}

}  // namespace
