#include "ui/profile/practice_center_view.h"

#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::practice_center;
using contract::browser::Callback;

// Whether the page keeps the close button to itself.
bool ClaimsCloseButton(const framework::Variant& plugins) {
  for (const auto& widget : plugins[kWidgets].AsArray()) {
    if (widget.GetStr(kWidgetId) == kCloseWidget && widget.GetStr(kForce) == kForced) return true;
  }
  return false;
}

}  // namespace

void PracticeCenterView::LoadUrl(const std::string& url) {
  const auto page = GetBrowserView();
  if (url.empty() || !page) {
    ORVANE_LOG(Error) << "url is empty!";
    return;
  }
  page->LoadUrl(url);
  ORVANE_LOG(Trace) << "LoadUrl: " << util::WithoutQuery(url);
}

void PracticeCenterView::ShowWindow() { ShowInFront(window()); }

void PracticeCenterView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCallback,
            [this](const Variant& callback) { OnJSCallback(callback); });
}

hv::Ref<IHVFrame> PracticeCenterView::BuildFrame(IHVFrame* host, const Variant& params) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:PracticeCenterWnd.xml|PracticeCenterWnd", host);
  if (!window) return {};
  window->Center();
  window->ModifyExStyle(0, WS_EX_APPWINDOW);
  BuildPage(window,
            {.show_loading_bar = true, .show_error_frame = true, .show_operation_frame = true});
  LoadUrl(params.GetStr(kUrl));
  SetChildStaticText(root_frame(), L"titleText", params.GetStr(kTitle));
  return root_frame();
}

void PracticeCenterView::OnActivate() {
  WebViewBaseView::OnActivate();
  for (const int type : {hv::event::kSysMinimize, hv::event::kSysClose}) {
    On(L"sysButton", type, [this, type](IZRData* command) { OnSysButton(type, command); });
  }
}

void PracticeCenterView::OnJSCallback(const Variant& callback) {
  const auto alive = weak_from_this().lock();
  const auto code = callback.GetEnum<Callback>(contract::browser::kCallbackAction);
  if (code == Callback::kPracticeEvent) SendAction(Action::kPracticeEvent);
  if (code == Callback::kPagePlugins) OnPlugins(callback[contract::browser::kParam]);
  WebViewBaseView::OnJSCallback(callback);
}

void PracticeCenterView::OnPlugins(const Variant& plugins) {
  SetChildStaticText(root_frame(), L"titleText", plugins.GetStr(kPageTitle));
  page_closes_ = ClaimsCloseButton(plugins);
}

// The bar minimises by itself; closing may be the page's to decide.
void PracticeCenterView::OnSysButton(int type, IZRData* command) {
  if (!window() || !window()->GetHwnd()) return;
  ORVANE_LOG(Trace) << "[UI Click] The clicked system button type is " << type;
  if (type != hv::event::kSysClose) return;
  command->SetBool(hv::event::kCancelCommand, true);
  if (!page_closes_) return Dispose();
  if (const auto page = GetBrowserView()) {
    page->PostModuleAction(kModule, kCloseWidgetAction,
                           Variant::Object({{kWidgetId, kCloseWidget}}));
  }
}
