/*
 * Shows a picture, or a placeholder standing in for it, as a windowless object in the chat's rich
 * edit. The path and download setters settle on one path to show; when that path changes, the size
 * is fitted, the rich edit is told of the new extent, and the player is marked stale, so that the
 * next draw builds another. OnDraw lays the picture, the sending or download marks and the
 * selection tint on one canvas. Timers turn the spinner, and empty or reload the player's frames
 * after CheckVisible sees the object go far from the view or come back.
 */
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"

#include <algorithm>
#include <cmath>

#include "atl/automation.h"
#include "contract/theme.h"
#include "hv/dpi.h"
#include "hv/message.h"
#include "hv/theme.h"
#include "util/number.h"
#include "xvisor/canvas.h"

namespace {

constexpr wchar_t kMissingFileIcon[] = L"res:app\\im_wnd\\im_icon_imagemissing_normal.png";
constexpr wchar_t kLoadingIcon[] = L"res:app\\im_wnd\\im_icon_imageloading_normal.png";
constexpr wchar_t kFailedIcon[] = L"res:app\\im_wnd\\im_icon_imagefail_normal.png";
constexpr wchar_t kWaitingFrame[] = L"res:app\\UIKit\\Waiting\\waiting_";
constexpr xvisor::Color kSendingShade = 0x3C000000;
constexpr xvisor::Color kSelectionTint = 0x1A006FFF;
constexpr float kProgressPoints = 11;
constexpr int kProgressWeight = 500;
constexpr int kProgressGap = 3;

// Cuts toward zero, so a very long picture can get a side of 0: 10000x10 at a max side of 128
// gives 128x0, which FitPicture handles apart.
int Truncate(double value) { return static_cast<int>(value); }

// The caller owns the result. Empty text gives an empty BSTR, not null.
BSTR CopyOf(const std::wstring& text) {
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

namespace chat_richedit {

PictureSizes FitPicture(SIZE image, int max_side, int min_side, SIZE unknown) {
  SIZE size = image;
  if (size.cx <= 0 || size.cy <= 0) size = unknown;

  // The longer side comes down to the max side; a square counts as tall.
  if (size.cx > max_side || size.cy > max_side) {
    if (size.cx > size.cy) {
      size = {max_side, Truncate(static_cast<double>(size.cy) / size.cx * max_side)};
    } else {
      size = {Truncate(static_cast<double>(size.cx) / size.cy * max_side), max_side};
    }
  }

  // At a max of 128 and a min of 60, 1000x500 becomes 128x64 and stays so. 1000x100 becomes
  // 128x12, so its display size grows to 640x60 while its extent is cut to 128x60. A small 30x20
  // is enlarged to 90x60.
  SIZE display = size;
  if (size.cx == 0 || size.cy == 0) {
    // So long that the shorter side came to nothing: it takes the min side, the longer the max.
    display = image.cx >= image.cy ? SIZE{max_side, min_side} : SIZE{min_side, max_side};
  } else if (size.cx < min_side || size.cy < min_side) {
    // The shorter side comes up to the min side; the extent then cuts the longer one.
    if (size.cx >= size.cy) {
      display = {Truncate(static_cast<double>(size.cx) / size.cy * min_side), min_side};
    } else {
      display = {min_side, Truncate(static_cast<double>(size.cy) / size.cx * min_side)};
    }
  }
  return {display, {std::min<LONG>(display.cx, max_side), std::min<LONG>(display.cy, max_side)}};
}

std::wstring ProgressText(double progress) {
  // Rounding down keeps "100%" for the very end: 0.999 still shows 99%.
  const double percent = util::ClampNumber(progress, 0, 1, 0) * 100;
  // 0.29 is 28.999... as a double; it still shows 29.
  return std::to_wstring(static_cast<int>(std::floor(percent + 1e-9))) + L"%";
}

}  // namespace chat_richedit

// Both sides are scaled once, here; later only SetMaxSizeLarge scales the max side again.
// CalcShowSize divides by the max side, so it must not be 0.
COVRichPicObj::COVRichPicObj()
    : max_side_(hv::dpi::Scaled(kMaxSide)), min_side_(hv::dpi::Scaled(kMinSide)) {}

COVRichPicObj::~COVRichPicObj() = default;

HRESULT COVRichPicObj::FinalConstruct() {
  NextWaitingFrame();
  timer_.SetInterval(kWaitingIntervalMs, kWaitingTimer);
  waiting_size_ = {kWaitingSize, kWaitingSize};
  progress_text_.SetFont(
      {.size = kProgressPoints * 96 / 72 * hv::dpi::GetDPIScale(), .weight = kProgressWeight});
  SetProgress(0.0);
  return S_OK;
}

// The player goes first because its frame callback holds a bare `this`; the site and host, which
// Redraw uses, go last.
void COVRichPicObj::FinalRelease() {
  ReleaseResource();
  timer_.EraseAll();
  waiting_image_ = nullptr;
  ReleaseBase();
}

// IOVRichBaseObj

HRESULT COVRichPicObj::ReleaseResource() {
  // Not final: EnsurePlayer builds a new player at the next draw or texture request.
  player_.reset();
  return S_OK;
}

COVRichPicObj::VisibleState COVRichPicObj::GetVisibleState() {
  RECT position = {};
  RECT clip = {};
  // Without an in-place context both rectangles are empty and meet nothing, so the object counts
  // as far.
  if (!chat_richedit::GetObjectWindowContext(site(), &position, &clip)) {
    position = {};
    clip = {};
  }
  clip = {0, 0, clip.right - clip.left, clip.bottom - clip.top};
  RECT meets = {};
  if (IntersectRect(&meets, &position, &clip)) return kVisible;
  const LONG width = clip.right;
  const LONG height = clip.bottom;
  // The view is moved by its own width or height to each of four sides; the diagonal neighbours
  // are not tried.
  for (const POINT shift :
       {POINT{-width, 0}, POINT{0, -height}, POINT{width, 0}, POINT{0, height}}) {
    RECT near_clip = clip;
    OffsetRect(&near_clip, shift.x, shift.y);
    if (IntersectRect(&meets, &position, &near_clip)) return kNear;
  }
  return kFar;
}

// Only crossing the border of kFar starts a timer; moving between visible and near does nothing.
// An object that returns within the 10 seconds cancels the emptying, and the reload timer then
// finds nothing to reload.
HRESULT COVRichPicObj::CheckVisible() {
  const VisibleState state = GetVisibleState();
  if (state == kFar) {
    if (visible_state_ != kFar) {
      timer_.Erase(kReloadTimer);
      timer_.Erase(kEmptyTimer);
      timer_.SetTimeout(kEmptyDelayMs, kEmptyTimer);
    }
  } else if (visible_state_ == kFar) {
    timer_.Erase(kEmptyTimer);
    timer_.Erase(kReloadTimer);
    timer_.SetTimeout(1, kReloadTimer);
  }
  visible_state_ = state;
  return S_OK;
}

HRESULT COVRichPicObj::SetStatus(LONGLONG status) {
  status_ = status;
  UpdateShowPath();
  Redraw();
  return S_OK;
}

// IOVRichPicObj

HRESULT COVRichPicObj::GetShowFilePath(BSTR* path) {
  if (!path) return E_POINTER;
  *path = nullptr;
  // Only the picture's own path is given out; while a placeholder shows, the caller gets null and
  // E_FAIL.
  if (image_path_.empty()) return E_FAIL;
  *path = CopyOf(image_path_);
  return S_OK;
}

HRESULT COVRichPicObj::GetCurrentTexture(xvisor::TexturePtr* texture) {
  if (!texture) return E_INVALIDARG;
  EnsurePlayer();
  *texture = player_ ? player_->GetCurrentTexture() : nullptr;
  return *texture ? S_OK : E_FAIL;
}

HRESULT COVRichPicObj::SetImagePath(BSTR path) {
  image_path_ = ATL::TextOf(path);
  UpdateShowPath();
  return S_OK;
}

HRESULT COVRichPicObj::GetImagePath(BSTR* path) {
  if (!path) return E_POINTER;
  *path = CopyOf(image_path_);
  return S_OK;
}

HRESULT COVRichPicObj::SetDownloadState(BOOL local_file_expected, LONG download_status) {
  local_file_expected_ = local_file_expected;
  download_status_ = download_status;
  UpdateShowPath();
  // UpdateShowPath returns early when the path stays the same. Going from status 1 to 2 keeps the
  // loading icon but ends the spinner, so the repaint is asked for here.
  Redraw();
  return S_OK;
}

HRESULT COVRichPicObj::SetProgress(double progress) {
  progress_ = progress;
  progress_text_.SetText(chat_richedit::ProgressText(progress));
  Redraw();
  return S_OK;
}

// Sizes already worked out stay as they are; the new limit counts from the next CalcShowSize.
HRESULT COVRichPicObj::SetMaxSizeLarge(BOOL large) {
  max_side_ = hv::dpi::Scaled(large ? kMaxSideLarge : kMaxSide);
  return S_OK;
}

HRESULT COVRichPicObj::FitHeight(LONG pixels) {
  if (pixels <= 0) return E_INVALIDARG;
  fit_height_ = pixels;
  // Nothing is shown yet, so the height is only kept for the CalcShowSize that the first path
  // brings.
  if (shown_path_.empty()) return S_OK;
  // The player is built for a given display size, so a new size needs a new player even though the
  // path is the same.
  path_changed_ = true;
  CalcShowSize();
  SetExtentFromPixels(extent_size_);
  NotifyViewChanged();
  Redraw();
  return S_OK;
}

void COVRichPicObj::UpdateShowPath() {
  const std::wstring old = shown_path_;
  // The picture's own path wins over any download state. Before the first setter call the shown
  // path is empty and nothing is drawn for it.
  if (!image_path_.empty()) {
    shown_path_ = image_path_;
  } else if (local_file_expected_) {
    shown_path_ = kMissingFileIcon;
  } else if (download_status_ != 0) {
    shown_path_ = kLoadingIcon;
  } else {
    shown_path_ = kFailedIcon;
  }
  if (shown_path_ == old) return;
  path_changed_ = true;
  // The order matters: the extent comes from the sizes just worked out, and must be stored before
  // the rich edit is told to look again.
  CalcShowSize();
  SetExtentFromPixels(extent_size_);
  NotifyViewChanged();
  Redraw();
}

void COVRichPicObj::CalcShowSize() {
  // Fitted to a height, both sides shrink alike, so that the picture keeps its shape.
  const int max_side = fit_height_ > 0 ? std::min(max_side_, fit_height_) : max_side_;
  // The min side shrinks in step: with sides of 128 and 60, a fitted height of 64 gives 60 * 64 /
  // 128 = 30. Multiplying first keeps the integer division from giving 0.
  const int min_side = min_side_ * max_side / max_side_;
  const chat_richedit::PictureSizes sizes = chat_richedit::FitPicture(
      Util::HV::GetImageSize(shown_path_), max_side, min_side, hv::dpi::Scaled(kUnknownSize));
  display_size_ = sizes.display;
  extent_size_ = sizes.extent;
}

void COVRichPicObj::NextWaitingFrame() {
  ++waiting_frame_;
  // Runs from 1 to 12 and round again: a count of 11 gives 12, and 12 gives 1.
  const int frame = waiting_frame_ % kWaitingFrames + 1;
  waiting_image_ = Util::HV::LoadTexture(kWaitingFrame + std::to_wstring(frame) + L".png");
}

void COVRichPicObj::EnsurePlayer() {
  if (!path_changed_ && player_) return;
  path_changed_ = false;
  player_.reset();
  if (shown_path_.empty()) return;
  player_ = std::make_unique<Util::HV::ImagePlayer>(shown_path_,
                                                    Util::HV::ImagePlayer::Options{
                                                        .on_frame = [this] { OnPlayerFrame(); },
                                                        .container_size = display_size_,
                                                    });
}

void COVRichPicObj::OnPlayerFrame() {
  // player_ is set only after the player's constructor returns, so a frame reported during
  // construction is ignored.
  if (player_) Redraw();
}

HRESULT COVRichPicObj::OnDraw(HDC dc, const RECT* bounds) {
  if (!dc || !bounds) return E_INVALIDARG;
  const CDPIScaleIgnoreHelper device_pixels;
  EnsurePlayer();
  // A draw can come before the reload timer fires. It then reloads the frames itself, and clearing
  // the flag leaves the timer nothing to do.
  if (resources_released_) {
    if (player_) player_->ReloadResource();
    resources_released_ = false;
  }
  const int width = bounds->right - bounds->left;
  const int height = bounds->bottom - bounds->top;
  if (width <= 0 || height <= 0) return S_OK;

  // One canvas over what lies beneath, copied back in one go.
  xvisor::Canvas canvas(width, height);
  if (!canvas.Handle()) return E_OUTOFMEMORY;
  BitBlt(canvas.Handle(), 0, 0, width, height, dc, bounds->left, bounds->top, SRCCOPY);

  if (const xvisor::TexturePtr texture = player_ ? player_->GetCurrentTexture() : nullptr) {
    // The offset is negative when the display size exceeds the object: 640 in a width of 128 gives
    // -256, so the canvas cuts both ends and the middle shows.
    const int left = (width - display_size_.cx) / 2;
    const int top = (height - display_size_.cy) / 2;
    canvas.DrawTexture(*texture, {left, top, left + display_size_.cx, top + display_size_.cy});
  }
  const int waiting = hv::dpi::Scaled(kWaitingSize);
  if (status_ == 1) {
    canvas.FillRect({0, 0, width, height}, kSendingShade);
    if (waiting_image_) {
      // The spinner ends at the middle line and the percentage starts a small gap below it.
      const int left = width / 2 - waiting / 2;
      canvas.DrawTexture(*waiting_image_, {left, height / 2 - waiting, left + waiting, height / 2});
    }
    const SIZE text = progress_text_.Size();
    progress_text_.Draw(canvas, {(width - text.cx) / 2, height / 2 + hv::dpi::Scaled(kProgressGap)},
                        hv::theme::GetColor(contract::theme::kWhite));
  }
  if (download_status_ == 1 && waiting_image_) {
    const int left = (width - waiting) / 2;
    const int top = (height - waiting) / 2;
    canvas.DrawTexture(*waiting_image_, {left, top, left + waiting, top + waiting});
  }
  // Drawn last, so that the tint covers the picture and its marks alike.
  if (IsSelected()) canvas.FillRect({0, 0, width, height}, kSelectionTint);

  BitBlt(dc, bounds->left, bounds->top, width, height, canvas.Handle(), 0, 0, SRCCOPY);
  return S_OK;
}

// Returns 0 for the messages it takes and 1 for the others or for null; `handled` is set only for
// the cursor.
LRESULT COVRichPicObj::OnMessage(hv::Message* message, BOOL* handled) {
  if (!message) return 1;
  switch (message->id) {
    case hv::MessageId::kSetCursor:
      if (handled) *handled = TRUE;
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return 0;
    case hv::MessageId::kClick:
      // The failed placeholder shows: a click asks for the picture again.
      if (image_path_.empty() && !local_file_expected_ && download_status_ == 0)
        RaiseOleObjectEvent(chat_richedit::kOleObjectClicked, this, host());
      return 0;
    case hv::MessageId::kDoubleClick:
      if (!image_path_.empty()) RaiseOleObjectEvent(chat_richedit::kOleObjectOpened, this, host());
      return 0;
    case hv::MessageId::kPointerEnter:
    case hv::MessageId::kPointerLeave:
      return 0;
    default:
      return 1;
  }
}

void COVRichPicObj::OnTimer(ZRTimerId id) {
  switch (id) {
    case kWaitingTimer:
      // A near object keeps its frames but does not animate.
      if (GetVisibleState() != kVisible) return;
      if (status_ == 1 || download_status_ == 1) {
        NextWaitingFrame();
        Redraw();
      }
      return;
    case kReloadTimer:
      if (GetVisibleState() == kFar || !resources_released_) return;
      resources_released_ = false;
      if (player_) player_->ReloadResource();
      Redraw();
      return;
    case kEmptyTimer:
      // The object may have come back since the timer was set, so its place is checked again. The
      // player itself stays and only its frames go; the flag records that they need reloading.
      if (GetVisibleState() != kFar || !player_) return;
      player_->EmptyResource();
      resources_released_ = true;
      return;
    default:
      return;
  }
}
