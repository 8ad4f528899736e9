/*
 * Turns a numeric send status and three switches into a small inline picture, with optional words,
 * inside a rich edit message. The switches are only stored; SetStatus and the delay timer run
 * UpdateStatusShow, which rebuilds icon, words and size together. So set the switches before the
 * status they should affect. Painting, the tooltip and the mouse cursor then read that stored
 * state.
 */
#include "ui/inmeeting/im/richedit/rich_status_obj.h"

#include "atl/automation.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "hv/dpi.h"
#include "hv/images.h"
#include "hv/message.h"
#include "xvisor/canvas.h"

namespace {

constexpr float kTextPoints = 8;
constexpr xvisor::Color kTextColor = 0xFFC8CACC;

}  // namespace

// The timers go first, since their callback points at this object; the base is released last.
void COVRichStatusObj::FinalRelease() {
  timer_.EraseAll();
  icon_ = nullptr;
  ReleaseBase();
}

// Status 1 is a send under way and 3 a failed one. The timer is not stopped when the status
// changes: if it fires at status 3, the error mark simply stays. Once the delay has passed, a
// later status 1 shows the spinner at once.
HRESULT COVRichStatusObj::SetStatus(LONGLONG status) {
  status_ = status;
  // The spinner waits a second, so that a quick send shows none.
  if (status == 1 && !loading_delay_passed_) timer_.SetTimeout(kLoadingDelayMs, kLoadingDelayTimer);
  UpdateStatusShow();
  return S_OK;
}

HRESULT COVRichStatusObj::SetResendEnable(BOOL enabled) {
  resend_enabled_ = enabled;
  return S_OK;
}

HRESULT COVRichStatusObj::SetShowLoading(BOOL show) {
  show_loading_ = show;
  return S_OK;
}

HRESULT COVRichStatusObj::SetShowFailText(BOOL show) {
  show_fail_text_ = show;
  return S_OK;
}

void COVRichStatusObj::OnTimer(ZRTimerId id) {
  if (id != kLoadingDelayTimer) return;
  loading_delay_passed_ = TRUE;
  UpdateStatusShow();
}

void COVRichStatusObj::UpdateStatusShow() {
  icon_ = nullptr;
  icon_path_.clear();
  if (status_ == 3) {
    icon_path_ = resend_enabled_ ? kErrorIcon : kErrorDisabledIcon;
  } else if (status_ == 1 && show_loading_ && loading_delay_passed_) {
    icon_path_ = kLoadingIcon;
  }
  if (!icon_path_.empty() && Util::FS::IsFileExist(icon_path_)) {
    icon_ = Util::HV::LoadTexture(icon_path_);
  }
  // A missing file or a failed load clears the path too, so icon_path() names only an icon that is
  // really held.
  if (!icon_) icon_path_.clear();

  if (show_fail_text_) {
    if (!text_made_) {
      // Points become pixels at 96 per inch: 8 * 96 / 72 is about 10.67 at scale 1 and 16 at scale
      // 1.5. The float constant keeps the fraction.
      text_.SetFont({.size = kTextPoints * 96 / 72 * hv::dpi::GetDPIScale()});
      text_made_ = true;
    }
    text_.SetText(status_ == 3 ? ZRLoadString(L"IDS_IM_SENDFAIL") : L"");
  }

  const int side = icon_ ? hv::dpi::Scaled(kIconSide) : 0;
  size_ = {side, side};
  if (show_fail_text_ && !text_.text().empty()) size_.cx += text_.Size().cx;
  SetExtentFromPixels(size_);
  NotifyViewChanged();
  Redraw();
}

HRESULT COVRichStatusObj::OnDraw(HDC dc, const RECT* bounds) {
  if (!dc || !bounds) return E_INVALIDARG;
  const CDPIScaleIgnoreHelper device_pixels;
  const int width = bounds->right - bounds->left;
  const int height = bounds->bottom - bounds->top;
  if (width <= 0 || height <= 0) return S_OK;

  xvisor::Canvas canvas(width, height);
  if (!canvas.Handle()) return E_OUTOFMEMORY;
  // The background is copied in first, so that see-through parts of icon and words blend with it;
  // one copy back then avoids flicker.
  BitBlt(canvas.Handle(), 0, 0, width, height, dc, bounds->left, bounds->top, SRCCOPY);
  const int side = hv::dpi::Scaled(kIconSide);
  if (icon_) {
    // Centred in its box, and no larger than it.
    const SIZE own = icon_->size();
    // With a box of 21, a 16 x 16 texture keeps its size and starts at (21 - 16) / 2 = 2; a 28 x
    // 28 one shrinks to 21 and starts at 0.
    const int fit = std::min<int>(side, std::max<int>(own.cx, own.cy));
    const int left = (side - fit) / 2;
    const int top = (side - fit) / 2;
    canvas.DrawTexture(*icon_, {left, top, left + fit, top + fit});
  }
  if (show_fail_text_ && !text_.text().empty()) {
    // Words taller than the box would start above it: (21 - 25) / 2 = -2 becomes 0.
    const int top = (std::min(height, side) - text_.Size().cy) / 2;
    text_.Draw(canvas, {side, std::max(0, top)}, kTextColor);
  }
  BitBlt(dc, bounds->left, bounds->top, width, height, canvas.Handle(), 0, 0, SRCCOPY);
  return S_OK;
}

// A failed mark says so, and that a click sends again where it does.
std::wstring COVRichStatusObj::ToolTip() const {
  if (status_ != 3) return {};
  return ZRLoadString(ResendsOnClick() ? L"IDS_IM_SENDFAIL_RESEND" : L"IDS_IM_SENDFAIL");
}

LRESULT COVRichStatusObj::OnMessage(hv::Message* message, BOOL* handled) {
  if (!message) return 1;
  switch (message->id) {
    case hv::MessageId::kSetCursor:
      if (handled) *handled = TRUE;
      SetCursor(LoadCursorW(nullptr, ResendsOnClick() ? IDC_HAND : IDC_ARROW));
      return 0;
    case hv::MessageId::kClick:
      // Nothing is sent from here; the host gets an event and acts on it.
      if (ResendsOnClick()) RaiseOleObjectEvent(chat_richedit::kOleObjectClicked, this, host());
      return 0;
    case hv::MessageId::kDoubleClick:
    case hv::MessageId::kPointerEnter:
    case hv::MessageId::kPointerLeave:
      return 0;
    default:
      return 1;
  }
}
