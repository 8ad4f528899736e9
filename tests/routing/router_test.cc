/*
 * Drives the page router through its public channels: a test emits an event on the router or
 * navigator channel of a recording runtime, then checks the commands, shell calls and log entries
 * that come out. The fixture sets up recording pages and registers the main routes, so a scheme
 * that resolves ends as a page command in the recorder. Taking the commands also empties the
 * recorder, so a test can check one step after another. The later tests cover the sign-in routes,
 * which hang on runtimes of their own, and the uniqueness of schemes in the route table.
 */
#include <gmock/gmock.h>

#include <set>

#include "contract/channels.h"
#include "contract/navigator.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/close_pages.h"
#include "ui/controller/page_route.h"
#include "ui/controller/route_tables.h"
#include "window_view.h"

namespace {

namespace navigator = contract::navigator;
namespace page = contract::page;
namespace param = contract::param;
namespace router = contract::router;
using framework::Variant;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Command = test::RecordingPages::Command;

constexpr char kLoginPage[] = "orvane://page/test/login";
// Nothing uses this object by name: constructing it before the tests run is what gives the login
// table a row for the page, which SignInPagesKeepTheFirstSignInRuntime then resolves.
const PageRoute<framework::Controller> kLoginRoute(kLoginPage, RouteTable::kLogin);

// A window that is its own delegate for both kinds of event. Both handlers append to one string,
// so a test sees in a single comparison what arrived and in which order.
class DelegateView : public WindowView,
                     public SchemeRouterDelegate,
                     public SchemeRouterNavigationDelegate {
 public:
  void OnSchemeRouterEvent(const SchemeRouterEvent& event) override { heard += event.scheme; }
  void OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) override {
    heard += event.navigation;
  }

  std::string heard;
};

class RoutingTest : public testing::Test {
 protected:
  RoutingTest() {
    // The main and settings pages are recorded from the initializer of pages_; the meeting pages
    // are added here, so that closing a whole group shows up in the recorder as well.
    for (const std::string_view scheme : ui_helper::MeetingPages()) pages_.Add(scheme);
    RegisterMainRoutes();
  }

  void Emit(router::Event kind, Variant event) {
    // The sender defaults to view_, but a context that the test has set is kept. Tests use this to
    // send as the host, as a view that has gone, or with a context of 0.
    if (!event.Has(router::kContext)) event.Set(router::kContext, view_->view_context());
    runtime_.Channel(contract::Channel::kRouter).Emit(kind, event);
  }
  void Route(std::string_view scheme, Variant event = {}) {
    Emit(router::Event::kPage, event.Set(router::kScheme, scheme));
  }
  // Unlike Emit, this adds no view context, so a navigator event has a sender only if the test
  // names one.
  void Navigate(navigator::Event kind, std::string_view scheme, Variant event = {}) {
    runtime_.Channel(contract::Channel::kNavigator)
        .Emit(kind, event.Set(navigator::kScheme, scheme));
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingShell shell_;
  test::RecordingPages pages_{page::kMain, page::kSetting};
  std::shared_ptr<WindowView> host_ = MakeWindowView();
  // Built inside the frame of host_, so host_ must be declared first; members are destroyed in
  // reverse order, which also makes the view go before its host.
  std::shared_ptr<DelegateView> view_ = MakeWindowView<DelegateView>(host_->root_frame());
};

TEST_F(RoutingTest, FlagsAndMethodChooseTheCommand) {
  const struct {
    int flags;
    const char* method;
    const char* command;
  } kCases[] = {
      {0, "", "show"},
      {router::kClose, "", "close"},
      {router::kClose | router::kBringToTop, "", "bringtotop"},
      {router::kClose, "hide", "hide"},
  };
  // A named method beats the flags, and bring-to-top beats close when both bits are set: kClose
  // with "hide" gives hide, and kClose | kBringToTop gives bringtotop. With neither flag nor
  // method the page is shown. The home scheme is answered by the main page, hence kMain in the
  // expectation.
  for (const auto& [flags, method, command] : kCases) {
    Route(page::kHome, Variant::Object({{router::kActionFlag, flags}, {router::kMethod, method}}));
    EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kMain, command)));
  }
}

