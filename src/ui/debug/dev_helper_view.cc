#include "ui/debug/dev_helper_view.h"

#include "uikit/view/topmost_windows.h"
#include "util/shell/shell.h"

using namespace contract::browser;

void DevHelperView::ShowWindow(int command) {
  window()->Show(command);
  if (command != SW_HIDE) BringFrameWindowToTop(root_frame());
}

// The browser view runs the scripts of its own model by itself.
void DevHelperView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kExecute, &DevHelperView::RunScript);
  Subscribe(model, Property::kCallback, &DevHelperView::OnScriptCallback);
}

hv::Ref<IHVFrame> DevHelperView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(L"platformxtml:DebugWnd.xml|MainWnd", host)) return {};
  browser_view_ = BrowserView::Embed(Find(L"browserFrame"), this);
  return root_frame();
}

void DevHelperView::OnActivate() {
  namespace debug = contract::debug_window;
  if (!browser_view_) return;
  const uint64_t window_id = reinterpret_cast<uintptr_t>(root_frame()->GetHwnd());
  browser_view_->PostModuleAction(debug::kModule, debug::kAddWindow,
                                  Variant::Object({{debug::kWindowId, window_id}}));
  if (topmost_) window()->SetTopMost(true);
}

void DevHelperView::OnScriptCallback(const Variant& callback) {
  const Variant& param = callback[kParam];
  switch (callback.GetEnum<Callback>(kCallbackAction)) {
    case Callback::kOpenFolder:
      util::shell().open(
          {.directory = param[kData].GetWStr(kPath), .show = SW_RESTORE, .quiet = true});
      return;
    case Callback::kHideWindow:
      return ShowWindow(SW_HIDE);
    case Callback::kLoadUrl:
      return LoadUrl(param.GetStr(kUrl));
    default:
      return;
  }
}

void DevHelperView::LoadUrl(const std::string& url) {
  if (browser_view_ && !url.empty()) browser_view_->LoadUrl(url);
}

void DevHelperView::RunScript(const Variant& request) {
  if (browser_view_ && request.Has(kScript)) browser_view_->ExecuteScript(request.GetStr(kScript));
}
