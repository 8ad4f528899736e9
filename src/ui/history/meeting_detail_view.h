#pragma once

#include <map>
#include <memory>

#include "contract/meeting_detail.h"
#include "hv/button.h"
#include "ui/history/meeting_detail_items.h"
#include "ui/history/meeting_detail_sub_view.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

namespace meeting_detail {

// What a row's action event sends to the model: the chosen entry of its kActionItems ([i]) or of
// its kMoreActionItems ([1, j]); the row itself for any other index.
framework::Variant ChosenAction(const framework::Variant& row, IZRArray* index);

// The gap below a row of `cell_type`: sub rows stand apart from what follows them.
int SpacingAfter(contract::meeting_detail::CellType cell_type);

}  // namespace meeting_detail

// The record of one past meeting: its subject, a list of detail rows and the button that joins or
// ends it while it runs. The model publishes every row and text. The window closes the pages that
// belong to a meeting's record, its chat record, votes and documents, whenever it is shown or goes.
class MeetingDetailView : public ViewOf<contract::meeting_detail::Contract, HVUIView> {
 public:
  bool Show(const Variant& params) override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnRowsChanged(const Variant& rows);
  void OnSubjectChanged(const Variant& subject);
  void OnMeetingStateChanged(const Variant& state);
  void OnDocsListChanged(const Variant& documents);
  void OnEnterMeeting(const Variant& meeting);
  void OnViewTitleChanged(const Variant& title);
  void OnCopyText(const Variant& text);
  void ClosePeerPages();

  int GetItemCount() const;
  bool IsTrueItem(int index) const;
  int GetItemType(int index) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  ATL::CComPtr<IHVFrame> GetSubRowFrame(const uikit::ItemRequest& request, const Variant& row);

  void OnListEvent(int event, IHVFrame* sender, IZRData* data);

  hv::Ref<IOVListView> list_;
  hv::Ref<IHVButton> join_end_normal_;
  hv::Ref<IHVButton> join_end_high_;
  Variant rows_;
  std::map<IHVFrame*, std::shared_ptr<MeetingDetailSubView>> sub_rows_;
  COVListViewAdpaterPtr<MeetingDetailView> adapter_{
      this, &MeetingDetailView::GetItemCount, &MeetingDetailView::GetItemFrame,
      &MeetingDetailView::IsTrueItem, &MeetingDetailView::GetItemType};
};
