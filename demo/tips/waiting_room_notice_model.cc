/*
 * Tells whoever can manage the meeting that people are waiting. OnWaitingChanged compares their
 * number with count_ and shows the notice when it has grown; the buttons hide it, and Place runs
 * again when the sharing or the window changes.
 */
#include "contract/waiting_room_notice.h"
#include "demo/core/model.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::waiting_room_notice;

// Comes with each arrival, and stays until it is answered or nobody waits any more.
class WaitingRoomNoticeModel : public ModelOf<Contract> {
 public:
  WaitingRoomNoticeModel() {
    On(Action::kClose, [this] { SetVisible(false); });
    On(Action::kNeverNotify, [this] {
      // Lasts as long as this model; the count and the text are still kept up.
      silenced_ = true;
      SetVisible(false);
    });
    On(Action::kOpenWaitingRoom, [this] {
      SetVisible(false);
      World::Get<DockState>().OpenMembers(DockState::MembersTab::kWaitingRoom);
    });
    Watch(meeting_.waiting_members.changed, &WaitingRoomNoticeModel::OnWaitingChanged);
    Watch(meeting_.share.changed, &WaitingRoomNoticeModel::Place);
    Watch(meeting_.window.changed, &WaitingRoomNoticeModel::Place);
    Publish(Property::kCaptions, Variant::Object({{kNeverNotifyText, Text("IDS_DEMO_NOTICE_NEVER")},
                                                  {kOpenText, Text("IDS_DEMO_NOTICE_OPEN")}}));
  }

 private:
  void OnWaitingChanged() {
    // For a user who cannot manage the count is zero, which hides the notice.
    const size_t count = meeting_.roster.me().can_manage() ? meeting_.waiting_members->size() : 0;
    // From 2 to 3 is an arrival, from 3 to 2 not. count_ is updated even when silenced.
    const bool arrived = count > std::exchange(count_, count);
    if (count == 0) return SetVisible(false);

    // Comes before the return below, so that a notice already open follows a falling number.
    Publish(Property::kText,
            Text(count == 1 ? "IDS_DEMO_NOTICE_ONE_WAITS" : "IDS_DEMO_NOTICE_MANY_WAIT",
                 {std::to_string(count)}));
    if (!arrived || silenced_) return;
    // Place goes first, or the notice could appear where it last was.
    Place();
    SetVisible(true);
  }

  void Place() { SendCommand(Property::kOnMonitor, meeting_.i_am_sharing()); }

  void SetVisible(bool visible) {
    SendCommand(Property::kVisibility, Variant::Object({{kVisible, visible}}));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  size_t count_ = 0;
  bool silenced_ = false;
};

const ModelRegistration<WaitingRoomNoticeModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
