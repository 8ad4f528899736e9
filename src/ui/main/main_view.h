#pragma once

#include <memory>

#include "uikit/view/app_view.h"

class HomeView;

// Holds the home page and the pages that are pushed over it, and passes between its own model and
// the home page's head. It has no window of its own.
class MainView : public AppView {
 public:
  // `home` is built under this view.
  explicit MainView(std::shared_ptr<HomeView> home);
  ~MainView() override;

  // Both hand a meeting link in `params` to the meeting page.
  void HandleScheme(Variant params);
  void Show(bool visible, Variant params);
  // Only logs, since there is no window to run.
  void DoModal();
  void Logout();
  HWND GetWndHandle() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  void SubscribeProperties(Model* model) override;
  void OnViewStatefulChanged(int state, const Variant& data) override;
  bool HandleViewEvent(AppBaseView* sender, int event, const Variant& argument,
                       Variant* reply) override;

  void TellHome(ViewEvent event, const Variant& argument = {});

  ViewHolder<HomeView> home_;
};
