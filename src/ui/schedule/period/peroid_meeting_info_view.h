#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contract/period_meeting.h"
#include "framework/controller.h"
#include "hv/window.h"
#include "ui/schedule/period/peroid_meeting_item.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

namespace period_meeting {

// The id that a date's menu reports for a model's menu entry, or 0 for one that it does not know.
int MenuActionIdOf(contract::period_meeting::Command command);
// The model's command for a menu action id; empty for 0 and the more button.
std::optional<contract::period_meeting::Command> CommandOf(int menu_action_id);

}  // namespace period_meeting

// The window of one recurring meeting: its subject and rules above the list of its dates, and
// Join, Modify and Cancel of the whole series below. It owns no data: the model makes every text
// and the menu of each date, hears every choice, and names the page that it wants opened.
class PeroidMeetingInfoView : public ViewOf<contract::period_meeting::Contract, HVUIView> {
 public:
  // Tells the model which series it shows, then shows the window.
  bool Show(const Variant& params) override;
  void Hide();

 private:
  using ModifyFrom = contract::period_meeting::ModifyFrom;

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnButtonTextChanged(const Variant& texts);
  void OnMeetingInfoChanged(const Variant& info);
  void OnPeriodListChanged(const Variant& list);
  void OnMoreMenuChanged(const Variant& entries);
  void OnSchemeChanged(const Variant& request);
  void OnTitleChanged(const Variant& title);

  void OnJoinButtonClick();
  void OnModifyButtonClick();
  void OnCancelButtonClick();

  int GetItemCount() const;
  int GetItemType(int index) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  // The keyboard passes over the months' headers.
  bool IsDate(int index) const;
  void OnListEvent(int event, IHVFrame* sender, IZRData* data);
  void OnItemAction(IPeroidMeetingItem* row, const Variant& entry, int action_id);
  void ShowItemMoreMenu(IPeroidMeetingItem* row, const Variant& entry);
  void ShowLoadingPanel(bool show);

  hv::Ref<IHVFrame> list_frame_;
  hv::Ref<IOVListView> list_;
  Variant dates_;
  Variant menu_entries_;
  ModifyFrom modify_from_ = ModifyFrom::kNone;
  COVListViewAdpaterPtr<PeroidMeetingInfoView> adapter_{
      this, &PeroidMeetingInfoView::GetItemCount, &PeroidMeetingInfoView::GetItemFrame,
      &PeroidMeetingInfoView::IsDate, &PeroidMeetingInfoView::GetItemType};
};

// contract::page::kPeriodMeetingList: "show" (a new window each time, the previous one closed),
// "hide" and "close"; contract::query::kWindow answers the window.
class PeroidMeetingInfoController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView(const framework::Variant& params);

  ViewHolder<PeroidMeetingInfoView> view_;
};
