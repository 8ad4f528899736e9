#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basalt/timer.h"
#include "contract/profile.h"
#include "hv/owned.h"
#include "ui/common/image_view.h"
#include "ui/profile/message_center_entrance_view.h"
#include "ui/profile/pay_info_view.h"
#include "uikit/view/view_of.h"

class AvatarView;

// The personal center: a card under the avatar on home, with the user's name and account, a list
// of rows from the model and the sign-out button. It hides itself, like a menu, as soon as the
// user turns to a window that is not its own.
class ProfileView : public ViewOf<contract::profile::Contract> {
 public:
  static constexpr int kFocusWatchMs = 50;

  // `params` may carry the point of contract::profile_page, in device pixels. The card shows
  // itself when its model has answered.
  void Show(const Variant& params);
  void DoModal();
  void Hide();
  // Null without a window.
  HWND GetWndHandle() const;

 private:
  using CellType = contract::profile::CellType;

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void PlaceWindow(POINT point);
  void KeepOnItsMonitor();
  void StartFocusWatch();
  void OnFocusWatch();
  void OnHidden();

  void OnProfileInfoChanged(const Variant& info);
  void UpdateHeader(const Variant& header);
  void SetAccountTag(const Variant& header);
  void SetPayTagIcon(const std::string& path);

  // The list.
  void ClearCells();
  void BuildCells(const Variant& info);
  void BuildCell(const Variant& item, bool& has_meeting_code);
  void BindCellClick(IHVFrame* row, CellType type, const Variant& item);
  void BuildSwitchIdentityRow(const Variant& button);
  void BuildButtonFrame(const Variant& button);
  void OnSwitchIdentityShown(bool shown);
  void OnSwitchIdentityDot(bool shown);
  void OnCheckVersionClick();

  hv::Ref<IHVFrame> content_;
  hv::Ref<IHVFrame> content_frame_;
  std::shared_ptr<AvatarView> avatar_view_;
  ViewHolder<ImageView> pay_tag_image_view_;
  ViewHolder<ProfilePayInfoView> pay_info_view_;
  // Made again by the first data after a hide of the focus watch.
  ViewHolder<ProfileMessageCenterEntranceView> messages_entrance_;
  basalt::Timer focus_watch_;

  std::vector<std::pair<hv::Ref<IHVFrame>, CellType>> cells_;
  hv::Owned<IHVFrame> pmi_item_;
  hv::Ref<IHVFrame> switch_identity_item_;
  hv::Ref<IHVFrame> button_frame_;

  bool nickname_clickable_ = false;
  bool ruvion_bound_ = false;
  bool show_pending_ = false;
};
