#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "contract/router.h"
#include "framework/channel.h"
#include "framework/variant.h"

class AppBaseView;

struct SchemeRouterEvent {
  int64_t flag = 0;  // contract::router::ActionFlag bits.
  std::string scheme;
  std::string navigation;
  std::string method;
  framework::Variant params;
};

struct SchemeRouterNavigationEvent {
  contract::router::NavigationFlag flag{};
  std::string navigation;
};

// For a view that carries out the page events that are sent in its name, in place of the router.
class SchemeRouterDelegate {
 public:
  virtual void OnSchemeRouterEvent(const SchemeRouterEvent& event) = 0;

 protected:
  ~SchemeRouterDelegate() = default;
};

// The same for the moves of a navigation bar.
class SchemeRouterNavigationDelegate {
 public:
  virtual void OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) = 0;

 protected:
  ~SchemeRouterNavigationDelegate() = default;
};

// Turns the events of a router channel (contract/router.h) into page commands and shell requests.
class SchemeRouterManager {
 public:
  // Does nothing while it listens to a channel already.
  void Init(framework::IChannel* channel);
  void Uninit();

  // The delegate is the view itself, or lives as long. It is never called once the view has gone.
  void RegisterRouterEvent(AppBaseView* view, SchemeRouterDelegate* delegate);
  void RegisterRouterNavigationEvent(AppBaseView* view, SchemeRouterNavigationDelegate* delegate);
  void UnregisterRouterEvent(AppBaseView* view);
  void UnregisterRouterNavigationEvent(AppBaseView* view);

  // What the router does with an event that has no delegate.
  static void OnSchemeRouterEvent(const SchemeRouterEvent& event);

 private:
  // By view context. Each pointer shares its view's lifetime.
  template <class Delegate>
  using Delegates = std::map<int64_t, std::weak_ptr<Delegate>>;

  void OnRouterEvent(const framework::Variant& event);
  void OnRouterNavigationEvent(const framework::Variant& event);
  static void OnRouterBrowserEvent(const framework::Variant& event);
  static void OnRouterToOpenFilePathEvent(const framework::Variant& event);
  static void OnRouterOpenFileEvent(const framework::Variant& event);

  bool listening_ = false;
  framework::ChannelSubscriptions subscriptions_;
  Delegates<SchemeRouterDelegate> event_handlers_;
  Delegates<SchemeRouterNavigationDelegate> navigation_handlers_;
};
