#pragma once

#include <memory>

#include "contract/meeting_history.h"
#include "hv/button.h"
#include "ui/history/history_items.h"
#include "ui/history/meeting_history_search_view.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

namespace history {

// The margins that leave room for the search box above the list and the operation bar below it.
hv::Insets ListMargins(bool search_visible);

// A guide row's left text loses one trailing blank, which the model leaves before the link.
std::wstring WithoutTrailingBlank(std::wstring text);

}  // namespace history

// The window of past meetings: day rows over the meetings of each day, the search box above them,
// and the edit mode in which rows are ticked and deleted. It owns no history; the model publishes
// the whole list and hears every action.
class MeetingHistoryView : public ViewOf<contract::meeting_history::Contract, HVUIView> {
 public:
  bool Show(const Variant& params) override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnMeetingListChanged(const Variant& list);
  void OnTextsChanged(const Variant& texts);
  void OnSearchVisibleChanged(const Variant& search);
  void OnSearchLoadingChanged(const Variant& loading);
  void UpdateEditMode(const Variant& list);
  void UpdateNoDataGuide(const Variant& guide);
  void UpdateContent(bool has_rows);
  void ApplyRowBackgrounds();
  bool ShowLoadingMore(bool show);
  void LayoutList();
  bool IsSearchResult() const;
  static bool Continues(const Variant& shown, const Variant& next);

  int GetItemCount() const;
  bool IsTrueItem(int index) const;
  int GetItemType(int index) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  void OnListEvent(int event, IHVFrame* sender, IZRData* data);
  void OnMeetingRowEvent(int event, int index, IMeetingHistoryItem* item);
  void OnRowOwnEvent(int index, IZRData* data);
  void OnRowInvoked(const Variant& row, UINT key);
  void OnRowAction(const Variant& row, history::ItemAction action);
  void SetEditButtons(bool editing);

  hv::Ref<IHVFrame> history_frame_;
  hv::Ref<IHVFrame> list_frame_;
  hv::Ref<IHVFrame> loading_more_;
  hv::Ref<IHVFrame> no_data_panel_;
  hv::Ref<IHVFrame> no_search_result_panel_;
  hv::Ref<IHVFrame> search_loading_panel_;
  hv::Ref<IHVFrame> operation_frame_;
  // The window's close button, which Escape presses outside edit mode.
  hv::Ref<IHVFrame> system_buttons_;
  hv::Ref<IHVButton> manage_button_;
  hv::Ref<IHVButton> delete_button_;
  hv::Ref<IHVButton> cancel_button_;
  hv::Ref<IHVButton> delete_all_button_;
  hv::Ref<IOVListView> list_;
  std::shared_ptr<MeetingHistorySearchView> search_;

  Variant rows_;
  bool restart_ = false;  // The rows are another list than those shown before.
  bool has_more_ = false;
  bool loading_more_shown_ = false;
  bool is_edit_ = false;
  bool pressing_ = false;  // The pointer is down on the list.
  int pointed_row_ = uikit::kNoItem;
  bool search_visible_ = true;
  contract::meeting_history::ListState state_ = contract::meeting_history::ListState::kAll;
  COVListViewAdpaterPtr<MeetingHistoryView> adapter_{
      this, &MeetingHistoryView::GetItemCount, &MeetingHistoryView::GetItemFrame,
      &MeetingHistoryView::IsTrueItem, &MeetingHistoryView::GetItemType};
};
