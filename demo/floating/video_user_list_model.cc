#include "contract/floating.h"
#include "contract/video_item.h"
#include "demo/floating/floating_model.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::video_user_list;
using contract::video_item::kStreamId;
using contract::video_item::kUserId;

class VideoUserListModel : public FloatingModel {
 public:
  VideoUserListModel() {
    On(Action::kDoubleClicked, [this] { ReturnToMeeting(); });
  }

 private:
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    auto members = Variant::Array();
    for (const Member* member : MembersOnStage(meeting_)) {
      members.Append(
          Variant::Object({{kUserId, member->id}, {kStreamId, member->camera_stream_id()}}));
    }
    PublishChange(Property::kMembers, members);
  }
};

const ModelRegistration<VideoUserListModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
