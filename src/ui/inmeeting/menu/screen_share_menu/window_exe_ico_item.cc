/*
 * Draws a clickable square in two layers: a picture for its state, and over it an icon or a
 * fallback picture. Pointer messages change the state and ask for a repaint, and the paint message
 * then draws from what SetIcon, SetStateImages and SetSelected have stored. A click does not
 * select the square; it reports the index, and the owner decides what to select.
 */
#include "ui/inmeeting/menu/screen_share_menu/window_exe_ico_item.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "basalt/data.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/text.h"
#include "uikit/element/element_helpers.h"
#include "xvisor/canvas.h"

namespace {

constexpr double kTitlePoints = 9.0;
constexpr double kSmallestTitlePoints = 5.0;
constexpr int kExtractedIconSize = 32;

ATL::CComPtr<IHVDrawing> MakePicture(std::wstring_view path) {
  return path.empty() ? nullptr : ATL::CComPtr<IHVDrawing>(hv::MakeImageDrawing(path));
}

}  // namespace

// Without attributes the square gets no state pictures at all. With them it gets the one for
// selection, and a head icon uses the same picture for hovering.
HRESULT CZRWindowExeIcoItem::Create(IHVElement* parent, IZRData* attributes) {
  if (const HRESULT result = CustomControl::Create(parent, nullptr); FAILED(result)) return result;
  SetCursor(L"hand");
  if (!attributes) return S_OK;
  const std::wstring selected = MakePlatformResPath(L"res:app\\menu_Wnd\\rectangle.png");
  if (attributes->GetBool(L"is_head_icon")) {
    SetStateImages({}, selected, {}, selected);
  } else {
    SetStateImages({}, {}, {}, selected);
  }
  return S_OK;
}

void CZRWindowExeIcoItem::FinalDestroy() {
  icon_.Reset();
  CustomControl::FinalDestroy();
}

void CZRWindowExeIcoItem::HandleMessage(hv::Message& message) {
  // Messages of child frames, such as the title, arrive here too. Without this test a click or a
  // paint of the child would be taken for the square's own.
  const bool own = message.sender == static_cast<IHVFrame*>(this);
  switch (message.id) {
    case hv::MessageId::kPointerEnter:
      if (own) SetState(kHover);
      break;
    case hv::MessageId::kLeftDown:
      SetState(kPressed);
      break;
    case hv::MessageId::kPointerLeave:
      if (own) SetState(kNormal);
      break;
    case hv::MessageId::kLeftUp:
    case hv::MessageId::kRightUp:
    case hv::MessageId::kCaptureLost:
      SetState(kNormal);
      break;
    case hv::MessageId::kClick:
      if (own) {
        const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
        // The index must be set by then; until SetIndex is called it is -1, which the picker
        // ignores.
        data->SetInt(L"action_id", index_);
        hv::FireEvent(this, hv::event::kClick, data);
        Invalidate();
      }
      break;
    case hv::MessageId::kPaint:
      if (own && message.canvas) Paint(*message.canvas);
      break;
    default:
      break;
  }
  CustomControl::HandleMessage(message);
}

void CZRWindowExeIcoItem::SetState(int state) {
  state_ = state;
  Invalidate();
}

// An empty executable keeps the icon held so far, while any other path drops it first, so that a
// reused square does not show the icon of its former application.
void CZRWindowExeIcoItem::SetIcon(Kind kind, std::wstring_view executable,
                                  std::wstring_view fallback, const RECT& icon_rect) {
  icon_rect_ = icon_rect;
  if (!executable.empty()) {
    icon_.Reset();
    const std::wstring path(executable);
    if (PathFileExistsW(path.c_str())) {
      icon_.Reset(ExtractIconW(GetModuleHandleW(nullptr), path.c_str(), 0));
      if (!icon_) {
        // The second attempt, for a file from which the first call got nothing; it asks for one
        // icon of 32 by 32.
        PrivateExtractIconsW(path.c_str(), 0, kExtractedIconSize, kExtractedIconSize,
                             icon_.Receive(), nullptr, 1, 0);
      }
    }
  }
  if (!fallback.empty()) {
    if (kind == Kind::kApplication && !icon_) {
      // A system icon is shared and must not be destroyed, so it is kept as a plain handle outside
      // the owning `icon_`.
      default_icon_ = LoadIconW(nullptr, IDI_APPLICATION);
    } else {
      fallback_ = MakePicture(fallback);
    }
  }
  Invalidate();
}

