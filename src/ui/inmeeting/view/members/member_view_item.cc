/*
 * Loads the skin of one member row, keeps references to the children that it resizes, and passes
 * on to them the values it is given. Setting the user info fills the texts and fits them at once.
 * A change in the size of the row, or of its icon or action panel, posts a deferred pass of the
 * same fitting, which gives the name line what the panels, the paddings and the noise text leave.
 * The icon setters choose an image or a hidden state and leave the fitting to those size messages.
 */
#include "ui/inmeeting/view/members/member_view_item.h"

#include <array>
#include <string>

#include "contract/avatar.h"
#include "contract/member_row.h"
#include "ui/inmeeting/view/members/members_layout.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/mic/mic_view_manager.h"

namespace {

using hv::helper::SetChildHidden;

constexpr wchar_t kFolder[] = L"res:app\\memberControl_Wnd\\";
// What the avatar (32), the paddings (16 and 12) and the two gaps (12) of a row take beside its
// texts and icons.
constexpr int kReservedWidth = 84;
// The skin's gap between the texts of the name line.
constexpr int kNameLineGap = 4;
// A letter and an ellipsis: a text with less room left goes.
constexpr int kLeastTextWidth = 24;

// Those of the states from 1 up.
constexpr std::array kNetworkIcons = {
    L"memberlist_network_quality_great.png",
    L"memberlist_network_quality_normal.png",
    L"memberlist_network_quality_bad.png",
    L"memberlist_network_quality_disconnect.png",
};

int ShownWidth(IHVStatic* text) { return text->IsHidden() ? 0 : hv::Width(text->GetRect()); }

// What a text of the name line needs, and 0 for one that has nothing to say.
int WantedWidth(IHVStatic* text) {
  // Measures the text itself, not its frame, whose width may still carry the limit of an earlier
  // fitting.
  return text->GetText().empty() ? 0 : static_cast<int>(text->GetTextSize().cx);
}

// A text that was left no room goes, and comes back when the line has room again.
void FitText(IHVStatic* text, int width, int height) {
  // The hidden state is set both ways, so a text dropped in a narrow row returns in a wider one.
  text->SetHidden(width <= 0);
  if (width > 0) text->SetMaxSize({width, height});
}

std::wstring InFolder(std::wstring_view file_name) { return kFolder + std::wstring(file_name); }

std::wstring VideoIcon(CMemberViewItem::VideoState state) {
  switch (state) {
    case CMemberViewItem::VideoState::kOn:
      return InFolder(L"control_video_on_normal.png");
    case CMemberViewItem::VideoState::kOff:
      return InFolder(L"control_video_off_normal.png");
  }
  return {};
}

}  // namespace

HRESULT CMemberViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  // Keeps HandleMessage from posting a layout while the skin loads and the children below are
  // still being looked up.
  building_ = true;
  const HRESULT result = LoadSkin(L"platformxtml:InMeetingMemberView.xml|MemberViewItem", parent);
  if (FAILED(result)) return result;
  action_panel_ = FindChild<IHVFrame>(L"actionPanel");
  icon_panel_ = FindChild<IHVFrame>(L"iconPanel");
  info_stack_panel_ = FindChild<IHVFrame>(L"infoStackPanel");
  info_static_ = FindChild<IHVStatic>(L"infoStatic");
  role_static_ = FindChild<IHVStatic>(L"roleStatic");
  remark_static_ = FindChild<IHVStatic>(L"remarkStatic");
  noise_static_ = FindChild<IHVStatic>(L"noiseStatic");
  rank_information_ = FindChild<IHVStatic>(L"rankInformation");
  network_quality_icon_ = FindChild<IHVImage>(L"networkQualityIcon");
  building_ = false;
  return S_OK;
}

void CMemberViewItem::FinalDestroy() {
  // A layout still posted must go before the row is torn down, since it would run on children that
  // are gone.
  deferred_layout_.EraseAll();
  CustomControl::FinalDestroy();
}

void CMemberViewItem::HandleMessage(hv::Message& message) {
  const bool resized =
      message.id == hv::MessageId::kSizeChanged || message.id == hv::MessageId::kPositionChanged;
  // Posted rather than run here, so that the texts are fitted after the base class has handled the
  // message.
  if (!building_ && resized && IsLayoutSender(message.sender)) deferred_layout_.Post();
  CustomControl::HandleMessage(message);
}

bool CMemberViewItem::IsLayoutSender(const IHVFrame* sender) {
  // The row and the two panels are the widths that UpdateTextLayout starts from. The texts that it
  // resizes are left out, so their own size messages do not start another pass.
  return sender && (hv::helper::IsSameFrame(const_cast<IHVFrame*>(sender), this) ||
                    sender == action_panel_.Get() || sender == icon_panel_.Get());
}

void CMemberViewItem::OnAsyncCall() { UpdateTextLayout(); }

