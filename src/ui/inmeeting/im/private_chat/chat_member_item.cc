/*
 * Fills the two kinds of receiver row from their skins and writes names, checks and avatars into
 * them. In a member's row, a new text or a new size only posts FitTexts, which later divides the
 * line between name and remark; posting lets the layout settle before anything is measured.
 */
#include "ui/inmeeting/im/private_chat/chat_member_item.h"

#include <algorithm>

#include "contract/avatar.h"
#include "hv/geometry.h"
#include "ui/inmeeting/view/members/members_layout.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

// The skin's gap between the name and the remark.
constexpr int kTextGap = 8;
// A letter and an ellipsis: a remark with less room left goes.
constexpr int kLeastTextWidth = 24;

int WantedWidth(IHVStatic* text) {
  return text->GetText().empty() ? 0 : static_cast<int>(text->GetTextSize().cx);
}

}  // namespace

REGISTER_CLASS(CChatMemberItem, IChatMemberItem::kClassId);
REGISTER_CLASS(CChatAllMemberItem, IChatAllMemberItem::kClassId);

HRESULT CChatMemberItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:ChatMemberSelectWnd.xml|ChatMemberItem", parent))) {
    return E_FAIL;
  }
  nickname_ = FindChild<IHVStatic>(L"nickName");
  remark_ = FindChild<IHVStatic>(L"remarkStatic");
  check_ = FindChild<IHVImage>(L"check");
  return S_OK;
}

void CChatMemberItem::SetNameText(std::wstring_view nickname, std::wstring_view remark) {
  if (nickname_) nickname_->SetText(nickname);
  if (remark_) remark_->SetText(remark);
  deferred_fit_.Post();
}

void CChatMemberItem::FinalDestroy() {
  // A fit still waiting must not run on a row that is being destroyed.
  deferred_fit_.EraseAll();
  CustomControl::FinalDestroy();
}

void CChatMemberItem::HandleMessage(hv::Message& message) {
  // Only the row's own size counts: FitTexts limits the remark's size itself, and a child's
  // message must not start another fit.
  if (message.id == hv::MessageId::kSizeChanged && hv::helper::IsSameFrame(message.sender, this)) {
    deferred_fit_.Post();
  }
  CustomControl::HandleMessage(message);
}

void CChatMemberItem::FitTexts() {
  if (!nickname_ || !remark_) return;
  // The name fills what the remark leaves, so together they hold the room of the line.
  const int room = hv::Width(nickname_->GetRect()) +
                   (remark_->IsHidden() ? 0 : kTextGap + hv::Width(remark_->GetRect()));
  // With a name 100 wide and a shown remark 42 wide, the room is 100 + 8 + 42 = 150. A hidden
  // remark takes no part, so the room is then the name's width alone.
  const members_layout::NameLine fitted =
      members_layout::FitNameLine(room, kTextGap, kLeastTextWidth,
                                  {.name = WantedWidth(nickname_), .roles = WantedWidth(remark_)});
  // Decided anew at each fit, so a hidden remark returns once the line has room for it.
  remark_->SetHidden(fitted.roles <= 0);
  if (fitted.roles > 0) remark_->SetMaxSize({fitted.roles, hv::Height(nickname_->GetRect())});
}

void CChatMemberItem::SetAvatarInfo(framework::Variant* user_info) {
  if (!user_info) return;
  const hv::Ref<IHVFrame> frame = FindChild<IHVFrame>(L"avatarFrame");
  if (!frame) return;
  // Written into the caller's value, so callers pass one that may change.
  user_info->Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  hv::Ref<IHVFrame> avatar = ::FindOptionalChild<IHVFrame>(frame, L"avatarView");
  if (!avatar) {
    user_info->Set(contract::avatar::kHoverShowsPreview, false);
    avatar = avatars.CreateAvatarFrame(frame, *user_info);
    // The name lets the next call find this frame and update it instead of creating a second one.
    if (avatar) avatar->SetName(L"avatarView");
  }
  avatars.UpdateAvatar(avatar, *user_info);
}

void CChatMemberItem::SetChecked(bool checked) {
  if (check_) check_->SetHidden(!checked);
}

// This row has no remark to share the line with, so its text needs no deferred fit.
HRESULT CChatAllMemberItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:ChatMemberSelectWnd.xml|ChatAllMemberItem", parent))) {
    return E_FAIL;
  }
  name_ = FindChild<IHVStatic>(L"allItemName");
  check_ = FindChild<IHVImage>(L"check");
  return S_OK;
}

void CChatAllMemberItem::SetNameText(std::wstring_view text) {
  if (name_) name_->SetText(text);
}

void CChatAllMemberItem::SetChecked(bool checked) {
  if (check_) check_->SetHidden(!checked);
}
