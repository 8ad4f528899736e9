/*
 * Forms render keys and owns a window's render from its creation to an explicit destruction. A
 * failed attach leaves the render in place, so creating again is refused until it has been
 * destroyed.
 */
#include "uikit/render/video_render_helper.h"

#include <utility>

#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

RenderKey VideoRenderHelper::GetRenderKey(int key_type) {
  if (key_type >= 0 && key_type < render_key::kFirstIndexed) return key_type;
  ORVANE_LOG(Error) << "key_type = " << key_type;
  return render_key::kNone;
}

RenderKey VideoRenderHelper::GetRenderKey(int key_type, uint32_t index) {
  if (key_type >= render_key::kFirstIndexed && std::cmp_less(key_type, render_key::kNone)) {
    // Index 3 of kGrid gives 20003. The index is not checked: from 1000 on, one of kStrip would
    // run into kSecondaryStrip.
    return static_cast<RenderKey>(key_type) + index;
  }
  ORVANE_LOG(Error) << "key_type = " << key_type;
  return render_key::kNone;
}

VideoRenderHelper::~VideoRenderHelper() {
  if (!video_render_) return;
  // A fallback that still detaches the window, since other holders may keep the render alive.
  ORVANE_LOG(Error) << "should destroy render manually";
  DestroyRender();
}

bool VideoRenderHelper::CreateRender(IHVWin* window) {
  if (!window) {
    ORVANE_LOG(Error) << "wnd is nullptr.";
    return false;
  }
  if (video_render_) {
    ORVANE_LOG(Error) << "already created, wnd = " << window
                      << " video_render_ = " << video_render_.get();
    return false;
  }

  video_render_ = VideoRender::Create();
  const bool attached = video_render_->AttachWindow(window);
  if (!attached) video_render_->DettachWindow();
  ORVANE_LOG(Trace) << "wnd = " << window << " video_render_ = " << video_render_.get()
                    << " ret = " << attached;
  return attached;
}

std::shared_ptr<VideoRender> VideoRenderHelper::CreateRenderWhenNeeded(IHVFrame* element) {
  // An existing render is returned without a look at the element, which may then even be null.
  if (video_render_) return video_render_;
  if (!element) {
    ORVANE_LOG(Error) << "frame is nullptr.";
    return nullptr;
  }
  IHVWin* const window = hv::helper::GetTopFrameWindow(element);
  if (!window) {
    ORVANE_LOG(Error) << "can't get window for frame[" << element << "] ";
    return nullptr;
  }
  CreateRender(window);
  return video_render_;
}

void VideoRenderHelper::DestroyRender() {
  if (!video_render_) return;
  ORVANE_LOG(Trace) << "video_render_ = " << video_render_.get();
  // The member is already null while DettachWindow runs, and the temporary keeps the render alive
  // until the call ends.
  std::exchange(video_render_, nullptr)->DettachWindow();
}
