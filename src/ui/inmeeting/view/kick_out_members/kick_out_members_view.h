#pragma once

#include <map>
#include <memory>

#include "contract/kick_out.h"
#include "hv/edit.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/view_of.h"

class KickOutMemberItemView;
struct IKickOutMemberViewItem;

// The window in which the host removes members, one at a time, with a search over them. It
// decides nothing: the list and the texts come from the model, and any confirmation too.
class KickOutMembersView : public ViewOf<contract::kick_out::Contract> {
 public:
  ~KickOutMembersView() override;

  // Shows the window and raises it.
  void Show(const Variant& params);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void OnTitleChanged(const Variant& title);
  void OnUserListChanged(const Variant& list);
  void SearchEditChanged();
  void OnListEvent(int id, IHVFrame* sender, IZRData* data);

  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  std::shared_ptr<KickOutMemberItemView> MakeRow(const Variant& member, IHVFrame* parent);
  // For the member that the row shows when it is clicked, whatever the pointer passed before.
  void RemoveMemberOf(const std::weak_ptr<KickOutMemberItemView>& row);

  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVEdit> search_edit_;
  hv::Ref<IHVStatic> not_found_;
  hv::Ref<IHVButton> clear_button_;
  hv::Ref<IOVListView> list_;
  COVListViewAdpaterPtr<KickOutMembersView> adapter_{this, &KickOutMembersView::GetItemCount,
                                                     &KickOutMembersView::GetItemFrame};
  Variant user_list_;
  // The rows' views, by their items; kept for reuse as long as the window is.
  std::map<IKickOutMemberViewItem*, std::shared_ptr<KickOutMemberItemView>> rows_;
};
