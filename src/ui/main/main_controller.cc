/*
 * Carries out the commands and queries of the main page on a nest of three views that is built on
 * demand. Showing or running the page modally builds the views if there are none, while hiding, a
 * scheme and a logout reach only a view that exists. Closing resets the holder, so the next show
 * starts with new views.
 */
#include "ui/main/main_controller.h"

#include "contract/channels.h"
#include "contract/home.h"
#include "contract/home_navigation.h"
#include "contract/loading.h"
#include "contract/main_page.h"
#include "contract/router.h"
#include "ui/controller/page_route.h"
#include "ui/main/home/home_navigation_view.h"
#include "ui/main/home/home_view.h"
#include "util/log.h"

namespace {

namespace command = contract::command;
namespace main_page = contract::main_page;
namespace page = contract::page;
namespace router = contract::router;
using framework::Variant;

const PageRoute<MainController> kRoute(page::kMain);

}  // namespace

MainController::~MainController() { ORVANE_LOG(Trace); }

void MainController::Call(std::string_view action, Variant params) {
  if (action == command::kShow) return Show(params);
  if (action == command::kClose) return view_.Reset();

  // The local shared pointer keeps the view alive to the end of the call, even if something the
  // view does makes this controller reset `view_`.
  const auto view = action == command::kDoModal ? EnsureView() : view_.shared();
  if (!view) return;
  if (action == command::kDoModal) {
    view->SetViewShown(true);
    view->DoModal();
  } else if (action == command::kHide) {
    view->Show(false, std::move(params));
  } else if (action == main_page::kSchemeCommand) {
    view->SetViewShown(false);
    view->HandleScheme(std::move(params));
  } else if (action == main_page::kLogoutCommand) {
    view->Logout();
  }
}

Variant MainController::Query(std::string_view key, Variant /*params*/) {
  if (!view_) return {};
  if (key == main_page::kWindowHandleQuery) return view_->GetWndHandle();
  // The loading page owns the window, so it answers this query, but only while the main view
  // exists.
  if (key == contract::query::kWindow) return QueryPage(page::kLoading, key);
  return {};
}

void MainController::Show(const Variant& params) {
  const auto view = EnsureView();
  view->SetViewShown(true);
  view->ReportShown(params);
  // The guide page takes turns with this one in the same window, so the router is told to close
  // it.
  view->SendRouterEvent(
      orvane::GetAppChannel(contract::Channel::kRouter),
      Variant::Object({{router::kScheme, page::kGuide}, {router::kActionFlag, router::kClose}}));
}

std::shared_ptr<MainView> MainController::EnsureView() {
  if (view_) return view_.shared();
  // The views are made from the inside out, since each is handed to the constructor of the one
  // around it.
  auto navigation = MakeView<HomeNavigationView>(GetViewModel(contract::home_navigation::kModelId));
  auto home = MakeView<HomeView>(GetViewModel(contract::home::kModelId), std::move(navigation));
  const auto view = MakeView<MainView>(GetViewModel(main_page::kModelId), std::move(home));
  // The holder is filled before Init, so a call that comes back here while the frame is being
  // built finds this view and does not build a second one.
  view_ = view;
  view->Init({},
             QueryPage(page::kLoading, contract::loading::kContainerFrameQuery).AsPtr<IHVFrame>());
  return view;
}
