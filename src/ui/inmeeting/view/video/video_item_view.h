#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "contract/video_item.h"
#include "ui/inmeeting/view/video/video_item.h"
#include "ui/inmeeting/view/video/video_item_big_view_size_util.h"
#include "uikit/render/video_render.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

class MultiScreenLockButtonView;
class TileWatermark;

class IVideoItemViewDelegate {
 public:
  // A tile of that type was double-clicked.
  virtual void OnVideoItemEvent(contract::video_item::Type type, const std::string& user_id,
                                const std::string& stream_id) = 0;

 protected:
  ~IVideoItemViewDelegate() = default;
};

// One member's video or avatar, with name and badges. Its owner places it and says whom it shows:
//
//   tile_ = VideoItemView::Make({.type = Type::kSmall, .key = key, .container = panel},
//   root_frame(),
//                               render, this);
//   tile_->UpdateVideoId(VideoItemView::Ids(user_id, stream_id));
class VideoItemView : public ViewOf<contract::video_item::Contract, WindowTypeAppView>,
                      private VideoItemRealSizeChangeListener {
 public:
  using Type = contract::video_item::Type;

  struct Setup {
    Type type = Type::kSmall;
    RenderKey key = render_key::kNone;
    contract::WindowType window_type = contract::WindowType::kMain;
    // A small tile goes into this cell of `container`, and a big one into the host's "videoView".
    // A grid tile is left for its owner to add.
    IHVFrame* container = nullptr;
    int row = 0;
    int column = 0;
    hv::Insets margin;
    SmallVideoBorder border = SmallVideoBorder::kPicture;
  };

  // An active tile with its model. The delegate, which may be null, must outlive its disposal.
  static std::shared_ptr<VideoItemView> Make(const Setup& setup, IHVFrame* host,
                                             std::shared_ptr<VideoRender> render,
                                             IVideoItemViewDelegate* delegate);
  static Variant Ids(std::string_view user_id, std::string_view stream_id);

  VideoItemView(IHVFrame* container, std::shared_ptr<VideoRender> render,
                IVideoItemViewDelegate* delegate);
  ~VideoItemView() override;

  // `ids` holds "user_id" and "stream_id". The video follows when the model has answered.
  void UpdateVideoId(const Variant& ids);

  // A big tile's room, with the keys of contract::in_meeting::big_video. Null for other tiles.
  Variant GetVideoFrameRect() const;

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnDispose() override;

 private:
  bool is_big() const { return video_item_type_ == Type::kBig; }
  std::string Describe() const;

  // video_item_view.cc: the element and the user.
  bool CreateTileElement(const Variant& params);
  void RegisterOverlappedFrames();
  void SetUpBigTile();
  void AnnounceMember(const Variant& ids);
  void OnDoubleClick();
  void OnRightClick();
  void OnHoverChanged(IZRData* data);
  void ReportWatermarkRoom();

  // video_item_view_updates.cc: what the model and the media engine say.
  void OnUserInfoChanged(const Variant& info);
  void TraceChanges(const Variant& info) const;
  void UpdateElement(const Variant& info);
  void UpdatePauseTips(const Variant& info);
  void UpdateVideoItemView(const Variant& info);
  void ClearLeftover();
  void EnableZoom();
  void SetBackgroundColor(const std::string& text);
  void OnOverlaysChanged();
  void OnWatermarkSizeChanged(const Variant& size);
  void OnMultiScreenLockChanged(const Variant& has_button);
  void OnRealSizeChanged(const Variant& size) override;
  void OnRenderSizeChanged(SIZE stream_size) override;

  Type video_item_type_ = Type::kSmall;
  RenderKey video_render_key_ = render_key::kNone;
  std::shared_ptr<VideoRender> video_render_d2d_;  // Let go of when the tile is disposed.
  IVideoItemViewDelegate* const delegate_;
  const hv::Ref<IHVFrame> container_frame_;
  hv::Ref<IZRVideoViewItem> video_item_frame_;
  ViewHolder<MultiScreenLockButtonView> lock_button_view_;

  std::string user_id_;
  std::string stream_id_;
  Variant last_user_info_;

  // A big tile's alone.
  bool is_screen_ = false;
  std::wstring zoom_cursor_path_;
  std::shared_ptr<VideoItemZoom> video_item_zoom_;
  std::shared_ptr<VideoItemBigViewSizeUtil> big_view_size_util_;
  std::shared_ptr<TileWatermark> watermark_;
};