void CZRWindowExeIcoItem::SetStateImages(std::wstring_view normal, std::wstring_view hover,
                                         std::wstring_view pressed, std::wstring_view selected) {
  // The order must be that of the State values, as Paint uses the state as the index into
  // `pictures_`.
  const std::wstring_view paths[] = {normal, hover, pressed, selected};
  for (size_t state = 0; state < pictures_.size(); ++state) {
    if (!paths[state].empty()) pictures_[state] = MakePicture(paths[state]);
  }
  Invalidate();
}

void CZRWindowExeIcoItem::SetSelected(bool selected) {
  selected_ = selected;
  Invalidate();
}

void CZRWindowExeIcoItem::Paint(xvisor::Canvas& canvas) {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT whole = GetClientRect();
  // Selection goes before hovering and pressing, so a selected square looks the same under the
  // pointer.
  if (IHVDrawing* const picture = pictures_[selected_ ? kSelected : state_]) {
    picture->Draw(canvas, whole, /*corner_radius=*/0);
  }
  // The fallback also steps in when there is an icon but drawing it fails.
  if (!DrawIconInto(canvas) && fallback_) fallback_->Draw(canvas, icon_rect_, 0);
}

bool CZRWindowExeIcoItem::DrawIconInto(xvisor::Canvas& canvas) {
  const HICON icon = icon_ ? icon_.Get() : default_icon_;
  if (!icon) return false;
  const HDC dc = canvas.Handle();
  if (!dc) return false;
  const int width = icon_rect_.right - icon_rect_.left;
  const int height = icon_rect_.bottom - icon_rect_.top;
  if (!DrawIconEx(dc, icon_rect_.left, icon_rect_.top, icon, width, height, 0, nullptr, DI_NORMAL))
    return false;
  // GDI leaves the pixels that it drew transparent.
  canvas.RestoreAlpha(icon_rect_);
  return true;
}

void CZRWindowExeIcoItem::SetTitle(std::wstring_view text, hv::Color color, int max_width) {
  // The former label goes first, so that a refreshed head icon does not pile up titles.
  if (title_) DelFrame(title_);
  title_ = CreateByXtml<IHVStatic>(L"platformxtml:menuWnd.xml|iconTitle", this);
  if (!title_) return;
  title_->SetText(text);
  title_->SetTextColor(color);
  const ATL::CComPtr<IHVFont> font = hv::MakeFont();
  font->SetFace(L"Microsoft YaHei");
  font->SetSize(kTitlePoints);
  title_->SetFont(font);
  FitTitleFont(max_width);
  Invalidate();
}

void CZRWindowExeIcoItem::FitTitleFont(int max_width) {
  const CDPIScaleIgnoreHelper device_pixels;
  ATL::CComPtr<IHVFont> font = title_->GetFont();
  // Goes down a point at a time, from 9 to 5 at the least; a text still too wide at 5 points stays
  // so. The size is set on a clone, which then replaces the label's font.
  while (font && max_width < title_->GetTextSize().cx && font->GetSize() > kSmallestTitlePoints) {
    font = font->Clone();
    font->SetSize(font->GetSize() - 1.0);
    title_->SetFont(font);
  }
}

double CZRWindowExeIcoItem::title_font_size() {
  return title_ && title_->GetFont() ? title_->GetFont()->GetSize() : 0;
}
