#pragma once

#include <map>
#include <string>

#include "contract/waiting_members.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "ui/inmeeting/view/members/keyboard_within.h"
#include "ui/inmeeting/view/members/member_detail_tips.h"
#include "ui/inmeeting/view/members/waiting_item_view.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/view_of.h"

// Hears of the members whom a waiting list finds among those that the panel's model names.
class IWaitingMemberActionDelegate {
 public:
  virtual void OnWaitingMemberAction(const framework::Variant& member) = 0;

 protected:
  ~IWaitingMemberActionDelegate() = default;
};

// The scrolling list of the members who wait in the waiting room. The member panel has two, for
// its waiting-room tab and for search results, and feeds each its array of entries
// (contract::waiting_members). What is done with a row goes to the list's model, which knows the
// member from the row last entered.
class WaitingMembersListView : public ViewOf<contract::waiting_members::Contract> {
 public:
  // `delegate` outlives the view.
  explicit WaitingMembersListView(IWaitingMemberActionDelegate* delegate);
  ~WaitingMembersListView() override;

  // Null changes nothing. The list keeps its scroll position.
  void UpdateUserList(const Variant& members);
  // Gives the rows the keyboard, as Tab would, when they are shown. False when they are not.
  bool FocusRows();
  // The first `max_count` of `members`, from the top.
  void UpdateSearchUserList(const Variant& members, unsigned max_count);
  // Tells the delegate of each member of `members` who is in the list, by kUserId.
  void ReportListedMembers(const Variant& members);
  // A true flag brings the first row into view.
  void ScrollToTop(const Variant& flag);
  void HideDetailTips();
  // Whether the member panel is docked: the more menu opens from its own button then, and from
  // the allow button beside it otherwise.
  void SetDocked(bool docked) { docked_ = docked; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  int GetItemCount() const { return static_cast<int>(members_.AsArray().size()); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  std::shared_ptr<WaitingItemView> MakeRow(const Variant& entry, IHVFrame* parent);
  void UpdateItemView(CWaitingMemberViewItem* item, const Variant& entry);

  void FollowClickedRow(IHVFrame* row);
  bool IsMoreMenuOpen() const;
  void OnRowEntered(IZRData* data);
  void OnRowChosen(IZRData* data, bool chosen);
  void SetDetailTips(IHVFrame* row, const Variant& user_info);
  void FollowCardRow();
  void OnDetailTipsHover(hv::MessageId message);
  void OnMoreActionBtnClicked();
  void OnInitUIData(const Variant& groups);
  void FitToWholeRows();

  IWaitingMemberActionDelegate* const delegate_;
  hv::Ref<IOVListView> list_;
  Variant members_;
  hv::OwnedMenu more_menu_;
  hv::Ref<IHVFrame> last_hovered_row_;
  int card_row_ = 0;  // The index of the row that the card was shown beside.
  bool pointer_on_row_ = false;
  KeyboardWithin keyboard_;                                // On the rows or a button of one.
  std::map<IHVFrame*, ViewHolder<WaitingItemView>> rows_;  // By their root frames.
  ViewHolder<MemberDetailTips> member_detail_tips_;
  std::wstring more_menu_title_;
  bool docked_ = false;
  COVListViewAdpaterPtr<WaitingMembersListView> adapter_{
      this, &WaitingMembersListView::GetItemCount, &WaitingMembersListView::GetItemFrame};
};