TEST_F(RoutingTest, PageGetsTheSendersFramesWhileTheyExist) {
  constexpr char kPageParam[] = "code";  // Any: the router passes the page's params on.
  Route(page::kJoin, Variant::Object({{router::kParam, Variant::Object({{kPageParam, 7}})},
                                      {router::kNavigationBar, "bar"}}));
  // The page's own params and those the router adds end up in one flat object. The frame is the
  // sender's, the parent frame is that of the sender's host, and the origin defaults to "router".
  EXPECT_EQ(pages_.LastParams(page::kJoin),
            Variant::Object({{kPageParam, 7},
                             {param::kNavigationBar, "bar"},
                             {param::kFrame, view_->root_frame().Get()},
                             {param::kParentFrame, host_->root_frame().Get()},
                             {param::kFromWhere, "router"}}));

  // The temporary that exchange returns holds the last reference, so the view lives just long
  // enough to give its context and is destroyed at the semicolon. From here on the context names a
  // view that no longer exists.
  const int64_t context = std::exchange(view_, nullptr)->view_context();
  Route(page::kJoin,
        Variant::Object({{router::kContext, context},
                         {router::kParam, Variant::Object({{param::kFromWhere, "tray"}})}}));
  // The parent frame is missing although host_ still exists, because it can be reached only
  // through the sender. The page is still routed to, and an origin that the sender gave is kept in
  // place of the default.
  EXPECT_EQ(pages_.LastParams(page::kJoin).GetPtr(param::kParentFrame), nullptr);
  EXPECT_EQ(pages_.LastParams(page::kJoin)[param::kFromWhere], "tray");
}

TEST_F(RoutingTest, GroupsCloseBeforeThePageIsShown) {
  Route(page::kJoin, Variant::Object({{router::kActionFlag, router::kCloseMeetingPages}}));
  auto commands = pages_.Take();
  // 19 closes for the meeting group, then one show for the page routed to. The show has to come
  // last, or the group's closing could take away the page just asked for.
  ASSERT_EQ(commands.size(), 19u + 1);
  EXPECT_EQ(commands.front(), Command(page::kInMeeting, "close"));
  EXPECT_EQ(commands.back(), Command(page::kJoin, "show"));
  EXPECT_THAT(commands, Not(Contains(Command(page::kMain, "close"))));

  // Called directly, with no page to show, so the count has no extra command. The home group takes
  // in the main page and leaves out kInMeeting, the reverse of the group above.
  ui_helper::ClosePages(router::kCloseHomePages | router::kClose);
  commands = pages_.Take();
  EXPECT_EQ(commands.size(), 18u);
  EXPECT_THAT(commands, Contains(Command(page::kMain, "close")));
  EXPECT_THAT(commands, Not(Contains(Command(page::kInMeeting, "close"))));
}

TEST_F(RoutingTest, BadEventsAreHarmless) {
  // A context of 0 drops the event altogether, unlike the context of a view that has gone, for
  // which the page is still shown.
  Route(page::kJoin, Variant::Object({{router::kContext, 0}}));
  // None of these payloads is an object with fields to read. They go straight to the channels,
  // since Emit would set a context on them first, and every event number up to kOpenFile is tried
  // on both channels.
  for (const Variant& event : {Variant(), Variant("text"), Variant::Array({1})}) {
    for (int kind = 0; kind <= static_cast<int>(router::Event::kOpenFile); ++kind) {
      runtime_.Channel(contract::Channel::kRouter).Emit(framework::Id(kind), event);
      runtime_.Channel(contract::Channel::kNavigator).Emit(framework::Id(kind), event);
    }
  }
  Route("orvane://page/HOME");
  EXPECT_THAT(pages_.Take(), IsEmpty());
  EXPECT_THAT(shell_.opened, IsEmpty());
  // Contains compares whole log entries here, so the text must equal the logged one letter for
  // letter.
  EXPECT_THAT(runtime_.TakeLog(), Contains("Unkonwn uri, Please check!"));
}

