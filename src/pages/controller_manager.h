#pragma once

#include <memory>
#include <string_view>

#include "contract/pages.h"
#include "framework/controller.h"
#include "pages/ioc_container.h"

// Owns the controllers of all pages, by scheme. Main thread only.
class ControllerManager {
 public:
  static ControllerManager& GetInstance();

  // Never null: a scheme without a page gets a controller that ignores every command.
  std::shared_ptr<framework::Controller> Resolve(std::string_view scheme);
  // Forgets every route and lets go of every controller.
  void Clear();

  IocContainer<framework::Controller>& container() { return container_; }

 private:
  IocContainer<framework::Controller> container_;
};

// How one screen reaches another:
//
//   CallPage(contract::page::kJoin, contract::command::kShow, params);
//   auto* owner = QueryPage(contract::page::kMain, contract::query::kWindow).AsPtr<IHVWin>();
void CallPage(std::string_view scheme, std::string_view command, framework::Variant params = {});
framework::Variant QueryPage(std::string_view scheme, std::string_view key,
                             framework::Variant params = {});
