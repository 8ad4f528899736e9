/*
 * Turns the page's show and close commands into the life of one window: show builds it when there
 * is none and then raises it, close ends it and drops the view.
 */
#include "ui/inmeeting/audio_select/audio_select_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

const PageRoute<AudioSelectViewController> kRoute(contract::page::kAudioSelect);

}  // namespace

void AudioSelectViewController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    EnsureView(params);
    return view_->Show(params);
  }
  if (action != contract::command::kClose || !view_) return;
  // The view may be the caller: it lives on until its handler returns.
  const std::shared_ptr<AudioSelectTableView> view = view_.shared();
  view->CloseWindow();
  view_.Reset();
}

framework::Variant AudioSelectViewController::Query(std::string_view key,
                                                    framework::Variant /*params*/) {
  // An empty answer means an unknown key or no window.
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return framework::Variant(view_->window().Get());
}

void AudioSelectViewController::EnsureView(const framework::Variant& params) {
  // A second show reuses the window, so `params` reaches Init only on the first.
  if (view_.HasFrame()) return;
  view_ = MakeView<AudioSelectTableView>(GetViewModel(contract::audio_select::kModelId));
  view_->Init({}, nullptr, params);
}
