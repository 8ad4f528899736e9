#pragma once

#include <string>
#include <string_view>

#include "contract/navigator.h"
#include "framework/channel.h"
#include "framework/variant.h"

struct NavigatorEvent {
  std::string scheme;
  std::string navigation;
  std::string method;
  framework::Variant params;
  contract::navigator::PushAction action{};
};

// Turns the pushes and pops of a navigator channel (contract/navigator.h) into page commands.
class NavigatorManager {
 public:
  // Does nothing while it listens to a channel already.
  void Init(framework::IChannel* channel);
  void Uninit();

 private:
  static void InvokeCallPush(const framework::Variant& event);
  static void InvokeCallPop(const framework::Variant& event);
  static void OnRouterEvent(std::string_view method, const framework::Variant& event);
  static void OnSchemeRouterEvent(const NavigatorEvent& request);
  static void ClosingOthers(std::string_view scheme, contract::navigator::PushAction action);

  bool listening_ = false;
  framework::ChannelSubscriptions subscriptions_;
};
