#pragma once

#include <memory>
#include <vector>

#include "contract/schedule_select.h"
#include "uikit/control/scroll_menu.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The menu of scheduling choices under a button of another page. It opens at the point that the
// page gives (contract::menu_page), tells that page's view of a pick with
// contract::schedule_select::ReportEvent, and closes when the page's window is clicked.
class ScheduleSelectView : public ViewOf<contract::schedule_select::Contract, HVUIView> {
 public:
  bool Show(const Variant& params) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void OnInitUIData(const Variant& rows);
  void PlaceMenu();
  void RelocateWindowPos(int x, int y, int width, int count);
  void OnPicked(const Variant& info);
  void OnWindowMessage(hv::Message& message);
  void WatchHostWindow();

  std::shared_ptr<ScrollMenu> menu_;
  int64_t target_view_ = 0;
  int menu_width_ = 0;
  int row_count_ = 0;
  Variant show_params_;
  CHVMessageListenerHelper<ScheduleSelectView> host_messages_{this};
};
