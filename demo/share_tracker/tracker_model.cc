#include <optional>

#include "contract/share_tracker.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/share_tracker/tracked_window.h"
#include "hv/dpi.h"

namespace demo {
namespace {

using namespace contract::share_tracker;

// As wide as the edge of the frame's pictures.
constexpr int kFrameWidth = 4;
// Windows of other programs tell nobody when they move, so the back end looks at them.
constexpr int kWatchIntervalMs = 50;

// Follows the window that the user shares, while the frame is open.
class TrackerModel : public ModelOf<Contract> {
 public:
  TrackerModel() { Follow(meeting_.share.changed, &TrackerModel::OnShareChanged); }

 private:
  void OnShareChanged() {
    Publish(Property::kPaused, meeting_.share->paused);
    const HWND window = meeting_.i_am_sharing()
                            ? reinterpret_cast<HWND>(static_cast<uintptr_t>(meeting_.share->window))
                            : nullptr;
    if (window == window_) return;
    window_ = window;
    seen_.reset();
    watch_timer_.Stop();
    if (!window_) return Publish(Property::kTrackInfo, Variant::Object({{kHidden, true}}));
    Look();
    watch_timer_.StartRepeating(kWatchIntervalMs, Guard(&TrackerModel::Look));
  }

  void Look() {
    const std::optional<TrackedWindow> seen = Observe(window_);
    // A window that is closed is no longer shared.
    if (!seen) return meeting_.share.Set({});
    if (seen == seen_) return;
    seen_ = seen;
    const int frame_width = hv::dpi::Scaled(kFrameWidth);
    Publish(Property::kTrackInfo, DescribeTrackInfo(window_, *seen, frame_width));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  HWND window_ = nullptr;
  std::optional<TrackedWindow> seen_;
  basalt::Timer watch_timer_;
};

const ModelRegistration<TrackerModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
