/*
 * Shows pages on a host, then moves between them with the Back button, page commands and router
 * events, and checks which page is on top and what the reset page's model was told. A page is
 * pushed onto a named bar, so showing, popping and closing act on that bar's stack. Clicks on
 * Beneath check that the bar no longer covers the host's own content.
 */
#include "contract/channels.h"
#include "contract/password_reset.h"
#include "contract/router.h"
#include "pages/controller_manager.h"
#include "support/gui/test_window.h"
#include "support/navigation/page_test.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
namespace router = contract::router;
using router::NavigationFlag;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NavigationBarTest : public PageTest {
 protected:
  auto ResetModel() { return app_.Model(contract::password_reset::kModelId); }

  // The event names the bar and a view context, so one helper can speak for the host or for a
  // single page.
  void Move(int64_t context, NavigationFlag flag) {
    app_.Channel(contract::Channel::kRouter)
        .Emit(router::Event::kNavigation, Variant::Object({{router::kContext, context},
                                                           {router::kNavigationBar, kBar},
                                                           {router::kNavigationFlag, flag}}));
  }

  int64_t ResetContext() { return ResetModel()->context().GetInt64(contract::kViewContext); }
};

TEST_F(NavigationBarTest, BackPopsOnePageAtATimeAndThenUncoversTheHost) {
  EXPECT_FALSE(user_.IsShown("Back"));
  Show(page::kPasswordLogin);
  Show(page::kResetPassword);
  // The login page is still in place under the reset page, and an empty answer would mean that
  // nothing covers it.
  EXPECT_NE(user_.ObstacleTo("RemberPassword"), "");

  user_.Click("Back");
  EXPECT_FALSE(user_.IsShown("ResetPasswordWnd"));
  user_.Click("RemberPassword");
  user_.Click("Back");
  user_.Click("Beneath");

  // Both pages have been popped by now, so this close has nothing to act on and has to end in the
  // log.
  host_->Call(page::kResetPassword, command::kClose);
  EXPECT_THAT(app_.TakeLog(), Contains(HasSubstr("view_container_ is empty")));
}

TEST_F(NavigationBarTest, TabStaysOnTheTopPage) {
  Show(page::kPasswordLogin);
  Show(page::kResetPassword);
  // Three presses go round the reset page and back to its password field. The path tells that
  // field from the one of the same name on the login page beneath.
  for (const char* stop : {"DisplayPasswordBtn", "Back", "ResetPasswordWnd/PasswordInputEdit"}) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(HasFocus(stop)) << stop;
  }
}

TEST_F(NavigationBarTest, AModelHearsOfAShowOnlyWhenItsPageWasPushed) {
  CallPage(page::kResetPassword, command::kShow,
           Variant::Object({{contract::param::kNavigationBar, "other"}}));
  EXPECT_THAT(ResetModel()->shown, IsEmpty());
  EXPECT_THAT(app_.TakeLog(), Contains(HasSubstr("not in the map nav=other")));

  Show(page::kResetPassword);
  host_->Call(page::kResetPassword, command::kClose);
  // Had the show for the unknown bar reached the model, there would be another true at the front.
  EXPECT_THAT(ResetModel()->shown, ElementsAre(true, false));
}

TEST_F(NavigationBarTest, TheRouterPopsOnePageOrAll) {
  for (int i = 0; i < 3; ++i) Show(page::kPasswordLogin);
  Move(host_->view_context(), NavigationFlag::kPop);
  // Each show pushed a page of its own, so one pop still leaves a login page in view.
  EXPECT_TRUE(user_.IsShown("AccountLoginWnd"));
  Move(host_->view_context(), NavigationFlag::kPopAllAndClose);
  user_.Click("Beneath");
}

TEST_F(NavigationBarTest, TheResetPageClosesItsHostButNotOnceItHasGone) {
  Show(page::kResetPassword);
  // Read before the pop, because the next show gives the model a new context.
  const int64_t first = ResetContext();
  Move(first, NavigationFlag::kPop);
  Show(page::kResetPassword);
  ASSERT_NE(ResetContext(), first);
  // This context belongs to a page already popped, so it must not close the host, although a newer
  // reset page has been shown since.
  Move(first, NavigationFlag::kPopAllAndClose);
  EXPECT_TRUE(host_.HasFrame());

  Show(page::kResetPassword);
  Move(ResetContext(), NavigationFlag::kPopAllAndClose);
  EXPECT_FALSE(host_.HasFrame());
}

TEST_F(NavigationBarTest, ANameInUseKeepsItsBar) {
  Show(page::kResetPassword);
  const test::TestWindow other(R"(<window name="Other" size="376 628"/>)", SW_HIDE);
  // The name is taken, so the second window gets no container and later pages still open in the
  // first host.
  NavigationBarViewController::GetInstance().CreateNavigationView(kBar, nullptr, other.get());
  EXPECT_FALSE(other->FindChild(L"ViewContainer"));
  Show(page::kPasswordLogin);
  EXPECT_EQ(user_.Find("AccountLoginWnd")->GetWindow(), host_->root_frame()->GetWindow());

  user_.Click("Back");
  host_->Call(page::kResetPassword, command::kClose);
  user_.Click("Beneath");
}

}  // namespace
