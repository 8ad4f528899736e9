#pragma once

#include "contract/home_navigation.h"
#include "contract/schedule_select.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

// The home page's row of large buttons (contract/home_navigation.h). Two of them have a menu, which
// is another page's and stays open while the pointer rests on it or on its arrow.
class HomeNavigationView : public ViewOf<contract::home_navigation::Contract> {
 public:
  // From the schedule menu, which is given this view as its contract::menu_page::kReportTo: any
  // pick there schedules a private meeting.
  using Event = contract::schedule_select::ReportEvent;

 private:
  enum MenuTimer : ZRTimerId { kQuickMenuTimer = 1, kScheduleMenuTimer = 2 };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnSchemeUrl(const Variant& request);
  void OnErrorMessage(const Variant& error);
  void OnButtonsHidden(const Variant& hidden);
  void OnShareButtonChanged(const Variant& share);
  void LayoutButtons(bool share_visible);

  void OnMenuBtnHover();
  void OnScheduleMenuBtnHover();
  void OnMenuTimer(ZRTimerId id);
  void CloseScheduleMenu();

  bool quick_menu_hidden_ = false;
  bool schedule_menu_open_ = false;
  CZRTimerCallbackPtr<HomeNavigationView> timer_{this, &HomeNavigationView::OnMenuTimer};
};
