#pragma once

#include "uikit/control/ov_list_view.h"
#include "uikit/view/app_view.h"

// The drop-down of recent meetings under the join window's code edit. It has no model: it shows
// what its params hold, and tells its parent what the user does.
class HistoryMeetingListView : public AppView {
 public:
  enum class Event {
    kChosen = 0,  // kMeetingCode as shown, and kIndex (contract/join_meeting.h).
    kClear = 1,
  };

  // `origin` is where its body starts on the screen, in device pixels.
  static Variant MakeParams(const Variant& meetings, const Variant& clear_text, POINT origin);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void MoveBodyTo(POINT origin);
  const Variant& meetings() const;
  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  void OnRowClicked(IZRData* data);

  COVListViewAdpaterPtr<HistoryMeetingListView> adapter_{
      this, &HistoryMeetingListView::GetItemCount, &HistoryMeetingListView::GetItemFrame};
};
