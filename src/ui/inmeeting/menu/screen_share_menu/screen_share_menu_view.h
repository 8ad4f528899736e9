#pragma once

#include <memory>

#include "uikit/view/app_view.h"

class WindowListView;

// The window in which the user picks what to share. It hosts the picker and goes away when the
// picker says so, or when its owner disposes it.
class ScreenShareMenuView : public AppView {
 public:
  // The picker is built in this window, with `picker_model`.
  explicit ScreenShareMenuView(std::shared_ptr<framework::StatefulViewModel> picker_model);
  ~ScreenShareMenuView() override;
  virtual void Show(bool show);

  const std::shared_ptr<WindowListView>& picker() const { return picker_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  hv::Ref<IHVStandardWin> screen_share_menu_wnd_;
  std::shared_ptr<framework::StatefulViewModel> picker_model_;
  std::shared_ptr<WindowListView> picker_;
};
