#pragma once

#include "contract/pages.h"
#include "contract/router.h"
#include "contract/video_item.h"
#include "demo/floating/floating_window.h"
#include "demo/video/stage_model.h"

namespace demo {

// The base of the models of the floating window's video contents.
class FloatingModel : public StageModel {
 protected:
  void OnAttach() override { FollowMeeting(); }

  // What a tile shows of a member: their camera.
  static Variant CameraOf(const Member& member) {
    return Variant::Object({{contract::video_item::kUserId, member.id},
                            {contract::video_item::kStreamId, member.camera_stream_id()}});
  }

  // What a double click on a tile asks for: the meeting window, to see more of that member.
  void ReturnToMeeting() {
    window_.SetMeetingMinimized(false);
    Route({.scheme = contract::page::kInMeeting, .flags = contract::router::kBringToTop});
  }

  FloatingWindow& window_ = World::Get<FloatingWindow>();
};

}  // namespace demo
