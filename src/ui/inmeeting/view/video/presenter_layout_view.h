/*
 * Declares a layout that works from stored state: the last values from the model, the fold and the
 * toolbars. The handlers change this state and then bring the tiles, the strip and the buttons in
 * line with it. The view is also the delegate of its tiles and hands them a plain pointer to
 * itself, so they must not outlive it.
 */
#pragma once

#include <memory>
#include <string>

#include "contract/video_presenter.h"
#include "ui/inmeeting/view/video/brand_icon_view.h"
#include "ui/inmeeting/view/video/layout_base_view.h"
#include "ui/inmeeting/view/video/lock_button_view.h"
#include "ui/inmeeting/view/video/presenter_strip.h"
#include "ui/inmeeting/view/video/video_item_view.h"
#include "uikit/view/view_of.h"

// One big tile, and a strip of small ones that the user can fold away: contract/video_presenter.h.
class PresenterLayoutView : public ViewOf<contract::video_presenter::Contract, LayoutBaseView>,
                            private IVideoItemViewDelegate {
 public:
  using ViewOf::ViewOf;

  // As VideoItemView::GetVideoFrameRect; null without a big tile.
  Variant GetBigVideoFrameRect() const;

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

 private:
  void OnVideoItemEvent(VideoItemView::Type type, const std::string& user_id,
                        const std::string& stream_id) override;
  void OnFrameMessage(hv::Message& message);
  void OnToolbarHiddenChanged(bool hidden);

  void OnBigViewChanged(const Variant& stream);
  void OnUserListChanged(const Variant& streams);
  void OnListGalleyVisible(const Variant& shown);
  void OnVideoLayoutSettingChange(const Variant& position);
  void OnCompactMarginsChanged(const Variant& compact);

  void CreateBigView();
  void RebuildSmallViews();
  void TurnPage(int pages);
  void FoldVideoView(bool fold);
  void UpdateSmallViewListVisible();
  void UpdateFoldButtons();
  void ReportVisibleStreams();

  ViewHolder<BrandIconView> brand_icon_;
  ViewHolder<LockButtonView> lock_button_;
  ViewHolder<VideoItemView> big_view_;
  std::unique_ptr<PresenterStrip> strip_;  // From the first list or position on.

  // The last stream that was not empty; null before the first one and after a deactivation.
  Variant big_view_info_;
  // Kept although the strip has its own list, so that a strip at a new position can be filled at
  // once.
  Variant streams_;
  PresenterStrip::Position smallview_layout_type_ = PresenterStrip::Position::kRight;
  bool is_small_view_list_visible_ = false;
  // Only the fold buttons set it; a rebuild of the strip and a deactivation clear it.
  bool is_video_view_folded_ = false;
  bool compact_margins_ = false;
  bool toolbars_hidden_ = false;
  // While it is true, a change of the toolbars is noted but moves no button.
  bool full_screen_ = false;
};
