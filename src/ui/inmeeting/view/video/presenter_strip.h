#pragma once

#include <memory>
#include <span>
#include <vector>

#include "contract/video_presenter.h"
#include "ui/inmeeting/view/video/strip_geometry.h"
#include "ui/inmeeting/view/video/video_item_view.h"

// The presenter layout's small tiles at one position, a page at a time. At a position that is
// neither top nor right it pages all the same, but shows nothing.
class PresenterStrip {
 public:
  using Position = contract::video_presenter::StripPosition;

  // What the strip needs of the layout that owns it.
  struct Layout {
    hv::Ref<IHVFrame> frame;
    contract::WindowType window_type;
    std::shared_ptr<VideoRender> render;
    IVideoItemViewDelegate* delegate;
  };

  PresenterStrip(Layout layout, Position position);
  PresenterStrip(const PresenterStrip&) = delete;
  PresenterStrip& operator=(const PresenterStrip&) = delete;
  ~PresenterStrip();

  void SetStreams(std::span<const framework::Variant> streams);
  // False when there is no page there.
  bool TurnPage(int pages);
  std::span<const framework::Variant> streams_on_page() const;

  void SetHidden(bool hidden) { frame_->SetHidden(hidden); }
  // Only the buttons of a strip on the right step aside with the toolbars.
  void SetToolbarsHidden(bool hidden);
  void UpdateRightPageButtonMargins(bool compact);
  void UpdateSmallViewSize();

  Position position() const { return position_; }
  // Whether it is one of the tiles, or between them.
  bool Contains(IHVFrame* element) const;

 private:
  bool on_right() const { return position_ == Position::kRight; }

  void UpdateSmallViewGrid();
  void CreateSmallView(int slot);
  void UpdateSmallVideoViews();
  void SetPageButtonsState();
  RenderKey KeyOf(int slot) const;

  const Layout layout_;
  const Position position_;
  hv::Ref<IHVFrame> frame_;
  hv::Ref<IHVGrid> panel_;
  hv::Ref<IHVFrame> previous_button_;
  hv::Ref<IHVFrame> next_button_;
  hv::Ref<IHVFrame> masks_[2];
  hv::Ref<IHVFrame> expand_button_;  // Only on the right.

  std::vector<framework::Variant> streams_;
  StripPager pager_;
  std::vector<ViewHolder<VideoItemView>> small_views_;  // By slot.
};
