#include "ui/controller/route_tables.h"

#include "basalt/never_destroyed.h"
#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "ui/controller/page_route.h"
#include "ui/navigator/navigator_manager.h"

namespace {

using framework::module::IModuleRuntime;

struct Routing {
  IModuleRuntime* runtime = nullptr;
  SchemeRouterManager router;
  NavigatorManager navigator;
};

Routing& RoutingOf(RouteTable table) {
  static basalt::NeverDestroyed<Routing> main_routing;
  static basalt::NeverDestroyed<Routing> login_routing;
  return table == RouteTable::kMain ? *main_routing : *login_routing;
}

void RegisterTable(RouteTable table, IModuleRuntime* runtime, framework::Id router_channel,
                   framework::Id navigator_channel) {
  if (!runtime) return;
  Routing& routing = RoutingOf(table);
  routing.runtime = runtime;
  routing.router.Init(runtime->GetChannel(router_channel));
  routing.navigator.Init(runtime->GetChannel(navigator_channel));

  auto& container = ControllerManager::GetInstance().container();
  for (const RouteRow& row : GetRouteRows()) {
    if (row.table == table) (container.*row.register_type)(runtime, row.scheme);
  }
}

}  // namespace

void InitModuleLoaders() {
  orvane::InitModuleRuntimeLoader();
  RegisterMainRoutes();
  orvane::InitUiModuleLoader(contract::page::kLoginModule, RegisterLoginRoutes);
}

void RegisterMainRoutes() {
  RegisterTable(RouteTable::kMain, orvane::GetAppModuleRuntime(), contract::Channel::kRouter,
                contract::Channel::kNavigator);
}

void RegisterLoginRoutes(IModuleRuntime* runtime) {
  RegisterTable(RouteTable::kLogin, runtime, contract::LoginChannel::kRouter,
                contract::LoginChannel::kNavigator);
}

void StopRouting() {
  for (const RouteTable table : {RouteTable::kMain, RouteTable::kLogin}) {
    Routing& routing = RoutingOf(table);
    routing.router.Uninit();
    routing.navigator.Uninit();
    routing.runtime = nullptr;
  }
}

IModuleRuntime* GetLoginModuleRuntime() { return RoutingOf(RouteTable::kLogin).runtime; }

SchemeRouterManager& GetMainSchemeRouterManager() { return RoutingOf(RouteTable::kMain).router; }
