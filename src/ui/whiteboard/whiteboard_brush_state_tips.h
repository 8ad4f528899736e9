#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "contract/whiteboard.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/view/app_view.h"

struct IZRBrushStateItem;

// Where the pop-up lies: above its tool's button, in physical pixels.
struct BrushStateTipsPlacement {
  RECT window{};
  int arrow_offset = 0;  // From the window's left edge.
};
// `button` is the top left of the tool's button. The highlighter's pop-up lies one button further
// left, with its arrow over the same point.
BrushStateTipsPlacement PlaceBrushStateTips(POINT button, int button_width, int content_height,
                                            float scale, bool highlighter);

// The pop-up above a whiteboard toolbar's drawing tool, in which the user picks the brush: colour,
// shape, draw style, thickness and font size. It keeps no brush of its own and has no model: its
// owner hands it the brush state and a callback for each list, places it, shows it and disposes
// it. A pick moves the mark in the pop-up's copy of the list and calls back with the value.
class WhiteboardBrushStateTips : public AppView {
 public:
  using PickCallback = std::function<void(int value)>;

  WhiteboardBrushStateTips();
  ~WhiteboardBrushStateTips() override;

  void SetColorCallback(PickCallback callback) { SetPickCallback(kColor, std::move(callback)); }
  void SetShapeCallback(PickCallback callback) { SetPickCallback(kShape, std::move(callback)); }
  void SetDrawStyleCallback(PickCallback callback) {
    SetPickCallback(kDrawStyle, std::move(callback));
  }
  void SetThicknessCallback(PickCallback callback) {
    SetPickCallback(kThickness, std::move(callback));
  }
  void SetFontSizeCallback(PickCallback callback) {
    SetPickCallback(kFontSize, std::move(callback));
  }
  // Heard when the pop-up loses the activation, as when the user clicks elsewhere.
  void SetDeactivatedCallback(std::function<void()> callback) {
    deactivated_ = std::move(callback);
  }

  // `toolbar_item` is the tool whose brush it is, which decides the rows shown.
  void SetBrushState(framework::Variant state, bool draw_style_enabled, bool thickness_enabled,
                     contract::whiteboard::toolbar::Item toolbar_item);
  void SetEnableFlags(bool draw_style_enabled, bool thickness_enabled);
  // Physical pixels: the tool button's top left on the screen, and its width.
  void UpdatePosition(const POINT* button, int button_width);
  void Show(bool topmost);

 private:
  enum GridId { kShape, kDrawStyle, kThickness, kColor, kFontSize, kGridCount };
  struct Grid;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void SetPickCallback(GridId id, PickCallback callback);
  void CreateTable(Grid& grid);
  int GetItemCount(GridId id) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(GridId id, const uikit::ItemRequest& request);
  void ConfigureItem(IZRBrushStateItem* item, const Variant& entry, int index);
  void OnItemClick(GridId id, IZRData* data);
  void Reload(GridId id);
  void CenterColourRow();
  void OnWindowDeactivated(hv::Message& message);
  void FocusChosenColor();

  std::array<std::unique_ptr<Grid>, kGridCount> grids_;
  std::function<void()> deactivated_;
  Variant brush_state_;
  bool highlighter_ = false;
  bool draw_style_enabled_ = true;
  bool thickness_enabled_ = true;
  contract::whiteboard::toolbar::Item toolbar_item_{};
  int content_height_ = 0;
};
