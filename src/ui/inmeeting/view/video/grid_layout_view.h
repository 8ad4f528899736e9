/*
 * Declares a view whose lasting state is the map of tiles, brought into line with each seat list.
 * The model's lists drive the private update methods, while tiles report back through
 * IVideoItemViewDelegate. Frames and companions are set in BuildFrame, so the handlers that use
 * them rely on it having run.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contract/video_grid.h"
#include "ui/inmeeting/view/video/brand_icon_view.h"
#include "ui/inmeeting/view/video/grid_background.h"
#include "ui/inmeeting/view/video/layout_base_view.h"
#include "ui/inmeeting/view/video/video_item_view.h"
#include "uikit/view/view_of.h"

// Keeps one tile on each seat that its model lists: contract/video_grid.h.
class GridLayoutView : public ViewOf<contract::video_grid::Contract, LayoutBaseView>,
                       private IVideoItemViewDelegate {
 public:
  using ViewOf::ViewOf;

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  using Seats = std::span<const Variant>;

  struct Tile {
    ViewHolder<VideoItemView> view;
    RECT rect = {};
  };

  void OnVideoItemEvent(VideoItemView::Type type, const std::string& user_id,
                        const std::string& stream_id) override;
  void OnFrameMessage(hv::Message& message);
  void UpdateVideoGridPanelRect();

  void OnUserListChanged(const Variant& seats);
  // Returns the tiles whose seats went; the caller decides when they end.
  std::vector<Tile> UpdateVideoGridItemLayout(Seats seats);
  void UpdateVideoGridItems(Seats seats);
  void CreateVideoItemView(int seat_id);
  void MoveTile(int seat_id, const RECT& rect);
  RenderKey KeyOf(int seat_id) const;

  void OnBackgroundChanged(const Variant& path);
  void UpdateTileCorners();

  hv::Ref<IHVFrame> grid_video_view_frame_;
  // Empty before BuildFrame and after OnDeactivate, so it is tested before use.
  std::optional<GridBackground> background_;
  ViewHolder<BrandIconView> brand_icon_;
  std::map<int, Tile> tiles_;  // By seat id.
};
