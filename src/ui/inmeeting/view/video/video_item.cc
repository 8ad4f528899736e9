/*
 * Draws a video tile's surroundings: name plate, badges, avatar, borders and waiting signs. Create
 * picks the skin by the tile's type, and the setters then change named parts of that skin, so a
 * part may be used only where the skin has it. Two flags, video_shown_ and content_waiting_,
 * together decide whether the video's area or the avatar's is visible. Pointer messages become
 * events that carry the element, and size messages refit the avatar and the name.
 */
#include "ui/inmeeting/view/video/video_item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contract/theme.h"
#include "hv/theme.h"
#include "ui/inmeeting/meeting_picture.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/mic/mic_view_manager.h"
#include "util/log.h"

REGISTER_CLASS(CZRVideoViewItem, IZRVideoViewItem::kClassId);

namespace {

using namespace contract::video_item;
using framework::Variant;

constexpr int kMinAvatarSize = 50;
constexpr int kMaxAvatarSize = 100;
constexpr int kLowTileHeight = 160;
constexpr int kRoomAfterName = 20;
constexpr int kPhoneCallingGap = 10;
constexpr int kPictureBorderWidth = 2;
constexpr int kLineBorderWidth = 3;
constexpr float kMainViewMarkWidth = 2;

std::wstring_view SkinOf(Type type) {
  switch (type) {
    case Type::kSmall:
      return L"platformxtml:InMeetingWnd.xml|VideoViewItem_Small";
    case Type::kGrid:
      return L"platformxtml:InMeetingWnd.xml|VideoViewItem_Grid";
    case Type::kBig:
      return L"platformxtml:InMeetingWnd.xml|VideoViewItem_Big";
  }
  // A value outside the enum ends here, and Create fails on the empty name.
  return {};
}

std::wstring_view NetworkPicture(NetworkQuality quality) {
  switch (quality) {
    case NetworkQuality::kGreat:
      return L"video_icon_network_quality_great.png";
    case NetworkQuality::kNormal:
      return L"video_icon_network_quality_normal.png";
    case NetworkQuality::kBad:
      return L"video_icon_network_quality_bad.png";
    case NetworkQuality::kDisconnected:
      return L"video_icon_network_quality_disconnect.png";
    default:
      return {};
  }
}

// The host's picture wins when both flags are set. An empty result makes ShowBadge hide the badge.
std::wstring_view HostPicture(bool host, bool co_host, bool is_small) {
  if (host) return is_small ? L"vedio_icon_host_s_default.png" : L"vedio_icon_host_l_default.png";
  if (!co_host) return {};
  return is_small ? L"vedio_icon_cohost_s_default.png" : L"vedio_icon_cohost_l_default.png";
}

}  // namespace

// Half the height, held between 50 and 100: an area 160 high gives 80, one of 60 gives 50 instead
// of 30, and one of 300 gives 100.
int TileAvatarSize(int area_height) {
  return std::clamp(area_height / 2, kMinAvatarSize, kMaxAvatarSize);
}

HRESULT CZRVideoViewItem::Create(IHVElement* parent, IZRData* attributes) {
  if (!attributes) {
    ORVANE_LOG(Error) << "pInitData is nullptr.";
    return E_FAIL;
  }
  // Both fields are read before anything else, because the skin, the insets and the border all
  // depend on them.
  type_ = static_cast<Type>(attributes->GetInt(kTypeKey));
  border_ = static_cast<SmallVideoBorder>(attributes->GetInt(kBorderKey));
  const std::wstring_view skin = SkinOf(type_);
  if (skin.empty() || FAILED(LoadSkin(skin, parent))) return E_FAIL;

  SetName({});
  messages_.AddListener(this, &CZRVideoViewItem::OnMessage);
  messages_.AddMessageHandler(Part(L"headOutFrame"), hv::MessageId::kSizeChanged,
                              &CZRVideoViewItem::OnHeadOutFrameSizeChanged);
  if (is_small()) {
    InsetContent();
    // Draws the border at rest. SetVoiceActivated cannot do it, since it returns early while the
    // state is unchanged, and speaking_ starts as false.
    SetSpeakingBorder(false);
  }
  return S_OK;
}

void CZRVideoViewItem::FinalDestroy() {
  // The listeners go first, so that no message reaches this tile while the base class takes it
  // down.
  messages_.Clear();
  CustomControl::FinalDestroy();
}

void CZRVideoViewItem::SetVideoState(bool video_shown) {
  video_shown_ = video_shown;
  UpdateVisibleArea();
}

void CZRVideoViewItem::SetNickName(std::wstring_view name) {
  FindChild<IHVStatic>(L"nickName")->SetText(name);
}

void CZRVideoViewItem::SetScreenShareState(bool sharing, std::wstring_view tip) {
  Part(L"screenIcon")->SetHidden(!sharing);
  Part(L"screenIcon")->SetToolTip(tip);
}

