#include "ui/inmeeting/view/video/watermark_view_item.h"

#include <algorithm>
#include <cmath>

#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/text.h"

namespace {

using hv::helper::CalcTextSize;

constexpr double kMinFontSize = 5;
// The two lines lie this far from the middle at the reference size, and further when larger.
constexpr double kReferenceFontSize = 18;
constexpr POINT kLineOffset = {20, 5};
constexpr float kAngle = 45;
constexpr int kPixelsPerWidthUnit = 8;

void ShowLine(const hv::Ref<IHVStatic>& label, IHVFont* font, std::wstring_view text) {
  label->SetFont(font);
  label->SetText(text);
  // Before it is turned, a line may be wider than the element.
  label->SetWidth(label->GetTextSize().cx + 1);
}

}  // namespace

WatermarkLines SplitWatermark(std::wstring_view text) {
  const size_t blank = text.find(L' ');
  if (blank == text.npos || blank == 0 || blank + 1 == text.size()) return {std::wstring(text), {}};
  return {std::wstring(text.substr(0, blank)), std::wstring(text.substr(blank + 1))};
}

HRESULT CZRWatermarkViewItem::Create(IHVElement* parent, IZRData*) {
  if (FAILED(LoadSkin(L"platformxtml:InmeetingWnd.xml|multiwaterMarkControl", parent)))
    return E_FAIL;
  watermark_ = FindChild<IHVStatic>(L"multiwaterMarkStatic");
  nickname_ = FindChild<IHVStatic>(L"multiNicNameStatic");
  font_size_ = watermark_->GetFont()->GetSize();
  return S_OK;
}

void CZRWatermarkViewItem::HandleMessage(hv::Message& message) {
  CustomControl::HandleMessage(message);
  if (message.id == hv::MessageId::kSizeChanged && hv::helper::IsSameFrame(message.sender, this)) {
    FitText();
  }
}

void CZRWatermarkViewItem::SetWatermarkText(std::string_view text) {
  lines_ = SplitWatermark(util::Utf8ToUtf16(text));
  FitText();
}

void CZRWatermarkViewItem::SetFontSize(double size) {
  font_size_ = size;
  FitText();
}

void CZRWatermarkViewItem::FitText() {
  const CDPIScaleIgnoreResetHelper logical_units;
  const SIZE room = GetSize();
  const int diagonal = static_cast<int>(std::hypot(room.cx, room.cy));
  const ATL::CComPtr<IHVFont> font = watermark_->GetFont();

  int available = 0;
  for (double size = font_size_;; --size) {
    font->SetSize(size);
    const SIZE line = CalcTextSize(font, lines_.first);
    available = diagonal - 2 * line.cy;
    if (line.cx <= available || size <= kMinFontSize) break;
  }

  ShowLine(watermark_, font, lines_.first);
  ShowLine(nickname_, font, ElideNickname(font, available));
  SetTextTransform(font->GetSize() / kReferenceFontSize);
}

std::wstring CZRWatermarkViewItem::ElideNickname(IHVFont* font, int available) const {
  std::wstring shown = lines_.second;
  int units = std::max(available / kPixelsPerWidthUnit, 1);
  while (units > 0 && CalcTextSize(font, shown).cx > available) {
    shown = util::app::CutTextByWidth(lines_.second, --units);
    if (shown != lines_.second) shown += L"...";
  }
  return shown;
}

void CZRWatermarkViewItem::SetTextTransform(double font_factor) {
  const int x = static_cast<int>(font_factor * kLineOffset.x);
  const int y = kLineOffset.y;
  watermark_->SetMargin({x, y, -x, -y});
  nickname_->SetMargin({-x, -y, x, y});
  watermark_->SetRotation(kAngle);
  nickname_->SetRotation(kAngle);
}
