/*
 * Shows one entry of the picker as a tile with a backdrop, a name and a picture. A still picture
 * is put into the tile's image element, whereas a live thumbnail is drawn by the window manager
 * over the window, so the tile must itself tell it where to draw and when to hide. The tile shows
 * one kind at a time: setting a still hides the live thumbnail, and setting a live one clears the
 * still. Painting and visibility messages keep the live thumbnail in step with the tile.
 */
#include "ui/inmeeting/menu/screen_share_menu/window_item.h"

#include "contract/theme.h"
#include "hv/dpi.h"
#include "hv/image.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/thumbnails.h"

namespace {

// The size of a fixed picture, such as the whiteboard's.
constexpr SIZE kStillSize = {142, 80};
constexpr hv::Color kNameColor = 0xFF222222;

// The comparisons are strict, so rectangles that merely touch do not overlap: one that ends at 10
// and one that starts at 10 share nothing.
bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && a.top < b.bottom && a.right > b.left && a.bottom > b.top;
}

}  // namespace

HRESULT CZRWindowItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const HRESULT result = LoadSkin(L"platformxtml:menuWnd.xml|windowItem", parent);
  if (FAILED(result)) return E_FAIL;
  SetName(L"");
  // Comes after the skin is loaded, as it looks up children that the skin brings.
  UpdateVisualState();
  return S_OK;
}

void CZRWindowItem::HandleMessage(hv::Message& message) {
  // Its children's entering and leaving bubble up here too.
  const bool own = message.sender == static_cast<IHVFrame*>(this);
  switch (message.id) {
    case hv::MessageId::kPointerEnter:
    case hv::MessageId::kPointerLeave:
      if (!own) break;
      hovered_ = message.id == hv::MessageId::kPointerEnter;
      UpdateVisualState();
      break;
    case hv::MessageId::kPaint:
      // Each paint places the thumbnail anew, so that it follows the tile when the list scrolls or
      // the layout changes.
      if (own) PositionLiveThumbnail();
      break;
    case hv::MessageId::kVisibilityChanged:
    case hv::MessageId::kHiddenChanged:
      if (live_thumbnail_ && !IsVisible()) {
        // The window manager knows nothing of the tile, and would go on drawing the thumbnail
        // where the tile was.
        util::UpdateThumbnailProperties({}, {}, live_thumbnail_, /*visible=*/false);
      }
      break;
    default:
      break;
  }
  CustomControl::HandleMessage(message);
}

void CZRWindowItem::SetWindowName(std::wstring_view name) {
  if (name == window_name_) return;
  window_name_ = name;
  FindChild<IHVStatic>(L"windowName")->SetText(name);
  SetToolTip(name);
}

void CZRWindowItem::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  UpdateVisualState();
}

void CZRWindowItem::UpdateVisualState() {
  // Selection wins over hovering, so a selected tile keeps its backdrop when the pointer comes and
  // goes.
  const wchar_t* backdrop = selected_  ? L"platformres:app\\menu_Wnd\\window_item_selected.png"
                            : hovered_ ? L"platformres:app\\menu_Wnd\\window_item_hover.png"
                                       : L"platformres:app\\menu_Wnd\\window_item_normal.png";
  FindChild<IHVFrame>(L"iteamMaterial")->SetBackground(hv::MakeImageDrawing(backdrop));
  // The name lies below the backdrop, on the picker's white: the chosen one takes the accent, as
  // white would not show there.
  FindChild<IHVStatic>(L"windowName")
      ->SetTextColor(selected_ ? hv::theme::GetColor(contract::theme::kAccent) : kNameColor);
}

// Hides the thumbnail but does not unregister it, since its owner may hand the same one to another
// tile.
void CZRWindowItem::ForgetLiveThumbnail() {
  if (live_thumbnail_) util::UpdateThumbnailProperties({}, {}, live_thumbnail_, false);
  live_thumbnail_ = 0;
  source_window_ = nullptr;
}

void CZRWindowItem::SetThumbnailBitmap(std::span<const uint8_t> picture, int width, int height) {
  ForgetLiveThumbnail();
  const auto image = FindChild<IHVImage>(L"thumnail");
  if (!image) return;
  // The width and height are those of the captured picture, in device pixels, and must not be
  // scaled again.
  const CDPIScaleIgnoreHelper device_pixels;
  image->SetSize({width, height});
  image->SetImageBuffer(Util::Data::CreateZRBuffer(picture));
}

void CZRWindowItem::SetThumbnailImage(std::wstring_view path) {
  ForgetLiveThumbnail();
  const auto image = FindChild<IHVImage>(L"thumnail");
  if (!image) return;
  image->ClearImage();
  image->SetImagePath(path);
  const float scale = hv::dpi::GetDPIScale();
  const CDPIScaleIgnoreHelper device_pixels;
  image->SetSize(hv::dpi::Scaled(kStillSize, scale));
}

void CZRWindowItem::SetLiveThumbnail(HWND source, HTHUMBNAIL thumbnail) {
  // A different thumbnail is hidden before its handle is overwritten, as the tile could not reach
  // it afterwards. The same one is left showing, and just placed again.
  if (live_thumbnail_ && live_thumbnail_ != thumbnail) {
    util::UpdateThumbnailProperties({}, {}, live_thumbnail_, false);
  }
  live_thumbnail_ = thumbnail;
  source_window_ = source;
  FindChild<IHVImage>(L"thumnail")->ClearImage();
  PositionLiveThumbnail();
}

void CZRWindowItem::PositionLiveThumbnail() {
  if (!live_thumbnail_ || !IsVisible()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const auto content = FindChild<IHVFrame>(L"thumnailContent");
  if (!content) return;
  const SIZE source = util::QueryThumbnailSourceSize(live_thumbnail_);
  const RECT area = content->GetRectInWindow();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const SIZE fitted = util::FitSizeKeepAspect(source.cx, source.cy, width, height);
  RECT shown;
  // Centres the picture in the content area: one of 160 by 90 in an area of 160 by 100 starts at
  // 50 - 45 = 5 below the top.
  shown.left = width / 2 - fitted.cx / 2 + area.left;
  shown.top = height / 2 - fitted.cy / 2 + area.top;
  shown.right = shown.left + fitted.cx;
  shown.bottom = shown.top + fitted.cy;

  // Without a clip frame the picture is its own clip, so nothing is cut off.
  const RECT clip = clip_frame_ ? clip_frame_->GetRectInWindow() : shown;
  if (!Overlap(shown, clip)) {
    util::UpdateThumbnailProperties({}, {}, live_thumbnail_, false);
    return;
  }
  RECT destination;
  IntersectRect(&destination, &shown, &clip);
  // The source must be cut along with the destination. The window manager stretches the one to
  // fill the other, so a tile half scrolled out would otherwise show the whole window squeezed
  // into the remaining half.
  const RECT visible_source =
      util::CalcVisibleThumbnailRect(shown, destination, {0, 0, source.cx, source.cy});
  util::UpdateThumbnailProperties(visible_source, destination, live_thumbnail_, true);
}