void CZRVideoViewItem::SetHostState(bool host, bool co_host, std::wstring_view tip) {
  ShowBadge(L"hostIcon", HostPicture(host, co_host, is_small()));
  Part(L"hostIcon")->SetToolTip(tip);
}

void CZRVideoViewItem::UpdateMic(const Variant& info) {
  const hv::Ref<IHVFrame> holder = Part(L"micFrame");
  const bool has_mic = info.GetBool(member::kHasMic);
  holder->SetHidden(!has_mic);
  if (has_mic) ShowMicView(holder, info, MicStyle::kTile);
}

// Takes the info by value because it adds keys for the avatar's look before passing it on. Small
// tiles get neither the grid mode nor the scaling.
void CZRVideoViewItem::UpdateAvatar(Variant info) {
  info.Set(contract::avatar::kBig, !is_small());
  if (!is_small()) info.Set(contract::avatar::kGridMode, true).Set(contract::avatar::kScales, true);
  const hv::Ref<IHVFrame> holder = Part(L"headFrame");
  if (!holder) return;

  // The label for a phone call is separate from the avatar, which is told of the call on its own
  // below.
  UpdatePhoneCalling(info);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  const hv::Ref<IHVFrame> avatar = avatars.EnsureAvatarFrame(holder, info);
  avatars.SetDefaultAvatarBackground(avatar, true);
  avatars.SetFixedFontSize(avatar, true);
  avatars.SetPhoneCalling(avatar, info.GetBool(member::kPhoneCalling));
  avatars.UpdateAvatar(avatar, info);
}

void CZRVideoViewItem::ShowWaiting(bool waiting) {
  Part(L"waitingFrame")->SetHidden(!waiting);
  // An animation runs until it is hidden itself.
  Part(L"waitingAnimation")->SetHidden(!waiting);
}

void CZRVideoViewItem::SetMainViewMark(bool marked) {
  // Only small tiles carry the mark. The stored state also saves a new drawing when nothing
  // changes.
  if (!is_small() || std::exchange(main_view_mark_, marked) == marked) return;
  Part(L"headOutFrame")
      ->SetForeground(marked ? hv::MakeBorderDrawing(hv::theme::GetColor(contract::theme::kWhite),
                                                     kMainViewMarkWidth)
                             : nullptr);
}

void CZRVideoViewItem::SetNetworkQuality(NetworkQuality quality) {
  ShowBadge(L"networkQualityIcon", NetworkPicture(quality));
}

void CZRVideoViewItem::SetVoiceActivated(bool speaking) {
  // A grid tile lights its highlight frame and a small one its border. A big tile only remembers
  // the state.
  if (std::exchange(speaking_, speaking) == speaking) return;
  if (type_ == Type::kGrid) Part(L"hightlightFrame")->SetHidden(!speaking);
  if (is_small()) SetSpeakingBorder(speaking);
}

void CZRVideoViewItem::SetInterpretation(bool shown, std::wstring_view language) {
  Part(L"SiFrame")->SetHidden(!shown);
  FindChild<IHVStatic>(L"SiLang")->SetText(language);
}

void CZRVideoViewItem::SetContentState(ContentState state) {
  // Set before UpdateVisibleArea, which reads it: while the content is awaited, both the video's
  // and the avatar's area stay hidden, whatever SetVideoState last said.
  content_waiting_ = state == ContentState::kWaiting;
  const hv::Ref<IHVFrame> content = Part(L"contentFrame");
  content->SetHidden(state == ContentState::kHidden);
  // The veil lies on the content frame only while waiting, and passing null takes it off again.
  content->SetForeground(
      content_waiting_ ? hv::MakeColorDrawing(hv::theme::GetColor(contract::theme::kStageVeil))
                       : nullptr);
  Part(L"WaitingDotsImage")->SetHidden(!content_waiting_);
  UpdateVisibleArea();
}

void CZRVideoViewItem::SetContentBackground(std::optional<hv::Color> color) {
  Part(L"contentFrame")->SetBackground(color ? hv::MakeColorDrawing(*color) : nullptr);
}

void CZRVideoViewItem::SetDebugInfo(std::wstring_view text) {
  const auto label = FindChild<IHVStatic>(L"videoDebugInfoStatic");
  label->SetText(text);
  label->SetHidden(text.empty());
}

void CZRVideoViewItem::SetSpeakingBorder(bool speaking) {
  const hv::Ref<IHVFrame> outline = Part(L"SmallVideoItemFrame");
  // The picture border swaps between two images. The other styles draw a line, and kNeverLit keeps
  // the resting colour even while the member speaks.
  if (border_ == SmallVideoBorder::kPicture) {
    const std::wstring_view picture = speaking ? L"line_speaking.gft" : L"line_normal.gft";
    return outline->SetForeground(hv::MakeImageDrawing(MeetingPicture(picture)));
  }
  const bool lit = speaking && border_ != SmallVideoBorder::kNeverLit;
  const hv::Color color =
      hv::theme::GetColor(lit ? contract::theme::kStageSpeaking : contract::theme::kStage);
  outline->SetForeground(hv::MakeBorderDrawing(color, kLineBorderWidth));
}

