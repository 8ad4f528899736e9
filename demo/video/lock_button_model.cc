/*
 * Offers a button that locks the presented member into the window's big tile, or releases the
 * lock. Toggle only changes the meeting's layout; the button's new look comes from Refresh, which
 * runs when the meeting reports the change.
 */
#include "contract/video_lock.h"
#include "demo/video/stage.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::lock_button;

class LockButtonModel : public ModelOf<Contract, StageModel> {
 public:
  LockButtonModel() { On(Action::kToggle, &LockButtonModel::Toggle); }

 private:
  bool is_locked() const { return !meeting_.layout->locked_member_id.empty(); }

  void OnAttach() override { FollowMeeting(); }

  void Toggle() {
    if (is_locked()) return UnlockMember(meeting_);
    LockMember(meeting_, PresentedMember(meeting_)->id, window_type());
  }

  void Refresh() override {
    // While another member shares, the screen has the big tile whoever is locked, and with a
    // single member there is nobody else to pick.
    const bool has_choice = !meeting_.other_is_sharing() && meeting_.roster.members().size() > 1;
    PublishChange(Property::kCompactMargins, HasCompactMargins(meeting_, window_type()));
    PublishChange(Property::kInfo,
                  Variant::Object({{kVisible, has_choice},
                                   {kLocked, is_locked()},
                                   {kTitle, Text(is_locked() ? "IDS_DEMO_VIDEO_UNLOCK"
                                                             : "IDS_DEMO_VIDEO_LOCK")}}));
  }
};

const ModelRegistration<LockButtonModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
