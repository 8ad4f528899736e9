#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ui/inmeeting/view/members/keyboard_within.h"
#include "ui/inmeeting/view/members/meeting_item_view.h"
#include "ui/inmeeting/view/members/member_detail_tips.h"
#include "ui/inmeeting/view/members/member_list_item_action_view.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/app_view.h"

// The scrolling list of the member panel: a row for each entry of the array that the panel hands
// it, in that order. An object is an invitee, whose row shows the entry as it is; anything else is
// a member's key, which the row's own model turns into the member's record. The list shows the
// action buttons on the row under the pointer, and the member's card beside it.
class InMeetingMembersListView : public AppView {
 public:
  ~InMeetingMembersListView() override;

  // Replaces the rows and keeps the scroll position. A null array changes nothing. While the
  // pointer is over the list, the rows keep their order, and the new one applies when it leaves.
  void UpdateMemberList(const Variant& members);
  // Only the first `max_count` entries, scrolled to the top: the collapsed search results.
  void UpdateMemberList(const Variant& members, uint32_t max_count);
  // Scrolls to the first row when `flag` is true.
  void ScrollToTop(const Variant& flag);
  void HideDetailTips();
  // Gives the rows the keyboard, as Tab would, when they are shown. False when they are not.
  bool FocusRows();

 private:
  static constexpr int kHideDelayMs = 500;
  static constexpr int kQuickHideDelayMs = 100;

  enum class ItemType { kMember = 0, kInvitee = 1 };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void CreateListView();
  void Replace(const Variant& members);
  void CloseMenuOfGoneInvitee(const Variant& members);
  void CloseMenuOfGoneMember(const Variant& members);

  int GetItemCount() const;
  int GetItemType(int index) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  ATL::CComPtr<IHVFrame> GetMemberItemFrame(const uikit::ItemRequest& request,
                                            const Variant& element);
  ATL::CComPtr<IHVFrame> GetInviteMemberItemFrame(const uikit::ItemRequest& request,
                                                  const Variant& invitee);

  void OnPointerLeftList();
  void OnKeyboardMoved();
  void OnMemberListViewEvent(int event, IHVFrame* sender, IZRData* data);
  void OnRightClick(int index, IHVFrame* row, bool by_keyboard);
  // With the card unless the strip only follows the chosen row through a reload.
  void OnRowEntered(int index, IHVFrame* row, bool with_card = true);
  void FollowChosenRow();
  // Moves the choice from `chosen` to the row of the member that the strip serves, when that
  // member has another row now; whether it moved.
  bool ChooseServedRow(int chosen);
  void OnStripReleased();
  // Whom the strip serves, told to it: `element` is an entry of the array.
  void Serve(const Variant& element, const Variant& member);
  // While the strip holds its member, it stays with that member's row wherever it moves.
  void PutStripOnServedRow();
  void MoveActionStrip(IHVFrame* row);
  void LeaveRow();
  void DetachActionStrip();
  // Null for an invitee's row.
  MeetingItemView* FindItemView(IHVFrame* row) const;

  void SetDetailTips(bool show, IHVFrame* row, const Variant& info);
  void OnDetailTipsHover(hv::MessageId message);

  hv::Ref<IOVListView> member_list_view_;
  Variant member_list_;   // As shown.
  Variant pending_list_;  // Handed over while the pointer held the order, or null.
  bool pointer_inside_ = false;
  bool choosing_quietly_ = false;  // The choice follows its member, and nothing else moves.
  KeyboardWithin keyboard_;        // On the rows or a control of one.
  CZRAsyncCallbackPtr<InMeetingMembersListView> keyboard_moved_{
      this, &InMeetingMembersListView::OnKeyboardMoved};
  std::string hover_user_id_;         // Of the invitee whose row the pointer is on.
  Variant served_;                    // The entry of the array whom the strip serves.
  int pointed_row_ = uikit::kNoItem;  // The row under the pointer.
  ViewHolder<MemberListItemActionView> item_action_view_;
  ViewHolder<MemberDetailTips> member_detail_tips_;
  std::map<IHVFrame*, ViewHolder<MeetingItemView>> item_views_;  // By their row frames.
  COVListViewAdpaterPtr<InMeetingMembersListView> adapter_{
      this, &InMeetingMembersListView::GetItemCount, &InMeetingMembersListView::GetItemFrame,
      nullptr, &InMeetingMembersListView::GetItemType};
};
