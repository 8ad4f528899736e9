#pragma once

#include <optional>
#include <string>

#include "ui/inmeeting/view/whiteboard/brush_state_item.h"

// The icon cells of the brush-state pop-up: shapes, draw styles, thicknesses and font sizes.
enum class BrushIconKind { kShape, kDrawStyle, kThickness, kFontSize };

// The pictures of a cell's button in its three states, and its enabled state when it has one to
// set. Thicknesses grey out only under the shape tool (`toolbar_item` 8), draw styles always.
struct BrushIconLook {
  std::wstring normal;
  std::wstring hover;
  std::wstring pressed;
  std::optional<bool> enabled;
};
BrushIconLook LookOfBrushIcon(BrushIconKind kind, int index, bool selected, bool enabled = true,
                              int toolbar_item = 0);

class BrushIconItem : public BrushStateItem {
 public:
  void SetImage(int index, bool selected);

 protected:
  BrushIconItem(BrushIconKind kind, std::wstring_view element, std::wstring_view button)
      : BrushStateItem(element, button), kind_(kind) {}

  // For the next SetImage.
  bool enabled_ = true;
  int toolbar_item_ = 0;

 private:
  const BrushIconKind kind_;
};

class CZRShapeViewItem : public BrushIconItem {
 public:
  CZRShapeViewItem() : BrushIconItem(BrushIconKind::kShape, L"shapeItem", L"shapeButton") {}
};

class CZRTransparencyViewItem : public BrushIconItem {
 public:
  CZRTransparencyViewItem()
      : BrushIconItem(BrushIconKind::kDrawStyle, L"transparencyItem", L"transparencyButton") {}
  void SetEnableState(bool enabled) { enabled_ = enabled; }
};

class CZRThicknessViewItem : public BrushIconItem {
 public:
  static constexpr int kShapeTool = 8;

  CZRThicknessViewItem()
      : BrushIconItem(BrushIconKind::kThickness, L"thicknessItem", L"thicknessButton") {
    toolbar_item_ = 17;
  }
  void SetEnableState(bool enabled, int toolbar_item) {
    enabled_ = enabled;
    toolbar_item_ = toolbar_item;
  }
};

class CZRFontSizeViewItem : public BrushIconItem {
 public:
  CZRFontSizeViewItem()
      : BrushIconItem(BrushIconKind::kFontSize, L"fontSizeItem", L"fontSizeButton") {}
};
