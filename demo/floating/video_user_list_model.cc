/*
 * Publishes the cameras of the members on stage and returns to the meeting on a double click.
 * Refresh builds the list anew, in the order that MembersOnStage gives, so members who left the
 * stage drop out.
 */
#include "contract/floating.h"
#include "demo/floating/floating_model.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::video_user_list;

class VideoUserListModel : public ModelOf<Contract, FloatingModel> {
 public:
  VideoUserListModel() {
    On(Action::kDoubleClicked, [this] { ReturnToMeeting(); });
  }

 private:
  void Refresh() override {
    auto members = Variant::Array();
    for (const Member* member : MembersOnStage(meeting_)) {
      members.Append(CameraOf(*member));
    }
    PublishChange(Property::kMembers, members);
  }
};

const ModelRegistration<VideoUserListModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
