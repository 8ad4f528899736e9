#pragma once

#include <memory>
#include <utility>

#include "uikit/render/video_render.h"
#include "uikit/view/window_type_app_view.h"

// The base of the layouts that place video tiles in a meeting window.
class LayoutBaseView : public WindowTypeAppView {
 public:
  // The tiles draw through `render`; without one, they have no video.
  explicit LayoutBaseView(std::shared_ptr<VideoRender> render = nullptr)
      : video_render_(std::move(render)) {}

 protected:
  const std::shared_ptr<VideoRender>& video_render() const { return video_render_; }
  bool in_main_window() const { return window_type() == contract::WindowType::kMain; }

  // For a view that works one element of the layout's skin.
  template <typename View>
  std::shared_ptr<View> MakeCompanion(contract::ModelId model_id) {
    return MakeChild<View>(model_id, root_frame(), WithWindowType(),
                           ModelContext{WithWindowType()});
  }

  // Sends `action` for a pointer that moves or enters, and ends the message's route.
  void ReportPointer(framework::Id action, hv::Message& message);

 private:
  const std::shared_ptr<VideoRender> video_render_;
};