TEST_F(RoutingTest, DelegateGetsItsOwnViewsEventsInPlaceOfTheRouter) {
  SchemeRouterManager& manager = GetMainSchemeRouterManager();
  // The first argument is the view whose events are taken over, the second the delegate that hears
  // them; here one object is both. Router and navigation events are registered separately.
  manager.RegisterRouterEvent(view_.get(), view_.get());
  manager.RegisterRouterNavigationEvent(view_.get(), view_.get());
  // The close flag is there to catch the router acting as well: if it did, closes of the meeting
  // pages would turn up in the commands taken below.
  Route("a", Variant::Object({{router::kActionFlag, router::kCloseMeetingPages}}));
  Emit(router::Event::kNavigation, Variant::Object({{router::kNavigationBar, "b"}}));
  // Sent as the host, which has no delegate, so the router handles it and "heard" stays unchanged.
  // After the unregistration below, the same holds for view_ itself.
  Route(page::kSetting, Variant::Object({{router::kContext, host_->view_context()}}));
  manager.UnregisterRouterEvent(view_.get());
  Route(page::kJoin);
  EXPECT_EQ(view_->heard, "ab");
  EXPECT_THAT(pages_.Take(),
              ElementsAre(Command(page::kSetting, "show"), Command(page::kJoin, "show")));
}

TEST_F(RoutingTest, DelegateThatHasGoneIsNotCalled) {
  // The registration is deliberately still in place when the view is destroyed, so the manager has
  // to notice that the delegate is gone. The event then falls back to the router, which shows the
  // page.
  GetMainSchemeRouterManager().RegisterRouterEvent(view_.get(), view_.get());
  const int64_t context = std::exchange(view_, nullptr)->view_context();
  Route(page::kJoin, Variant::Object({{router::kContext, context}}));
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kJoin, "show")));
}

TEST_F(RoutingTest, ShellRequestsReachTheShellButTokensNotTheLog) {
  // An empty URL never reaches the shell: of the three open requests only two are recorded.
  Emit(router::Event::kOpenUrl, Variant::Object({{router::kUrl, ""}}));
  Emit(router::Event::kOpenUrl, Variant::Object({{router::kUrl, "https://a.example/?token=x"}}));
  Emit(router::Event::kOpenFile, Variant::Object({{router::kFilePath, "C:\\会议.ics"}}));
  auto request = Variant::Object({{router::kFolderPath, "C:\\a"}, {router::kFilePath, "C:\\a\\b"}});
  Emit(router::Event::kShowInFolder, request);
  // Without kSelectPath the folder itself is what gets selected, although the request names a
  // file; with it, the file is. Set changes the request in place and returns it.
  Emit(router::Event::kShowInFolder, request.Set(router::kSelectPath, true));

  ASSERT_EQ(shell_.opened.size(), 2u);
  EXPECT_EQ(shell_.opened[0].target, L"https://a.example/?token=x");
  EXPECT_EQ(shell_.opened[1].target, L"C:\\会议.ics");
  EXPECT_THAT(shell_.shown_in_folder,
              ElementsAre(testing::Pair(L"C:\\a", L"C:\\a"), testing::Pair(L"C:\\a", L"C:\\a\\b")));
  EXPECT_THAT(runtime_.TakeLog(), Not(Contains(testing::HasSubstr("token"))));
}

