/*
 * Draws one avatar as the background of its root frame, with a text for nicknames and a mask for a
 * phone call. Update hands data to the model; the answer arrives as the draw state, which goes
 * through Refresh, or as single properties that call a drawing method directly. Files pass through
 * the texture cache and Decode, and a picture that cannot be used ends in the grey avatar. The
 * flag update_cache_ carries the wish to reread a file from one drawing to the next.
 */
#include "uikit/avatar/avatar_view.h"

#include "basalt/strings.h"
#include "contract/avatar.h"
#include "contract/avatar_preview.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/avatar/avatar_texture_data_cache.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/avatar/circle_drawing.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::avatar;

namespace {

constexpr std::wstring_view kResourcePrefix = L"platformres:";

constexpr float kHeightPerFontPoint = 3.75f;
constexpr int kFixedFontHeight = 50;
constexpr int kPhoneIconsAcross = 3;

// A camera's photograph passes; decoding more would stall the main thread.
constexpr int64_t kMaxPicturePixels = 32 << 20;
// No avatar is drawn larger, so no more is kept.
constexpr SIZE kMaxTextureSize = {768, 768};

// Measures before decoding, so an oversized picture is refused without the cost of unpacking it:
// 8000 by 4000 is 32,000,000 pixels and passes, 8000 by 6000 does not. The product is taken in 64
// bits because it could overflow an int.
xvisor::TexturePtr Decode(IZRBuffer* file) {
  if (!file) return nullptr;
  const SIZE size = xvisor::MeasureImage(file->Bytes());
  if (int64_t{size.cx} * size.cy > kMaxPicturePixels) return nullptr;

  const xvisor::TexturePtr texture = xvisor::DecodeImage(file->Bytes());
  if (!texture) return nullptr;
  const SIZE kept = xvisor::ShrinkToFit(texture->size(), kMaxTextureSize);
  return kept == texture->size() ? texture : texture->Scaled(kept);
}

}  // namespace

void AvatarView::Update(const Variant& data) {
  // Null data still asks the model but keeps the last data, from which a hover builds its preview
  // request.
  if (!data.IsNull()) avatar_data_ = data;
  SendAction(Action::kUpdate, data);
}

hv::Ref<IHVFrame> AvatarView::BuildFrame(IHVFrame* host, const Variant&) {
  LoadSkin(L"platformxtml:AvatarView.xml|avatarView", host);
  text_ = Find<IHVStatic>(L"avatarText");
  phone_mask_ = Find(L"phoneMaskView");
  return root_frame();
}

void AvatarView::OnFrameDestoryed(IHVFrame* root) {
  AvatarViewManager::GetInstance().RemoveByFrame(root);
}

void AvatarView::OnActivate() {
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kSizeChanged,
                              &AvatarView::OnFrameSizeChanged);
}

void AvatarView::RegisterHoverHandlers() {
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kPointerEnter,
                              &AvatarView::OnMouseEnter);
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kPointerLeave,
                              &AvatarView::OnMouseLeave);
}

void AvatarView::SubscribeProperties(Model* model) {
  // These handlers draw straight away, without Refresh, and so leave the phone mask as it is.
  Subscribe(model, Property::kNickname,
            [this](const Variant& text) { DrawNickname(text.AsStr()); });
  Subscribe(model, Property::kGray, &AvatarView::DrawGrayAvatar);
  Subscribe(model, Property::kPstn, [this] { DrawDefaultAvatar(kDefaultPstn); });
  Subscribe(model, Property::kSip, [this] { DrawDefaultAvatar(kDefaultSip); });
}

void AvatarView::OnStateEntered(State state, const Variant& data) {
  if (State{state} == State::kDraw) Refresh(data);
}

void AvatarView::Refresh(const Variant& order) {
  const auto show_type = order.GetEnum<ShowType>(kShowType);
  const std::string nickname = order.GetStr(kNickName);
  const std::string uri = order.GetStr(kUri);
  // The flag may be set already, by a file that was caught half written.
  update_cache_ |= order.GetBool(kIsFileChanged);
  ORVANE_LOG(Trace) << "show type:" << show_type << " update cache:" << update_cache_
                    << " nick name:" << nickname << " url:" << uri;

  if (show_type == ShowType::kNickname) {
    DrawNickname(nickname);
  } else if (show_type != ShowType::kPicture) {
    ORVANE_LOG(Failure) << "avatar type err" << show_type;
  } else if (order.GetBool(kIsDefaultUri)) {
    DrawDefaultAvatar(uri);
  } else {
    DrawPicture(uri);
  }

  // The mask is unhidden first because SizePhoneIcon, at the end of DrawPhoneCalling, does nothing
  // while it is hidden.
  phone_mask_->SetHidden(!phone_calling_);
  if (phone_calling_) DrawPhoneCalling();
}

