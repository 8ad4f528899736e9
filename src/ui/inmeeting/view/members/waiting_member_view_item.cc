/*
 * Builds and updates the visible row of a waiting member: the name, the organisation line, the
 * avatar, and either the action buttons or a wording in their place. Create looks up the skin's
 * children once, and the later setters write to those it found, passing over missing ones. The
 * name may take only the width the actions leave, so it is fitted after each name change, and a
 * relayout is posted when the row or its action panel moves or changes size.
 */
#include "ui/inmeeting/view/members/waiting_member_view_item.h"

#include "contract/avatar.h"
#include "contract/waiting_members.h"
#include "hv/drawing.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"

REGISTER_CLASS(CWaitingMemberViewItem, IWaitingMemberViewItem::kClassId);

namespace {

using namespace contract::waiting_members;
using framework::Variant;

constexpr wchar_t kParentButtonImage[] = L"res:app\\UIKit\\Button\\combination_button_parent.png";
// Between the name and the action area.
constexpr int kNameMargin = 80;

}  // namespace

HRESULT CWaitingMemberViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  // While this is set, HandleMessage posts no relayout for the size and position messages that
  // come during loading, when the children are not looked up yet.
  creating_ = true;
  const HRESULT result =
      LoadSkin(L"platformxtml:InMeetingMemberView.xml|WaitingMemberViewItem", parent);
  if (SUCCEEDED(result)) {
    nick_name_ = FindChild<IHVStatic>(L"nickName");
    rank_information_ = FindChild<IHVStatic>(L"rankInformation");
    action_panel_ = FindChild<IHVFrame>(L"actionPanel");
    remove_button_ = FindChild<IHVButton>(L"removeActionBtn");
    allow_button_ = FindChild<IHVButton>(L"allowActionBtn");
    more_button_ = FindChild<IHVButton>(L"moreItemBtn");
    allow_parent_button_ = FindChild<IHVButton>(L"allowParentBtn");
    join_wording_ = FindChild<IHVStatic>(L"JoinWording");
    if (allow_parent_button_) {
      allow_parent_button_->SetBackground(
          hv::MakeImageDrawing(MakePlatformResPath(kParentButtonImage)));
      allow_parent_button_->Invalidate();
    }
  }
  creating_ = false;
  return FAILED(result) ? E_FAIL : S_OK;
}

void CWaitingMemberViewItem::FinalDestroy() {
  // Pending relayouts are dropped before the base class tears the control down.
  relayout_.EraseAll();
  CustomControl::FinalDestroy();
}

void CWaitingMemberViewItem::HandleMessage(hv::Message& message) {
  const bool resized =
      message.id == hv::MessageId::kSizeChanged || message.id == hv::MessageId::kPositionChanged;
  if (!creating_ && resized &&
      (hv::helper::IsSameFrame(message.sender, this) || message.sender == action_panel_.Get())) {
    // Posted rather than done here, and the message still goes on to the base class.
    relayout_.Post();
  }
  CustomControl::HandleMessage(message);
}

void CWaitingMemberViewItem::SetNickName(std::wstring_view nickname, std::wstring_view organization,
                                         bool keep_organization) {
  // With keep_organization set, the line stays as it is, whatever organization holds. Otherwise an
  // empty one hides it and leaves its old text unseen.
  if (!keep_organization && rank_information_) {
    rank_information_->SetHidden(organization.empty());
    if (!organization.empty()) rank_information_->SetText(organization);
  }
  if (nick_name_) nick_name_->SetText(nickname);
  AdjustNickNameWidth();
}

void CWaitingMemberViewItem::UpdateAvatar(Variant data) {
  data.Set(contract::avatar::kBig, false);
  const hv::Ref<IHVFrame> head = FindChild<IHVFrame>(L"headFrame");
  hv::Ref<IHVFrame> avatar = ::FindOptionalChild<IHVFrame>(head, L"avatarView");
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  if (!avatar) {
    // Set only when the avatar frame is created. The name given below lets the next call find that
    // frame instead of making a second one.
    data.Set(contract::avatar::kHoverShowsPreview, true);
    avatar = avatars.CreateAvatarFrame(head, data);
    if (avatar) avatar->SetName(L"avatarView");
  }
  avatars.UpdateAvatar(avatar, data);
}

void CWaitingMemberViewItem::ShowActionButtons(const Variant& entry) {
  // The texts change only when all three are present; an entry lacking one keeps the earlier
  // texts, yet the buttons are shown either way.
  if (entry.Has(kAllowText) && entry.Has(kRemoveText) && entry.Has(kBusyWording)) {
    const std::wstring allow = entry.GetWStr(kAllowText);
    const std::wstring remove = entry.GetWStr(kRemoveText);
    if (allow_button_) {
      allow_button_->SetText(allow);
      allow_button_->SetToolTip(allow);
    }
    if (remove_button_) {
      remove_button_->SetText(remove);
      remove_button_->SetToolTip(remove);
    }
    if (join_wording_) join_wording_->SetText(entry.GetWStr(kBusyWording));
  }
  ShowButtons(true);
}

void CWaitingMemberViewItem::SetOperationState(contract::waiting_member::OperationState state) {
  ShowButtons(state != contract::waiting_member::OperationState::kBusy);
}

void CWaitingMemberViewItem::ShowButtons(bool shown) {
  for (IHVFrame* button :
       {static_cast<IHVFrame*>(allow_button_.Get()), static_cast<IHVFrame*>(remove_button_.Get()),
        static_cast<IHVFrame*>(more_button_.Get()),
        static_cast<IHVFrame*>(allow_parent_button_.Get())}) {
    if (button) button->SetHidden(!shown);
  }
  // The wording takes the opposite state, so it and the buttons are not shown together.
  if (join_wording_) join_wording_->SetHidden(shown);
}

void CWaitingMemberViewItem::AdjustNickNameWidth() {
  if (!nick_name_) return;
  int actions = action_panel_ ? hv::SizeOf(action_panel_->GetRect()).cx : 0;
  // When the panel is missing or has no width, the wording's width is reserved instead.
  if (actions <= 0 && join_wording_) actions = hv::SizeOf(join_wording_->GetRect()).cx;
  const SIZE own = GetSize();
  // A row 400 wide with actions of 120 leaves the name 400 - 120 - 80 = 200; a row 150 wide would
  // give -50, which is held at 0.
  nick_name_->SetMaxSize({std::max(0L, own.cx - actions - kNameMargin), own.cy});
}
