#pragma once

#include <string>

#include "ui/main/home/row_action.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/app_base_view.h"

struct IMeetingItem;

// The home page's days and meetings, in the "MeetingListFrame" of its host. It has no model: it
// shows the rows of contract/home.h, and tells its parent what the user does.
class MeetingListView : public AppBaseView {
 public:
  enum class Event {
    kOpenMeeting = 500,  // The arguments of these two are those of contract::home::Action.
    kRowCommand = 501,
    kLoadMore = 502,
    kOpenHistory = 503,
  };

  // Also takes away the spinner of kLoadMore. The scroll position stays.
  void SetRows(Variant rows);
  // The link that the first row shows, if it is a day row.
  void SetHistory(bool shown, std::wstring title);
  void set_can_load_more(bool can_load_more) { can_load_more_ = can_load_more; }

  bool has_rows() const { return GetItemCount() > 0; }
  // Whether the menu opened last was a recurring meeting's; true before the first.
  bool last_menu_was_recurring() const { return last_menu_was_recurring_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Reload();
  int GetItemCount() const;
  bool IsMeetingRow(int index) const;
  ATL::CComPtr<IHVFrame> GetMeetingItemFrame(const uikit::ItemRequest& request);

  void OnListEvent(int event, IHVFrame* sender, IZRData* data);
  void OnMeetingRowEvent(int event, int index, IMeetingItem* item);
  void LoadMore();
  void HandleRowAction(IMeetingItem* item, Variant row, home::RowAction action);
  void ShowActionMenu(IMeetingItem* item, const Variant& row);

  Variant rows_;
  hv::Ref<IOVListView> list_;
  hv::Ref<IHVFrame> loading_more_;
  std::wstring history_title_;
  bool history_shown_ = false;
  bool can_load_more_ = true;
  bool menu_open_ = false;
  bool last_menu_was_recurring_ = true;
  COVListViewAdpaterPtr<MeetingListView> adapter_{
      this, &MeetingListView::GetItemCount, &MeetingListView::GetMeetingItemFrame,
      &MeetingListView::IsMeetingRow, &MeetingListView::IsMeetingRow};
};