void CMemberViewItem::SetUserInfo(std::wstring_view nickname, std::wstring_view remark,
                                  std::wstring_view noise, hv::Color noise_color,
                                  std::wstring_view organization) {
  // Kept for UpdateTextLayout, which also runs later from a size message, when the organisation
  // text is no longer at hand.
  has_org_info_ = !organization.empty();
  rank_information_->SetText(organization);
  rank_information_->SetHidden(!has_org_info_);

  info_static_->SetText(nickname);
  info_static_->SetToolTip(nickname);
  remark_static_->SetText(remark);
  remark_static_->SetToolTip(remark);
  remark_static_->SetHidden(remark.empty());
  noise_static_->SetText(noise);
  noise_static_->SetTextColor(noise_color);
  noise_static_->SetHidden(noise.empty());
  // Comes last, because the fitting measures the texts and hidden states set above.
  UpdateTextLayout();
}

void CMemberViewItem::SetRoles(std::wstring_view roles) {
  role_static_->SetText(roles);
  role_static_->SetHidden(roles.empty());
}

void CMemberViewItem::UpdateTextLayout() {
  // Null until Create has found the children.
  if (!info_static_) return;
  int reserved = hv::Width(action_panel_->GetRect());
  // The action panel counts while it has a width; otherwise the icons take the room at the row's
  // end.
  if (reserved <= 0) reserved = hv::Width(icon_panel_->GetRect());
  // A row of 400 with a panel of 60 leaves 400 - 60 - 84 = 256.
  const int room = hv::Width(GetRect()) - reserved - kReservedWidth;
  const hv::Ref<IHVFrame> name_line = info_static_->GetParent();
  name_line->SetMaxSize({room, 0});

  const int name_height = hv::Height(info_static_->GetRect());
  const int noise = ShownWidth(noise_static_);
  // The noise text is not cut: it takes its width and a gap off first. With 50 of noise, 256
  // becomes 202.
  const int line = room - (noise > 0 ? noise + kNameLineGap : 0);
  // A row that shows another member now may have had a second line: its limit goes with it.
  info_stack_panel_->SetMaxSize({has_org_info_ ? line : 0, 0});
  const members_layout::NameLine fitted =
      members_layout::FitNameLine(line, kNameLineGap, kLeastTextWidth,
                                  {.name = WantedWidth(info_static_),
                                   .roles = WantedWidth(role_static_),
                                   .remark = WantedWidth(remark_static_)});
  // A width of 0 lifts the limit, as for the info panel above, so a name without room is held to
  // one pixel instead.
  info_static_->SetMaxSize({std::max(fitted.name, 1), name_height});
  FitText(role_static_, fitted.roles, name_height);
  FitText(remark_static_, fitted.remark, name_height);
}

void CMemberViewItem::SetHandsUp(bool on) { SetChildHidden(this, L"handsup", !on); }

void CMemberViewItem::SetScreenShare(bool on) { SetChildHidden(this, L"screenShareIcon", !on); }

void CMemberViewItem::SetRecordState(bool on) { SetChildHidden(this, L"recordState", !on); }

void CMemberViewItem::SetVideoState(bool has_device, VideoState state) {
  // The image is set before the icon is shown, so a row reused for another member does not show
  // the old one.
  if (has_device) SetChildImagePath(this, L"muteVideo", VideoIcon(state));
  SetChildHidden(this, L"muteVideo", !has_device);
}

void CMemberViewItem::SetRecordType(bool local) {
  // Changes the image only; whether the icon shows is up to SetRecordState.
  SetChildImagePath(this, L"recordState",
                    InFolder(local ? L"control_record_on.png" : L"control_record_on_cloud.png"));
}

void CMemberViewItem::SetScreenShareIcon(std::wstring_view file_name) {
  SetChildImagePath(this, L"screenShareIcon", InFolder(file_name));
}

void CMemberViewItem::SetNetworkQualityState(int state) {
  // State 1 takes the first icon and 4 the last, at index 3. For 0 or 5 the lookup is skipped and
  // the icon hidden.
  const bool known = state >= 1 && state <= std::ssize(kNetworkIcons);
  if (known) network_quality_icon_->SetImagePath(InFolder(kNetworkIcons[state - 1]));
  network_quality_icon_->SetHidden(!known);
}

void CMemberViewItem::SetAvatar(framework::Variant record) {
  record.Set(contract::avatar::kBig, false);
  // Both keys are set before the manager first sees the record, which serves to find the frame and
  // then to update it.
  record.Set(contract::avatar::kHoverShowsPreview, true);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChild(L"headFrame"), record), record);
}

void CMemberViewItem::SetMicState(const framework::Variant& record) {
  const bool has_mic = record.GetBool(contract::member_row::kHasAudioDevice);
  // Without an audio device the mic view is neither created nor updated; its frame is just hidden.
  if (has_mic) ShowMicView(FindChild(L"micFrame"), record, MicStyle::kMemberList);
  SetChildHidden(this, L"micFrame", !has_mic);
}
