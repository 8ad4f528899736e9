/*
 * Shows a larger picture near a hovered avatar after a short delay. UpdatePosition places the
 * window, and ScheduleShow starts a timer that ends in Show, which puts up the waiting frame and
 * sends the request to the model. The answer comes back through the picture property, which draws
 * into the child avatar and shows the window, and through the loaded state, which hides the
 * waiting frame.
 */
#include "uikit/avatar/avatar_preview_view.h"

#include <algorithm>

#include "contract/avatar.h"
#include "contract/avatar_preview.h"
#include "uikit/helper/monitors.h"
#include "util/log.h"

using namespace contract::avatar_preview;

// The outer max lets the left and top edges win when the body is larger than the work area. In a
// work area that starts at 0, a body 200 wide under an anchor at 100 that is 40 wide starts at 100
// - 80 = 20; for an anchor at 10 the sum gives -70, which becomes 0.
RECT PlaceAvatarPreview(SIZE size, const RECT& anchor, const RECT& work_area) {
  const LONG left = anchor.left - (size.cx - hv::Width(anchor)) / 2;
  return hv::MakeRect(
      {std::max(work_area.left, std::min(left, work_area.right - size.cx)),
       std::max(work_area.top, std::min(anchor.bottom, work_area.bottom - size.cy))},
      size);
}

void AvatarPreviewView::UpdatePosition(const Variant& request) {
  if (!request.Has(kX) || !request.Has(kY) || !request.Has(kWidth) || !request.Has(kHeight)) return;
  const RECT anchor = hv::MakeRect({request.GetInt32(kX), request.GetInt32(kY)},
                                   {request.GetInt32(kWidth), request.GetInt32(kHeight)});

  const CDPIScaleIgnoreHelper device_pixels;
  // The border band is taken off before placing and put back after, so that the body and not the
  // band lines up with the avatar.
  const hv::Insets band = window()->GetBorderInsets();
  const RECT body = PlaceAvatarPreview(hv::SizeOf(hv::Deflate(window()->GetRect(), band)), anchor,
                                       hv::helper::GetWorkAreaFromPoint(hv::OriginOf(anchor)));
  window()->SetRect(hv::Inflate(body, band));
}

void AvatarPreviewView::ScheduleShow(const Variant& request) {
  show_timer_.StartOnce(kShowDelayMs, [this, request] { Show(request); });
}

hv::Ref<IHVFrame> AvatarPreviewView::BuildFrame(IHVFrame* host, const Variant&) {
  LoadSkin(L"platformxtml:AvatarPreviewView.xml|avatarPreviewWnd", host);
  waiting_frame_ = Find(L"waitingFrame");
  if (const auto avatar_frame = FindChildFrame(Find(L"headFrame"), L"avatarView")) {
    avatar_ = MakeChild<AvatarView>(nullptr, avatar_frame);
  }
  return root_frame();
}

void AvatarPreviewView::OnDeactivate() {
  // The timer's callback holds a bare this, so it must not fire once the view is shut down.
  show_timer_.Stop();
  avatar_.Reset();
}

void AvatarPreviewView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kPicture, &AvatarPreviewView::OnAvatarImg);
}

void AvatarPreviewView::OnStateEntered(State state, const Variant&) {
  ORVANE_LOG(Trace) << "on stateful changed:" << static_cast<int>(state);
  if (state == State::kLoaded) waiting_frame_->SetHidden(true);
}

void AvatarPreviewView::Show(const Variant& request) {
  // OnAvatarImg shows the window only once this is set, so a picture that arrives during the delay
  // is drawn but not yet shown.
  shown_ = true;
  waiting_frame_->SetHidden(false);
  ORVANE_LOG(Trace) << "show preview:" << request;
  SendAction(Action::kRequest, request);
}

void AvatarPreviewView::OnAvatarImg(const Variant& picture) {
  if (!avatar_) {
    ORVANE_LOG(Failure) << "avatar_view_ptr is nullptr";
    return;
  }
  const Type type = picture.GetEnum(kType, Type::kNickname);
  const std::string path = picture.GetStr(kPath);
  const std::string nickname = picture.GetStr(kNickname);
  const bool file_changed = picture.GetBool(kIsFileChanged);
  ORVANE_LOG(Trace) << "show type:" << type << " path:" << path << " nickname:" << nickname
                    << " file changed:" << file_changed;

  // LoadPicture uses the flag up, so it has to be set before the drawing below.
  avatar_->SetUpdateCache(file_changed);
  switch (type) {
    case Type::kNickname:
      avatar_->DrawNickname(nickname);
      break;
    case Type::kSmallPicture:
    case Type::kLargePicture:
    case Type::kOtherPicture:
      avatar_->DrawAvatarWithoutCircle(path);
      break;
    case Type::kPstn:
      avatar_->DrawDefaultAvatar(contract::avatar::kDefaultPstn);
      break;
    case Type::kSip:
      avatar_->DrawDefaultAvatar(contract::avatar::kDefaultSip);
      break;
    case Type::kGray:
      avatar_->DrawGrayAvatar();
      break;
    default:
      ORVANE_LOG(Error) << "err type";
      return;
  }
  if (shown_) window()->Show(SW_SHOW);
}
