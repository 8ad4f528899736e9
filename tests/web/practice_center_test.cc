/*
 * Shows the practice center through page commands and checks how its web page takes part in
 * closing it. A callback lists the page's widgets, and the close button then either reports to the
 * page or really closes the window. The same window also takes a later address, and the window
 * query answers null before it opens and after it closes.
 */
#include "contract/practice_center.h"

#include "pages/controller_manager.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
namespace practice = contract::practice_center;
namespace command = contract::command;
namespace scheme = contract::page;
using framework::Variant;
using testing::Contains;

using PracticeCenter = test::WebTest;

// Widget "2" is forced in every list, and the entry that varies comes after it. That makes the
// last entry the one to watch: it alone changes between the two uses.
Variant Plugins(const char* widget, const char* force) {
  return Variant::Object(
      {{practice::kPageTitle, "Practice"},
       {practice::kWidgets,
        Variant::Array(
            {Variant::Object({{practice::kWidgetId, "2"}, {practice::kForce, "1"}}),
             Variant::Object({{practice::kWidgetId, widget}, {practice::kForce, force}})})}});
}

TEST_F(PracticeCenter, AMinimisedWindowComesBackWhenOpenedAgain) {
  ExpectTheMinimisedWindowBack(scheme::kPracticeCenter, "PracticeCenterWnd",
                               Variant::Object({{practice::kUrl, "https://p/"}}));
}

TEST_F(PracticeCenter, ThePageMayKeepTheCloseButtonToItself) {
  // Nothing has been shown yet, so the query must answer null and not create a window.
  EXPECT_TRUE(QueryPage(scheme::kPracticeCenter, contract::query::kWindow).IsNull());
  CallPage(scheme::kPracticeCenter, command::kShow,
           Variant::Object({{practice::kUrl, "https://p/"}, {practice::kTitle, "First"}}));
  EXPECT_THAT(TakeCalls(), Contains("navigate https://p/"));
  EXPECT_EQ(user_.TextOf("titleText"), L"First");
  EXPECT_TRUE(user_.IsShown("goBackBtn"));

  // Both entries are forced here. The click reports widget "1", the last of them, and leaves the
  // window open.
  CallBack(Callback::kPagePlugins, Plugins("1", "1"));
  EXPECT_EQ(user_.TextOf("titleText"), L"Practice");
  // Drops the earlier actions, so that the one read after the click was caused by it.
  browser_model()->actions.Take();
  user_.Click("PracticeCenterWnd/closebutton");
  EXPECT_TRUE(user_.IsShown("PracticeCenterWnd"));
  EXPECT_EQ(browser_model()->actions.Last(Action::kModuleAction),
            Variant::Object({{kModule, practice::kModule},
                             {kAction, practice::kCloseWidgetAction},
                             {kParam, Variant::Object({{practice::kWidgetId, "1"}})}}));

  const auto window_model = runtime_.Model(practice::kModelId);
  // This callback goes through the window's own model, not the browser's, and comes back there as
  // one action.
  window_model->SendCommand(practice::Property::kCallback,
                            Variant::Object({{kCallbackAction, Callback::kPracticeEvent}}));
  EXPECT_EQ(window_model->actions.Count(practice::Action::kPracticeEvent), 1);

  CallPage(scheme::kPracticeCenter, command::kShow,
           Variant::Object({{practice::kUrl, "https://p/2"}}));
  EXPECT_THAT(TakeCalls(), Contains("navigate https://p/2"));
  // The last entry is no longer forced, so the button closes the window, although widget "2"
  // before it still is.
  CallBack(Callback::kPagePlugins, Plugins("1", "0"));
  user_.Click("PracticeCenterWnd/closebutton");
  user_.WaitUntilGone("PracticeCenterWnd");
  EXPECT_TRUE(QueryPage(scheme::kPracticeCenter, contract::query::kWindow).IsNull());
}

}  // namespace
