/*
 * Puts the zoom back to kFit when the sharer's id changes, but not on other changes of the share.
 */
#include "demo/video/screen_zoom.h"

#include <utility>

namespace demo {

ScreenZoom::ScreenZoom()
    : share_connection_(meeting_.share.changed.Connect([this] {
        const std::string& id = meeting_.share->member_id;
        if (std::exchange(sharer_id_, id) != id) scale.Set(kFit);
      })) {}

}  // namespace demo
