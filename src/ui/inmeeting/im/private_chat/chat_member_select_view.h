#pragma once

#include <map>
#include <memory>

#include "contract/chat_member_select.h"
#include "hv/edit.h"
#include "hv/window.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/view_of.h"

class ChatMemberSelectItemView;

// The pop-up in which the user picks whom the next chat message goes to: everyone, or a member
// found by search. It decides nothing: the list, the receiver and the texts are the model's.
class ChatMemberSelectView : public ViewOf<contract::chat_member_select::Contract> {
 public:
  // `flag` tells the model which choice this pop-up serves; it comes back with kMemberPicked and
  // kClosed.
  explicit ChatMemberSelectView(bool flag) : flag_(flag) {}
  ~ChatMemberSelectView() override;

  // Shows the pop-up with its top left corner there, in device pixels, and gives it the keyboard.
  void ShowAt(int x, int y);
  // Shows it under `anchor`, or over it where the monitor has no room below, and keeps it there as
  // its rows come and go. In device pixels.
  void ShowBeside(const RECT& anchor);
  // The pop-up's body, without its shadow, in device pixels.
  SIZE GetPopupSize();
  void ClosePopup();

 private:
  void ShowWithKeyboard();
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void CreateMemberList();
  void OnUserListUpdate(const Variant& menu);
  void OnReceiverUpdate(const Variant& receiver);
  void OnAuthorityHintUpdate(const Variant& hint);
  void UpdateWndSize();
  void SearchEditChanged();
  void OnSearchEditFocus(IZRData* data);
  void OnListItemClick(IZRData* data);
  // Up and Down in the search mark a row, and Enter picks it.
  void OnSearchKey(hv::Message& message);
  void Pick(int index);

  int GetItemCount() const;
  int GetItemType(int index) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  ATL::CComPtr<IHVFrame> BuildGroupItem(const Variant& entry, const uikit::ItemRequest& request);
  ATL::CComPtr<IHVFrame> BuildMemberItem(const Variant& entry, const uikit::ItemRequest& request);
  // Whether the entry, or the member of that row, is the selected receiver.
  bool IsChecked(const Variant& entry) const;

  hv::Ref<IHVPopupWin> popup_;
  hv::Ref<IOVListView> list_;
  hv::Ref<IHVFrame> search_frame_;
  hv::Ref<IHVEdit> search_edit_;
  hv::Ref<IHVStatic> authority_hint_;
  hv::Ref<IHVStatic> not_found_;
  hv::Ref<IHVButton> clear_button_;
  CHVMessageListenerHelper<ChatMemberSelectView> messages_{this};
  COVListViewAdpaterPtr<ChatMemberSelectView> adapter_{this, &ChatMemberSelectView::GetItemCount,
                                                       &ChatMemberSelectView::GetItemFrame, nullptr,
                                                       &ChatMemberSelectView::GetItemType};
  Variant user_list_;
  // Each row keeps its view as long as this pop-up lives.
  std::map<IHVFrame*, std::shared_ptr<ChatMemberSelectItemView>> rows_;
  Variant selected_;
  const bool flag_;
  bool hint_hidden_ = true;
  bool not_found_shown_ = false;
  bool search_disabled_ = false;
};
