/*
 * Describes the presenter layout, one big stream and a strip of small tiles. Refresh rebuilds both
 * after each change of the meeting, and PublishChange passes on only what differs. A double click
 * on a small tile changes the meeting's layout, which comes back as another Refresh.
 */
#include <string>

#include "contract/video_item.h"
#include "contract/video_presenter.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/video/stage.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::video_presenter;
using contract::video_item::kStreamId;
using contract::video_item::kUserId;

Variant DescribeStream(const Member& member, const std::string& stream_id) {
  return Variant::Object({{kUserId, member.id}, {kStreamId, stream_id}});
}

class PresenterModel : public ModelOf<Contract, StageModel> {
 public:
  PresenterModel() {
    // The whole layout reports the pointer, so holding the toolbars would keep them for good.
    On(Action::kPointerMoved, [this] { toolbars_.ShowForAWhile(); });
    On(Action::kSmallTileDoubleClicked, [this](const Variant& stream) {
      // PresentedMember puts the sharer before a locked member, so a lock made now would not show
      // until the share ends.
      if (!meeting_.other_is_sharing()) LockMember(meeting_, stream.GetStr(kUserId), window_type());
    });
  }

 private:
  // A tile looks for what lies over it only once, so the window has to be complete first.
  void OnAttach() override { After(0, &PresenterModel::FollowMeeting); }

  void Refresh() override {
    auto streams = Variant::Array();
    for (const Member* member : MembersOnStage(meeting_)) {
      streams.Append(DescribeStream(*member, member->camera_stream_id()));
    }
    const Member& presented = *PresentedMember(meeting_);
    // PresentedMember looks for the sharer first, and a sharer is presented by the screen and not
    // by the camera.
    const Variant big_stream =
        DescribeStream(presented, meeting_.other_is_sharing() ? presented.screen_stream_id()
                                                              : presented.camera_stream_id());
    const bool on_top = meeting_.layout->strip == Layout::Strip::kTop;

    PublishChange(Property::kCompactMargins, HasCompactMargins(meeting_, window_type()));
    PublishChange(Property::kStripPosition, on_top ? StripPosition::kTop : StripPosition::kRight);
    PublishChange(Property::kStreams, streams);
    // If members without video are hidden and all cameras are off, there are no streams and so no
    // strip. A user who is alone gets none either, as the big tile already shows the same member.
    PublishChange(Property::kStripShown, !streams.empty() && meeting_.roster.members().size() > 1);
    PublishChange(Property::kBigStream, big_stream);
  }

  ToolbarVisibility& toolbars_ = World::Get<ToolbarVisibility>();
};

const ModelRegistration<PresenterModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
