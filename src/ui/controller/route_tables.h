// Connects the pages, whose rows are PageRoute constants beside their controllers, to the runtimes.
#pragma once

#include "framework/module_runtime.h"
#include "ui/controller/scheme_router_manager.h"

// Starts the back end and registers the main table; the sign-in table follows when the back end
// loads its module.
void InitModuleLoaders();

// Each also starts its runtime's router and navigator. Without a runtime they do nothing.
void RegisterMainRoutes();
void RegisterLoginRoutes(framework::module::IModuleRuntime* runtime);

// Stops the routers and navigators, for teardown.
void StopRouting();

// Null until the sign-in module has been loaded.
framework::module::IModuleRuntime* GetLoginModuleRuntime();
// Views register their delegates here. It exists for as long as the process does.
SchemeRouterManager& GetMainSchemeRouterManager();
