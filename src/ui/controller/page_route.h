#pragma once

#include <string_view>
#include <vector>

#include "pages/controller_manager.h"

// Which runtime a page's controller is bound to, and so when the page comes to exist.
enum class RouteTable { kMain, kLogin };

struct RouteRow {
  std::string_view scheme;
  RouteTable table;
  bool (IocContainer<framework::Controller>::*register_type)(framework::module::IModuleRuntime*,
                                                             std::string_view);
};

// The rows of both tables, in no particular order.
std::vector<RouteRow>& GetRouteRows();

// A row of the route tables. It stands in the controller's own source file:
//
//   const PageRoute<ViewController<JoinMeetingView, kModelId>> kRoute(contract::page::kJoin);
//   const PageRoute<GuideController> kRoute(contract::page::kGuide, RouteTable::kLogin);
template <class PageController>
struct PageRoute {
  explicit PageRoute(std::string_view scheme, RouteTable table = RouteTable::kMain) {
    GetRouteRows().push_back(
        {scheme, table, &IocContainer<framework::Controller>::RegisterType<PageController>});
  }
};
