#include "uikit/control/ov_flex_panel.h"

#include <algorithm>
#include <cmath>

#include "uikit/element/object_map.h"
#include "util/log.h"

namespace {

double ReadNumber(const IZRData& layout, std::wstring_view key) {
  const double number = layout.GetDouble(key, NAN);
  if (std::isfinite(number)) return number;
  ORVANE_LOG(Error) << "failed to get " << key;
  return 0;
}

LONG ToCoordinate(double value) {
  constexpr double kFarthest = 1 << 24;
  return static_cast<LONG>(std::clamp(value + 0.5, -kFarthest, kFarthest));
}

}  // namespace

REGISTER_CLASS(COVFlexPanel, IOVFlexPanel::kClassId);

HRESULT COVFlexPanel::Create(IHVElement* parent, IZRData* attributes) {
  ORVANE_LOG(Trace) << "this = " << this << " pParent = " << parent << " ";
  return CustomControl::Create(parent, attributes);
}

void COVFlexPanel::FinalDestroy() {
  ORVANE_LOG(Trace) << "this = " << this << " ";
  CustomControl::FinalDestroy();
}

HRESULT COVFlexPanel::AddFrame(IHVFrame* child, IZRData* layout) {
  if (!child || !layout) {
    ORVANE_LOG(Error) << "pFrame = " << child << " pParam = " << layout << " ";
    return E_FAIL;
  }
  if (const HRESULT result = CustomControl::AddFrame(child, nullptr); FAILED(result)) return result;
  const CellInfo cell = cells_.emplace_back(ReadCell(child, *layout));
  children_.Watch(child);

  const CDPIScaleIgnoreResetHelper logical_units;
  const RECT rect = GetRect();
  if (hv::IsEmpty(rect)) {
    ORVANE_LOG(Error) << "rect is empty!";
    return S_FALSE;
  }
  UpdateFrame(cell, hv::SizeOf(rect));
  return S_OK;
}

HRESULT COVFlexPanel::DelFrame(IHVFrame* child) {
  const ATL::CComPtr<IHVFrame> held(child);
  if (!held) {
    ORVANE_LOG(Error) << "pFrame = " << child << " ";
    return E_FAIL;
  }
  ORVANE_LOG(Trace) << "pFrame = " << child << " ";
  CustomControl::DelFrame(child);
  const auto cell = std::ranges::find(cells_, held, &CellInfo::frame);
  if (cell != cells_.end()) cells_.erase(cell);
  if (std::ranges::count(cells_, held, &CellInfo::frame) == 0) children_.Unwatch(child);
  return S_OK;
}

void COVFlexPanel::HandleMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kSizeChanged && uikit::IsSameElement(message.sender, this)) {
    OnMsgSizeChange(message);
  }
  CustomControl::HandleMessage(message);
}

COVFlexPanel::CellInfo COVFlexPanel::ReadCell(IHVFrame* child, const IZRData& layout) {
  const CellInfo cell = {ReadNumber(layout, L"left_ratio"),
                         ReadNumber(layout, L"top_ratio"),
                         ReadNumber(layout, L"width_ratio"),
                         ReadNumber(layout, L"height_ratio"),
                         ReadNumber(layout, L"margin_left"),
                         ReadNumber(layout, L"margin_top"),
                         ReadNumber(layout, L"margin_right"),
                         ReadNumber(layout, L"margin_bottom"),
                         child};
  ORVANE_LOG(Trace) << "cell_info.left_ratio = " << cell.left_ratio
                    << " cell_info.top_ratio = " << cell.top_ratio
                    << " cell_info.width_ratio = " << cell.width_ratio
                    << " cell_info.height_ratio = " << cell.height_ratio << " margin("
                    << cell.margin_left << ", " << cell.margin_top << ", " << cell.margin_right
                    << ", " << cell.margin_bottom << ") pFrame = " << child << " ";
  return cell;
}

COVFlexPanel::Placement COVFlexPanel::CellRect(const CellInfo& cell, SIZE panel) {
  const double left = cell.left_ratio * panel.cx;
  const double top = cell.top_ratio * panel.cy;
  const LONG right = ToCoordinate(cell.width_ratio * panel.cx + left - cell.margin_right);
  const LONG bottom = ToCoordinate(cell.height_ratio * panel.cy + top - cell.margin_bottom);
  return {.rect = {ToCoordinate(left + cell.margin_left), ToCoordinate(top + cell.margin_top),
                   std::min(right, panel.cx), std::min(bottom, panel.cy)},
          .right = right,
          .bottom = bottom};
}

void COVFlexPanel::UpdateFrame(const CellInfo& cell, SIZE panel) {
  // A child that was added twice keeps a cell when it is taken out once.
  if (!uikit::IsSameElement(cell.frame->GetParent(), this)) return;
  const Placement placement = CellRect(cell, panel);
  const RECT& rect = placement.rect;
  const RECT old = cell.frame->GetRect();
  if (rect == old) return;
  // Only for a child that moves, so that a fault is told once however often the panel is placed.
  if (placement.right > panel.cx) {
    ORVANE_LOG(Error) << "incorrect value: right(" << placement.right << ") > width(" << panel.cx
                      << ")";
  }
  if (placement.bottom > panel.cy) {
    ORVANE_LOG(Error) << "incorrect value: bottom(" << placement.bottom << ") > height(" << panel.cy
                      << ")";
  }
  ORVANE_LOG(Trace) << " new_rect(" << rect.left << "," << rect.top << " " << hv::Width(rect) << "x"
                    << hv::Height(rect) << ") old_rect(" << old.left << "," << old.top << " "
                    << hv::Width(old) << "x" << hv::Height(old) << ")";
  cell.frame->SetRect(rect);
}

void COVFlexPanel::OnMsgSizeChange(const hv::Message& message) {
  ORVANE_LOG(Trace) << "new(" << message.size.cx << " x " << message.size.cy << ") old("
                    << message.old_size.cx << " x " << message.old_size.cy << ")";
  // A copy, because a child's listeners may add and remove others.
  for (const CellInfo& cell : std::vector(cells_)) UpdateFrame(cell, message.size);
}

void COVFlexPanel::OnChildDestroyed(IHVElement* child) {
  std::erase_if(cells_,
                [&](const CellInfo& cell) { return uikit::IsSameElement(cell.frame, child); });
}
