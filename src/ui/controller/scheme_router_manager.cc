#include "ui/controller/scheme_router_manager.h"

#include "pages/controller_manager.h"
#include "ui/controller/close_pages.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/page_params.h"
#include "uikit/view/app_base_view.h"
#include "util/log.h"
#include "util/shell/shell.h"

namespace {

namespace router = contract::router;
using framework::Variant;

template <class Delegate>
void Register(std::map<int64_t, std::weak_ptr<Delegate>>& delegates, AppBaseView* view,
              Delegate* delegate) {
  if (!view || !delegate) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  delegates[view->view_context()] = std::shared_ptr<Delegate>(view->shared_from_this(), delegate);
}

template <class Delegates>
void Unregister(Delegates& delegates, AppBaseView* view) {
  if (!view) {
    ORVANE_LOG(Error) << "view is nullptr.";
    return;
  }
  delegates.erase(view->view_context());
}

template <class Delegate>
std::shared_ptr<Delegate> Find(const std::map<int64_t, std::weak_ptr<Delegate>>& delegates,
                               int64_t context) {
  const auto found = delegates.find(context);
  return found != delegates.end() ? found->second.lock() : nullptr;
}

SchemeRouterEvent ReadPageEvent(const Variant& event) {
  SchemeRouterEvent request{.flag = event.GetInt64(router::kActionFlag),
                            .scheme = ServingScheme(event.GetStr(router::kScheme)),
                            .navigation = event.GetStr(router::kNavigationBar),
                            .method = event.GetStr(router::kMethod),
                            .params = event[router::kParam]};
  request.params.Set(contract::param::kNavigationBar, request.navigation);
  SetFramesOfView(event.GetInt64(router::kContext), request.params);
  if (!request.params.Has(contract::param::kFromWhere)) {
    request.params.Set(contract::param::kFromWhere, kFromRouter);
  }
  return request;
}

std::string_view CommandOf(const SchemeRouterEvent& event) {
  if (!event.method.empty()) return event.method;
  if (event.flag & router::kBringToTop) return contract::command::kBringToTop;
  if (event.flag & router::kClose) return contract::command::kClose;
  return contract::command::kShow;
}

std::string LoggableUrl(const Variant& event) {
  return util::WithoutQuery(event.GetStr(router::kUrl, "nullptr"));
}

}  // namespace

void SchemeRouterManager::Init(framework::IChannel* channel) {
  if (listening_ || !channel) return;
  listening_ = true;
  using enum router::Event;
  subscriptions_.Add(channel, kPage, [this](const Variant& event) { OnRouterEvent(event); });
  subscriptions_.Add(channel, kNavigation,
                     [this](const Variant& event) { OnRouterNavigationEvent(event); });
  subscriptions_.Add(channel, kOpenUrl, OnRouterBrowserEvent);
  subscriptions_.Add(channel, kShowInFolder, OnRouterToOpenFilePathEvent);
  subscriptions_.Add(channel, kOpenFile, OnRouterOpenFileEvent);
}

void SchemeRouterManager::Uninit() {
  event_handlers_.clear();
  navigation_handlers_.clear();
  subscriptions_.Clear();
  listening_ = false;
}

void SchemeRouterManager::RegisterRouterEvent(AppBaseView* view, SchemeRouterDelegate* delegate) {
  Register(event_handlers_, view, delegate);
}

void SchemeRouterManager::RegisterRouterNavigationEvent(AppBaseView* view,
                                                        SchemeRouterNavigationDelegate* delegate) {
  Register(navigation_handlers_, view, delegate);
}

void SchemeRouterManager::UnregisterRouterEvent(AppBaseView* view) {
  Unregister(event_handlers_, view);
}

void SchemeRouterManager::UnregisterRouterNavigationEvent(AppBaseView* view) {
  Unregister(navigation_handlers_, view);
}

void SchemeRouterManager::OnSchemeRouterEvent(const SchemeRouterEvent& event) {
  const HeldFrames frames(event.params);
  ui_helper::ClosePages(static_cast<uint8_t>(event.flag));
  CallPage(event.scheme, CommandOf(event), frames.WithoutDestroyed(event.params));
}

void SchemeRouterManager::OnRouterEvent(const Variant& event) {
  const int64_t context = event.GetInt64(router::kContext);
  if (context == 0) return;

  const SchemeRouterEvent request = ReadPageEvent(event);
  ORVANE_LOG(Trace) << "scheme = " << request.scheme << "navigation = " << request.navigation
                    << "flag = " << request.flag;
  if (const auto delegate = Find(event_handlers_, context)) {
    return delegate->OnSchemeRouterEvent(request);
  }
  OnSchemeRouterEvent(request);
}

void SchemeRouterManager::OnRouterNavigationEvent(const Variant& event) {
  const int64_t context = event.GetInt64(router::kContext);
  if (context == 0) return;

  const SchemeRouterNavigationEvent request{
      .flag = event.GetEnum<router::NavigationFlag>(router::kNavigationFlag),
      .navigation = event.GetStr(router::kNavigationBar)};
  ORVANE_LOG(Trace) << "navigation = " << request.navigation << "flag = " << request.flag;
  if (const auto delegate = Find(navigation_handlers_, context)) {
    return delegate->OnSchemeRouterNavigationEvent(request);
  }
  using enum router::NavigationFlag;
  auto& bars = NavigationBarViewController::GetInstance();
  if (request.flag == kPop) bars.PopView(request.navigation);
  if (request.flag == kPopAll || request.flag == kPopAllAndClose) {
    bars.PopAllViews(request.navigation);
  }
}

void SchemeRouterManager::OnRouterBrowserEvent(const Variant& event) {
  if (!event.IsObject()) return;
  ORVANE_LOG(Trace) << LoggableUrl(event);
  const std::wstring url = event.GetWStr(router::kUrl);
  if (!url.empty()) util::shell().open({.target = url});
}

void SchemeRouterManager::OnRouterToOpenFilePathEvent(const Variant& event) {
  if (!event.IsObject()) return;
  ORVANE_LOG(Trace) << LoggableUrl(event);
  const std::wstring folder = event.GetWStr(router::kFolderPath);
  const bool select_file = event.GetBool(router::kSelectPath);
  util::shell().show_in_folder(folder, select_file ? event.GetWStr(router::kFilePath) : folder);
}

void SchemeRouterManager::OnRouterOpenFileEvent(const Variant& event) {
  const std::wstring path = event.GetWStr(router::kFilePath);
  if (!path.empty()) util::shell().open({.target = path, .show = SW_SHOWNORMAL});
}
