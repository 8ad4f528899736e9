#pragma once

#include <string>

#include "ui/inmeeting/view/whiteboard/brush_state_item.h"

// A colour swatch of the brush-state pop-up, with a ring around the chosen one.
class CZRColorViewItem : public BrushStateItem {
 public:
  CZRColorViewItem() : BrushStateItem(L"colorItem", L"colorButton") {}

  // "#RRGGBB"; a text too short to be a colour paints white.
  void SetColor(std::string color);
  void SetSelected(bool selected);
};
