#pragma once

#include "contract/schedule_invite_lattix.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The window of the invitees or hosts picked in Lattix: a search over them, rows to tick, a delete
// button and one that picks more in Lattix. It keeps no list of its own: it reports what the user
// does, redraws from the model's one state property, and when it closes, the model hands the list
// left back to the page that opened it.
class ScheduleInviteLattixView
    : public ViewOf<contract::schedule_invite_lattix::Contract, HVUIView> {
 public:
  ~ScheduleInviteLattixView() override;

  using HVUIView::Show;
  // Shows and raises the window, or hides it.
  void Show(bool show);
  void BringToTop();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void ReadParams(const Variant& params);
  void BuildWindow(IHVFrame* parent);
  void OnUiDataUpdated(const Variant& data);
  void SearchEditChanged();
  void ClickInviteBtn();
  void CloseWindow();
  void HandBackList();
  void OnRowClicked(IZRData* data);

  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  Variant list_;
  bool can_edit_ = false;
  int user_type_ = 0;
  int page_type_ = 0;
  bool from_personal_meeting_ = false;
  // The list goes back once, whether the window closes by its button or by the system.
  bool handed_back_ = false;

  hv::Ref<IHVCheckButton> select_all_;
  hv::Ref<IHVEdit> search_edit_;
  hv::Ref<IHVButton> clear_button_;
  hv::Ref<IOVListView> list_view_;
  COVListViewAdpaterPtr<ScheduleInviteLattixView> adapter_{
      this, &ScheduleInviteLattixView::GetItemCount, &ScheduleInviteLattixView::GetItemFrame};
};
