/*
 * Ties the life of both drawings to the meeting's share: each board listens for changes of the
 * share and wipes itself when the share it lies over is gone.
 */
#include "demo/whiteboard/annotation_boards.h"

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

const ServiceRegistration<AnnotationBoard> kAnnotationRegistration;
const ServiceRegistration<CooperationBoard> kCooperationRegistration;

}  // namespace

AnnotationBoard::AnnotationBoard()
    : share_connection_(World::Get<Meeting>().share.changed.Connect([this] {
        const Meeting& meeting = World::Get<Meeting>();
        // Compared before the two fields are overwritten below; a change that keeps both window
        // and monitor leaves the drawing and its tools alone.
        const bool same = meeting.i_am_sharing() && meeting.share->window == shared_window_ &&
                          meeting.share->monitor_id == shared_monitor_;
        shared_window_ = meeting.share->window;
        shared_monitor_ = meeting.share->monitor_id;
        if (same) return;
        pointer_passes.Set(false);
        tools_shown.Set(true);
        Reset();
      })) {}

CooperationBoard::CooperationBoard()
    : share_connection_(World::Get<Meeting>().share.changed.Connect([this] {
        if (World::Get<Meeting>().other_is_sharing()) return;
        pointer_passes.Set(false);
        Reset();
      })) {}

}  // namespace demo
