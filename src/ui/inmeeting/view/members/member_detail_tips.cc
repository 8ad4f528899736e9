#include "ui/inmeeting/view/members/member_detail_tips.h"

#include <algorithm>

#include "contract/avatar.h"
#include "contract/member_row.h"
#include "hv/dpi.h"
#include "hv/text.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

using namespace contract::member_row;

// As the skin lays the card out: its padding, the avatar and the gap after it.
constexpr int kPadding = 16;
constexpr int kAvatarSize = 44;
constexpr int kGap = 12;
// A card of short texts keeps this width.
constexpr int kLeastWidth = 200;

// Hidden while it has nothing to say.
void ShowText(IHVStatic* text, std::wstring_view value) {
  if (!text) return;
  text->SetText(value);
  text->SetHidden(value.empty());
}

}  // namespace

POINT PlaceMemberCard(const RECT& monitor, POINT row_point, const RECT& row, int card_width) {
  const int row_width = hv::Width(row);
  const bool fits_right = monitor.right - (row_point.x + row_width) > card_width;
  return {fits_right ? row_point.x + row_width : row_point.x - card_width, row_point.y};
}

int FitCardWidth(const RECT& monitor, POINT row_point, const RECT& row, int least, int wanted) {
  const int room_right = monitor.right - (row_point.x + hv::Width(row)) - 1;
  const int room_left = row_point.x - monitor.left;
  // Where neither side has the least room, the card keeps it and lies as the placement says.
  const int most = std::max({room_right, room_left, least});
  return std::min(std::max(wanted, least), most);
}

int CenterCardOnRow(POINT row_point, const RECT& row, int card_height) {
  return row_point.y + hv::Height(row) / 2 - card_height / 2;
}

hv::Ref<IHVFrame> MemberDetailTips::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  return AdoptFrame(CreateStandardWnd(L"platformxtml:MemberDetailTips.xml|MemberDetailTips", host));
}

void MemberDetailTips::OnActivate() {
  card_body_ = Find(L"cardBody");
  messages_.AddListener(card_body_, &MemberDetailTips::OnMessage);
}

void MemberDetailTips::OnDeactivate() {
  list_window_messages_.Clear();
  timers_.EraseAll();
  hide_pending_ = false;
  show_pending_ = false;
}

void MemberDetailTips::SetPosition(const RECT& monitor, const RECT& row, POINT row_point) {
  if (!window()) return;
  monitor_ = monitor;
  row_ = row;
  row_point_ = row_point;
}

