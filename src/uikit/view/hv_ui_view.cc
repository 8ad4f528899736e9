#include "uikit/view/hv_ui_view.h"

#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

void HVUIView::BindViewModel(framework::module::IModuleRuntime* runtime,
                             contract::ModelId model_id) {
  SetViewModel(runtime ? runtime->GetViewModel(model_id) : nullptr);
}

void HVUIView::DoModal() {
  const auto alive = shared_from_this();
  if (const auto window = StandardWindow()) window->RunModal(parent_frame()->GetHwnd());
}

void HVUIView::DoModal(Variant /*params*/) {
  const auto alive = shared_from_this();
  if (const auto window = StandardWindow()) window->RunModal(nullptr);
}

void HVUIView::Show(Variant /*params*/) {
  const auto window = StandardWindow();
  if (!window) return;
  hv::helper::CenterWindow(window);
  window->Show(SW_SHOW);
  window->BringToTop();
}

hv::Ref<IHVFrame> HVUIView::CreateMainWnd(std::wstring_view skin, IHVElement* parent) {
  if (!main_wnd_ || main_wnd_->IsDestroyed()) main_wnd_ = LoadSkin(skin, parent);
  return main_wnd_;
}

hv::Ref<IHVStandardWin> HVUIView::StandardWindow() const {
  if (!main_wnd_) ORVANE_LOG(Error) << "main_wnd_ is nullptr.";
  return ATL::QueryAs<IHVStandardWin>(main_wnd_.Get());
}
