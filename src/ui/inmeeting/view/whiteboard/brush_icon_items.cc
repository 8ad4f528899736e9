/*
 * Works out which pictures an icon cell shows and whether its button is enabled, then applies
 * both. The choice is a pure function of its arguments; SetImage feeds it the state that the
 * subclasses' setters stored, so those must run before it.
 */
#include "ui/inmeeting/view/whiteboard/brush_icon_items.h"

#include "hv/button.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

const wchar_t* StemOf(BrushIconKind kind) {
  switch (kind) {
    case BrushIconKind::kShape:
      return L"shape";
    case BrushIconKind::kDrawStyle:
      return L"transparency";
    case BrushIconKind::kThickness:
      return L"thickness";
    case BrushIconKind::kFontSize:
      return L"fontsize";
  }
  return L"";
}

}  // namespace

BrushIconLook LookOfBrushIcon(BrushIconKind kind, int index, bool selected, bool enabled,
                              int toolbar_item) {
  // File names count from 1: a shape at index 0 in the normal state gives
  // "icon_whiteboard_shape1_normal.png".
  const std::wstring stem = std::wstring(L"platformres:app\\WhiteboardWnd\\icon_whiteboard_") +
                            StemOf(kind) + std::to_wstring(index + 1) + L"_";
  const auto picture = [&stem](const wchar_t* state) { return stem + state + L".png"; };
  // The thickness cells have a hover picture where the others show their selected one.
  const bool thickness = kind == BrushIconKind::kThickness;
  const wchar_t* const marked = thickness ? L"hover" : L"selected";
  const bool can_disable = kind == BrushIconKind::kDrawStyle ||
                           (thickness && toolbar_item == CZRThicknessViewItem::kShapeTool);

  // Disabled wins over selected. A thickness cell with enabled false greys out under toolbar item
  // 8, but under 17 it goes on to its usual pictures.
  if (can_disable && !enabled) {
    return {picture(L"disable"), picture(L"disable"), picture(L"disable"), false};
  }
  // An explicit true re-enables a button that an earlier call disabled; nullopt leaves the
  // button's state untouched.
  const std::optional<bool> enabling = can_disable ? std::optional(true) : std::nullopt;
  if (selected) return {picture(marked), picture(marked), picture(marked), enabling};
  // Font sizes light up only while pressed.
  const bool hover_marks = kind != BrushIconKind::kFontSize;
  return {picture(L"normal"), picture(hover_marks ? marked : L"normal"), picture(marked), enabling};
}

void BrushIconItem::SetImage(int index, bool selected) {
  const auto icon_button = button();
  if (!icon_button) return;
  const BrushIconLook look = LookOfBrushIcon(kind_, index, selected, enabled_, toolbar_item_);
  hv::helper::SetButtonImages(icon_button, look.normal, look.hover, look.pressed);
  if (look.enabled) icon_button->SetEnabled(*look.enabled);
}