void MemberDetailTips::Show(const Variant& record) {
  if (!window()) {
    ORVANE_LOG(Error) << "tips_wnd_ is nullptr.";
    return;
  }
  if (record.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  const bool changed = !user_info_.IsNull() && user_info_.GetStr(kUserId) != record.GetStr(kUserId);
  if (changed) window()->Show(SW_HIDE);
  user_info_ = record;
  WatchListWindow();
  hide_pending_ = false;
  timers_.Erase(kHideTimer);
  timers_.SetTimeout(changed ? kShowDelayMs : 0, kShowTimer);
  show_pending_ = true;
}

void MemberDetailTips::Hide(int delay_ms) {
  hide_pending_ = true;
  show_pending_ = false;
  timers_.Erase(kShowTimer);
  timers_.SetTimeout(delay_ms, kHideTimer);
}

void MemberDetailTips::MoveToTips() {
  if (!window()) {
    ORVANE_LOG(Error) << "tips_wnd_ is nullptr.";
    return;
  }
  if (!std::exchange(hide_pending_, false)) return;
  timers_.Erase(kHideTimer);
}

// The list may lie in another window than before, when its panel was moved.
void MemberDetailTips::WatchListWindow() {
  list_window_messages_.Clear();
  const std::shared_ptr<AppBaseView> list = parent_view();
  const hv::Ref<IHVWin> list_window = list ? list->window() : nullptr;
  if (!list_window) return;
  list_window_messages_.AddMessageHandler(list_window, hv::MessageId::kWindowActivation,
                                          &MemberDetailTips::OnListWindowActivation);
}

// The card stays above every window: the one that takes the activation from the list's own, a
// dialog or another window opened over it, would lie beneath the card.
void MemberDetailTips::OnListWindowActivation(hv::Message& message) {
  if (message.active || !window()) return;
  timers_.EraseAll();
  hide_pending_ = false;
  show_pending_ = false;
  pointer_inside_ = false;
  window()->Show(SW_HIDE);
}

bool MemberDetailTips::IsPointerOnCard() const {
  return pointer_inside_ || hv::Contains(window()->GetScreenRect(), hv::CursorPosition());
}

bool MemberDetailTips::is_shown() const { return window() && !window()->IsHidden(); }

void MemberDetailTips::OnTimer(ZRTimerId id) {
  if (!window()) return;
  if (id == kHideTimer) {
    hide_pending_ = false;
    // The row may tell that the pointer has left it only after the card has seen it come.
    if (!IsPointerOnCard()) window()->Show(SW_HIDE);
    return;
  }
  show_pending_ = false;
  UpdateContent();
  // A card that is shown already is only refreshed, and stays under a menu opened meanwhile.
  if (is_shown()) return;
  window()->Show(SW_SHOWNOACTIVATE);
  BringFrameWindowToTop(root_frame(), /*activate=*/false);
}

void MemberDetailTips::OnMessage(hv::Message& message) {
  const bool hover =
      message.id == hv::MessageId::kPointerEnter || message.id == hv::MessageId::kPointerLeave;
  // The body counts its children as inside, so its own messages say where the pointer is.
  if (!hover || !hv::helper::IsSameFrame(message.sender, card_body_)) return;
  pointer_inside_ = message.id == hv::MessageId::kPointerEnter;
  if (hover_callback_) hover_callback_(message.id);
}

void MemberDetailTips::UpdateContent() {
  if (user_info_.IsNull()) return;
  const std::wstring organization =
      user_info_.GetBool(kShowOrgInfo) ? user_info_.GetWStr(kOrgInfoText) : L"";
  const auto rank = Find<IHVStatic>(L"rankInformation");
  rank->SetText(organization);
  rank->SetHidden(organization.empty());
  Find(L"infoFrame")->SetHidden(false);
  Find<IHVStatic>(L"infoStatic")->SetText(user_info_.GetWStr(kNickname));
  ShowText(Find<IHVStatic>(L"roleStatic"), user_info_.GetWStr(kRoles));
  ShowText(Find<IHVStatic>(L"remarkStatic"), user_info_.GetWStr(kRemark));

  Variant avatar = user_info_;
  avatar.Set(contract::avatar::kHoverShowsPreview, false);
  avatar.Set(contract::avatar::kBig, true);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(Find(L"headFrame"), avatar), avatar);
  UpdateWndSize(WantedWidth());
}

int MemberDetailTips::WantedWidth() {
  int widest = 0;
  for (const wchar_t* name : {L"infoStatic", L"roleStatic", L"remarkStatic", L"rankInformation"}) {
    const auto text = Find<IHVStatic>(name);
    if (!text || text->IsHidden()) continue;
    widest = std::max<int>(widest, text->GetTextSize().cx);
  }
  return kPadding + kAvatarSize + kGap + widest + kPadding;
}

void MemberDetailTips::UpdateWndSize(int wanted_width) {
  if (!window()) {
    ORVANE_LOG(Error) << "tips_wnd_ is nullptr.";
    return;
  }
  // The window follows its content, so its height follows the texts at the width they get. The
  // width is the body's, which the shadow band lies around; beside the row, the body keeps the
  // band's width from it, so that the shadow never lies over the row.
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets band = window()->GetBorderInsets();
  const int beside =
      FitCardWidth(monitor_, row_point_, row_, Util::HV::DPI::Scaled(kLeastWidth) + band.left,
                   Util::HV::DPI::Scaled(wanted_width) + band.left);
  window()->SetWidth(beside - band.left + band.Width());
  window()->UpdateLayout();
  const int height = hv::Height(window()->GetRect());
  POINT place = PlaceMemberCard(monitor_, row_point_, row_, beside);
  if (place.x < row_point_.x) place.x -= band.left;
  window()->SetPosition({place.x, CenterCardOnRow(row_point_, row_, height)});
}