// Keeps the parts clear of the border, by 2 for the picture and by 3 for a line. The info frame
// has no inset at the top.
void CZRVideoViewItem::InsetContent() {
  const int inset = border_ == SmallVideoBorder::kPicture ? kPictureBorderWidth : kLineBorderWidth;
  Part(L"infoFrame")->SetMargin({inset, 0, inset, inset});
  Part(L"videoFrame")->SetMargin({inset, inset, inset, inset});
  Part(L"headOutFrame")->SetMargin({inset, inset, inset, inset});
}

// Exactly one of the two areas is visible, or neither while content is awaited. Every change of
// the two flags has to be followed by this call.
void CZRVideoViewItem::UpdateVisibleArea() {
  Part(L"headOutFrame")->SetHidden(content_waiting_ || video_shown_);
  Part(L"videoFrame")->SetHidden(content_waiting_ || !video_shown_);
}

void CZRVideoViewItem::UpdatePhoneCalling(const Variant& info) {
  const auto label = FindOptionalChild<IHVStatic>(L"phoneCalling");  // Not on a small tile.
  if (!label) return;
  label->SetText(info.GetWStr(member::kPhoneCallingText));
  label->SetHidden(!info.GetBool(member::kPhoneCalling));
}

// Only a change repaints, because every repaint has the name plate captured for the video again.
void CZRVideoViewItem::ShowBadge(std::wstring_view name, std::wstring_view picture) {
  const auto badge = FindChild<IHVImage>(name);
  badge->SetHidden(picture.empty());
  // The old path stays on a hidden badge, so that showing the same picture again sets nothing.
  if (picture.empty()) return;
  const std::wstring path = MeetingPicture(picture);
  if (badge->GetImagePath() != path) badge->SetImagePath(path);
}

void CZRVideoViewItem::OnMessage(hv::Message& message) {
  switch (message.id) {
    case hv::MessageId::kPointerEnter:
      return SetHovered(true);
    case hv::MessageId::kPointerLeave:
      // It may only have left one of the parts. A window over the tile takes the pointer from it,
      // though the pointer is still within the tile's bounds.
      if (!IsEnabled() || !IsHovered()) SetHovered(false);
      return;
    case hv::MessageId::kDoubleClick:
      return Raise(kDoubleClicked);
    case hv::MessageId::kRightClick:
      return Raise(kRightClicked);
    case hv::MessageId::kSizeChanged:
      // Size messages of inner parts arrive here too, and fitting the name to the size of a part
      // would give a wrong room.
      if (hv::helper::IsSameFrame(message.sender, this)) FitNamePlate(message.size);
      return;
    default:
      return;
  }
}

void CZRVideoViewItem::OnHeadOutFrameSizeChanged(hv::Message& message) {
  // Ignores an area without height, as in a layout that has not run yet; otherwise the avatar
  // would be set to its minimum of 50.
  if (message.size.cy <= 0) return;
  const int size = TileAvatarSize(message.size.cy);
  Part(L"headFrame")->SetSize({size, size});
  // The lower edge of an avatar centred in the area, plus the gap. For a height of 200 the avatar
  // is 100, and the label starts at (200 + 100) / 2 + 10 = 160.
  const int below_avatar = (message.size.cy + size) / 2 + kPhoneCallingGap;
  if (!is_small()) Part(L"phoneCalling")->SetMargin({.top = below_avatar});
}

void CZRVideoViewItem::FitNamePlate(SIZE tile) {
  const hv::Ref<IHVFrame> name = Part(L"nickName");
  // Only grid tiles change their plate with their height. A tile 159 high takes the low style and
  // one of 160 the normal one.
  if (type_ == Type::kGrid) {
    const bool low = tile.cy < kLowTileHeight;
    Part(L"infoFrame")->SetStyle(low ? L"low-name-plate" : L"name-plate");
    name->SetStyle(low ? L"low-name-plate-text" : L"name-plate-text");
  }
  // What is left between the start of the name and the tile's right edge. For a tile 300 wide with
  // the name at 30, that is 300 - 30 - 20 = 250.
  const int room = tile.cx - name->GetRect().left - kRoomAfterName;
  // Without room the last limit stays, rather than a width of zero or less being set.
  if (room > 0) name->SetMaxSize({room, 0});
}

void CZRVideoViewItem::SetHovered(bool hovered) {
  // Enter and leave messages of the inner parts may repeat a state, but listeners hear only real
  // changes.
  if (std::exchange(hovered_, hovered) == hovered) return;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(kHoverKey, hovered);
  Raise(kHoverChanged, data);
}

void CZRVideoViewItem::Raise(int event, IZRData* data) {
  // Writes into the caller's data, so the data must not be null. Events without data of their own
  // get a fresh object by default.
  data->SetInterface(L"item", static_cast<IZRVideoViewItem*>(this));
  hv::FireEvent(this, event, data);
}
