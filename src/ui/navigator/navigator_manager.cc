/*
 * Listens for pushes and pops and turns each into a show or close command for the page that serves
 * its scheme. An event is first read into a NavigatorEvent, then other meeting pages are closed if
 * the push asks for it, and last the page is called. The handlers are static and share no state;
 * the members only record the subscription.
 */
#include "ui/navigator/navigator_manager.h"

#include "hv/frame.h"
#include "pages/controller_manager.h"
#include "ui/controller/close_pages.h"
#include "ui/controller/page_params.h"
#include "util/log.h"

namespace {

namespace navigator = contract::navigator;
using framework::Variant;

NavigatorEvent ReadEvent(std::string_view method, const Variant& event) {
  const bool in_home_bar =
      event.GetEnum<navigator::PageStack>(navigator::kPageStack) == navigator::PageStack::kHome;
  NavigatorEvent request{.scheme = ServingScheme(event.GetStr(navigator::kScheme)),
                         .navigation = in_home_bar ? contract::navigation_bar::kHome : "",
                         .method = std::string(method),
                         .params = event[navigator::kParams]};
  // Zero stands for no view context, and the parameters then get no frames from a view.
  if (const int64_t context = event.GetInt64(navigator::kViewContext)) {
    SetFramesOfView(context, request.params);
  }
  if (!event.Has(navigator::kFromWhere)) {
    request.params.Set(contract::param::kFromWhere, kFromRouter);
  }
  request.params.Set(contract::param::kNavigationBar, request.navigation);
  // Only a push carries an action; for a pop the field keeps its value-initialised default.
  if (method == contract::command::kShow) {
    request.action = event.GetEnum<navigator::PushAction>(navigator::kAction);
  }
  return request;
}

}  // namespace

void NavigatorManager::Init(framework::IChannel* channel) {
  // A second Init is ignored, even with another channel, until Uninit has run. A null channel
  // leaves the manager ready for a later Init.
  if (listening_ || !channel) return;
  listening_ = true;
  subscriptions_.Add(channel, navigator::Event::kPush, InvokeCallPush);
  subscriptions_.Add(channel, navigator::Event::kPop, InvokeCallPop);
}

void NavigatorManager::Uninit() {
  subscriptions_.Clear();
  listening_ = false;
}

void NavigatorManager::InvokeCallPush(const Variant& event) {
  // A null event is only logged here; OnRouterEvent then drops it, as it drops everything that is
  // not an object.
  if (event.IsNull()) ORVANE_LOG(Error) << "navigator push param is nullptr !!!";
  OnRouterEvent(contract::command::kShow, event);
}

void NavigatorManager::InvokeCallPop(const Variant& event) {
  if (event.IsNull()) ORVANE_LOG(Error) << "navigator pop param is nullptr !!!";
  OnRouterEvent(contract::command::kClose, event);
}

void NavigatorManager::OnRouterEvent(std::string_view method, const Variant& event) {
  if (!event.IsObject()) return;
  const NavigatorEvent request = ReadEvent(method, event);
  ORVANE_LOG(Trace) << "scheme = " << request.scheme << "navigation = " << request.navigation;
  OnSchemeRouterEvent(request);
}

void NavigatorManager::OnSchemeRouterEvent(const NavigatorEvent& request) {
  // The order matters: closing other pages can destroy frames that the parameters refer to. They
  // are therefore held before the closing, and the destroyed ones are left out when the page is
  // called.
  const HeldFrames frames(request.params);
  ClosingOthers(request.scheme, request.action);
  CallPage(request.scheme, request.method, frames.WithoutDestroyed(request.params));
}

void NavigatorManager::ClosingOthers(std::string_view scheme, navigator::PushAction action) {
  if (action != navigator::PushAction::kCloseOthers) return;
  for (const std::string_view other : ui_helper::MeetingPages()) {
    // The page about to be shown is spared, so a push to a page that is already open does not
    // close it first.
    if (other != scheme) CallPage(other, contract::command::kClose);
  }
}