void AvatarView::DrawNickname(std::string_view text) {
  if (default_background_) {
    root_frame()->SetBackground(AvatarTextureDataCache::GetDefaultAvatar60());
  } else {
    root_frame()->SetBackground(
        MakeCircleDrawing(hv::MakeColorDrawing(hv::theme::GetColor(contract::theme::kAccent))));
  }
  text_->SetText(util::Utf8ToUtf16(text));
  // Has to come before the sizing, which skips a hidden text.
  text_->SetHidden(false);
  SizeNicknameOnce();
}

void AvatarView::DrawPicture(std::string_view uri) {
  if (const auto picture = LoadPicture(uri)) return ShowPicture(MakeCircleDrawing(picture));
  DrawGrayAvatar();
}

void AvatarView::DrawAvatarWithoutCircle(std::string_view path) {
  // An empty path leaves the present drawing alone, whereas DrawPicture has no such check and
  // tries to load what it is given.
  if (path.empty()) return;
  if (const auto picture = LoadPicture(path)) return ShowPicture(picture);
  DrawGrayAvatar();
}

void AvatarView::DrawDefaultAvatar(std::string_view name) {
  if (name == kDefaultPstn) return ShowPicture(AvatarTextureDataCache::GetPstnAvatar());
  if (name == kDefaultSip) return ShowPicture(AvatarTextureDataCache::GetSipAvatar());
  DrawGrayAvatar();
}

void AvatarView::DrawGrayAvatar() { ShowPicture(AvatarTextureDataCache::GetVoipAvatar()); }

ATL::CComPtr<IHVImageDrawing> AvatarView::LoadPicture(std::string_view path) {
  const auto picture = hv::MakeImageDrawing({}, hv::ImageMode::kCover);
  // The prefix is matched in any letter case, but the source is passed on as written. Resources
  // bypass the file cache and do not use up update_cache_.
  if (const std::wstring source = util::Utf8ToUtf16(path);
      basalt::FoldCase(source).starts_with(kResourcePrefix)) {
    picture->SetSource(source);
  } else {
    AvatarTextureDataCache& cache = AvatarTextureDataCache::GetInstance();
    // Clearing the flag as it is read limits each request to one reread.
    const bool reload = std::exchange(update_cache_, false);
    picture->SetTexture(Decode(reload ? cache.Reload(path) : cache.Get(path)));
  }
  if (picture->IsLoaded()) return picture;

  // A file caught half written may have left partial bytes in the cache, and Get would return them
  // again. With the flag set, the next file goes through Reload, which drops them.
  update_cache_ = true;
  ORVANE_LOG(Trace) << "pic load err, load gray avatar";
  return nullptr;
}

void AvatarView::ShowPicture(IHVDrawing* picture) {
  text_->SetHidden(true);
  root_frame()->SetBackground(picture);
}

void AvatarView::DrawPhoneCalling() {
  phone_mask_->SetBackground(
      MakeCircleDrawing(hv::MakeColorDrawing(hv::theme::GetColor(contract::theme::kAvatarVeil))));
  Find<IHVImage>(L"phoneView")->SetImageDrawing(AvatarTextureDataCache::GetPhoneCalling());
  SizePhoneIcon();
}

// An avatar that has not been given room yet waits for it.
void AvatarView::SizeNicknameOnce() {
  // Only the first successful sizing counts, so SetFixedFontSize has to be called before a
  // nickname is first drawn in a frame that has a height.
  if (nickname_sized_ || text_->IsHidden()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const int height =
      fixed_font_size_ ? hv::dpi::Scale(kFixedFontHeight) : root_frame()->GetHeight();
  if (height <= 0) return;

  nickname_sized_ = true;
  const auto font = text_->GetFont();
  // At a scale of 1, a frame 75 high gives a font size of 20.
  font->SetSize(height / kHeightPerFontPoint / hv::dpi::GetDPIScale());
  text_->SetFont(font);
}

void AvatarView::SizePhoneIcon() {
  if (phone_mask_->IsHidden()) return;
  const SIZE size = root_frame()->GetSize();
  Find(L"phoneFrame")->SetSize({size.cx / kPhoneIconsAcross, size.cy / kPhoneIconsAcross});
}

void AvatarView::OnFrameSizeChanged() {
  SizeNicknameOnce();
  SizePhoneIcon();
}

void AvatarView::OnMouseEnter() {
  namespace preview = contract::avatar_preview;
  // A second enter without a leave in between is ignored, so it does not restart the preview's
  // delay.
  if (std::exchange(hovering_, true)) return;
  const RECT place = root_frame()->GetScreenRect();
  // The anchor keeps the avatar's full height but starts at its middle, which leaves a gap of half
  // a height above the preview. An avatar at top 100 with height 40 gives y 120 and a lower edge
  // at 160, where the preview begins if the work area has room.
  AvatarViewManager::GetInstance().ShowPreview(
      Variant(avatar_data_)
          .Set(preview::kX, place.left)
          .Set(preview::kY, place.top + hv::Height(place) / 2)
          .Set(preview::kWidth, hv::Width(place))
          .Set(preview::kHeight, hv::Height(place)));
}

void AvatarView::OnMouseLeave() {
  hovering_ = false;
  AvatarViewManager::GetInstance().ClosePreview();
}