TEST_F(RoutingTest, OnlyAPushClosesTheOtherPages) {
  const auto close_others =
      Variant::Object({{navigator::kAction, navigator::PushAction::kCloseOthers}});
  // On a pop the close-others action is ignored and only the named page closes. On a push the same
  // action closes 18 other pages and then shows this one.
  Navigate(navigator::Event::kPop, page::kJoin, close_others);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kJoin, "close")));

  Navigate(navigator::Event::kPush, page::kJoin, close_others);
  const auto commands = pages_.Take();
  ASSERT_EQ(commands.size(), 18u + 1);
  EXPECT_THAT(commands, Not(Contains(Command(page::kJoin, "close"))));
  EXPECT_EQ(commands.back(), Command(page::kJoin, "show"));
}

TEST_F(RoutingTest, NavigatorFillsInTheParams) {
  auto event = Variant::Object({{navigator::kParams, Variant::Object({{param::kFromWhere, "x"}})}});
  // With no further fields the navigator overrides the "x" in the params with "router", fills in
  // an empty navigation bar and adds no frames, since the event names no view.
  Navigate(navigator::Event::kPush, page::kHome, event);
  EXPECT_EQ(pages_.LastParams(page::kMain),
            Variant::Object({{param::kFromWhere, "router"}, {param::kNavigationBar, ""}}));

  // Setting kFromWhere to true lets the "x" in the params stand. The page stack decides the
  // navigation bar, and the view context brings in the sender's frame.
  event.Set(navigator::kFromWhere, true)
      .Set(navigator::kPageStack, navigator::PageStack::kHome)
      .Set(navigator::kViewContext, view_->view_context());
  Navigate(navigator::Event::kPush, page::kMain, event);
  const Variant params = pages_.LastParams(page::kMain);
  EXPECT_EQ(params[param::kFromWhere], "x");
  EXPECT_EQ(params[param::kNavigationBar], contract::navigation_bar::kHome);
  EXPECT_EQ(params.GetPtr<IHVFrame>(param::kFrame), view_->root_frame().Get());
}

TEST_F(RoutingTest, SignInPagesKeepTheFirstSignInRuntime) {
  ControllerManager& manager = ControllerManager::GetInstance();
  RegisterLoginRoutes(nullptr);
  // A null runtime registers nothing, so the page resolves just as an unknown scheme does.
  // Comparing the two keeps the test independent of what that result is.
  EXPECT_EQ(manager.Resolve(kLoginPage), manager.Resolve("unknown"));

  test::RecordingRuntime first, second;
  RegisterLoginRoutes(&first);
  RegisterLoginRoutes(&second);
  RegisterLoginRoutes(nullptr);
  // The module runtime follows the latest call that was not null, while the page's controller
  // stays with the runtime it was first registered on. Resolving twice gives the same controller,
  // not a new one.
  EXPECT_EQ(GetLoginModuleRuntime(), &second);
  EXPECT_EQ(manager.Resolve(kLoginPage)->runtime(), &first);
  EXPECT_EQ(manager.Resolve(kLoginPage), manager.Resolve(kLoginPage));

  // The same push is sent on both runtimes but the page is shown once, so only one of them is
  // being listened to.
  for (test::RecordingRuntime* runtime : {&first, &second}) {
    runtime->Channel(contract::LoginChannel::kNavigator)
        .Emit(navigator::Event::kPush, Variant::Object({{navigator::kScheme, page::kJoin}}));
  }
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kJoin, "show")));

  // The manager is a singleton and its controller points at "first", a local of this test, so it
  // has to be emptied before that runtime goes out of scope.
  manager.Clear();
  EXPECT_EQ(manager.Resolve(kLoginPage), manager.Resolve("unknown"));
}

// Which of two rows won would depend on the linker.
TEST(RouteTablesTest, NoSchemeHasTwoRows) {
  std::set<std::string_view> schemes;
  for (const RouteRow& row : GetRouteRows()) {
    // insert reports false for a scheme that is already in the set. EXPECT lets the loop run on,
    // so one run names all the duplicates.
    EXPECT_TRUE(schemes.insert(row.scheme).second) << row.scheme;
  }
}

}  // namespace
