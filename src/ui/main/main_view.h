#pragma once

#include <memory>

#include "contract/main_page.h"
#include "ui/main/home/home_view.h"
#include "uikit/view/view_of.h"

// Holds the home page and the pages that are pushed over it, and passes between its own model and
// the home page's head. It has no window of its own.
class MainView : public ViewOf<contract::main_page::Contract> {
 public:
  // `home` is built under this view.
  explicit MainView(std::shared_ptr<HomeView> home);
  ~MainView() override;

  // Both hand a meeting link in `params` to the meeting page.
  void HandleScheme(Variant params);
  void Show(bool visible, Variant params);
  // Tells the model that the page was shown with `params`.
  void ReportShown(const Variant& params) { SendAction(Action::kShown, params); }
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
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void TellHome(HomeView::Notice notice, const Variant& argument = {});

  ViewHolder<HomeView> home_;
};
