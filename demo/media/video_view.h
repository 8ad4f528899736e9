#pragma once

#include <d2d1.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atl/com_ptr.h"
#include "contract/media_engine.h"
#include "demo/media/picture/picture.h"

namespace demo {

// One video area of the UI: a stream, and the target that it is drawn into.
class VideoView {
 public:
  struct Settings {
    SIZE size = {};
    contract::media_engine::ScaleType scale_type = contract::media_engine::ScaleType::kFit;
    bool mirror = false;
    uint32_t background = 0;
    float beauty = 0;  // 0 to 1, for a camera of this computer.
  };

  VideoView(std::string stream_id, ID2D1BitmapRenderTarget* target, const Settings& settings);
  ~VideoView();
  VideoView(const VideoView&) = delete;
  VideoView& operator=(const VideoView&) = delete;

  void SetStream(std::string stream_id);
  void SetTarget(ID2D1BitmapRenderTarget* target);

  const std::string& stream_id() const { return stream_id_; }
  const Picture& picture() const { return *picture_; }
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // Whether the picture has moved on since it was last drawn.
  bool HasNewFrame() const { return painted_ != CurrentFrame(); }
  // Between the UI's BeginDraw and EndDraw.
  void Draw();

 private:
  int64_t CurrentFrame() const;
  void FillBeside(const RECT& place);
  // Paints the frame of this moment in a canvas of `size`, unless the canvas holds it already.
  // Null for an empty size.
  xvisor::Canvas* PaintFrame(SIZE size);
  void CopyToTarget(const xvisor::Canvas& canvas, const RECT& place);
  void DrawStretched(const xvisor::Canvas& canvas, const RECT& place);

  std::string stream_id_;
  std::unique_ptr<Picture> picture_;
  int64_t start_ms_ = 0;
  ATL::CComPtr<ID2D1BitmapRenderTarget> target_;
  Settings settings_;

  SIZE painted_size_ = {};
  std::optional<int64_t> painted_;       // The frame last painted, at that size.
  ATL::CComPtr<ID2D1Bitmap> bitmap_;     // A copy of the canvas, for stretching.
  std::optional<int64_t> uploaded_;      // The frame that `bitmap_` holds.
  std::vector<xvisor::Pixel> mirrored_;  // Rows of the canvas, turned around.
};

// Where a picture goes in an area. With ScaleType::kFill it reaches beyond it.
RECT PlacePicture(SIZE picture, SIZE area, contract::media_engine::ScaleType scale_type);

}  // namespace demo
