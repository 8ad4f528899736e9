/*
 * Shows how many members have no camera on, with a menu to hide or show them or to open the
 * members panel. Whether they are hidden is kept in the meeting's layout and not here, so the
 * menu's text and its action both read it from there.
 */
#include <algorithm>
#include <string>

#include "contract/no_video_members.h"
#include "demo/meeting/dock_state.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::no_video_members;

// The menu's first entry hides those members as well as shows them.
class NoVideoMembersModel : public ModelOf<Contract, StageModel> {
 public:
  NoVideoMembersModel() {
    On(Action::kButtonClicked, &NoVideoMembersModel::OpenMenu);
    // Turns round the value that holds when the entry is clicked, not the one from when the menu
    // was opened.
    On(Action::kShowMembers,
       [this] { meeting_.layout.Set(&Layout::hides_members_without_video, !are_hidden()); });
    On(Action::kManageMembers, [] { World::Get<DockState>().Open(DockState::Panel::kMembers); });
  }

 private:
  bool are_hidden() const { return meeting_.layout->hides_members_without_video; }

  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    const std::vector<Member>& members = meeting_.roster.members();
    const auto count = std::ranges::count(members, false, &Member::camera_on);
    // Shown only when some members have video and some do not: 2 of 5 shows the button with a 2,
    // while 0 of 5, 5 of 5 and an empty roster hide it.
    PublishChange(
        Property::kButton,
        Variant::Object({{kShown, count > 0 && count < std::ssize(members)},
                         {kContent, Text("IDS_DEMO_NO_VIDEO_COUNT", {std::to_string(count)})}}));
  }

  void OpenMenu() {
    // The entry names what a click will do, the opposite of the present state.
    const char* const toggle = are_hidden() ? "IDS_DEMO_NO_VIDEO_SHOW" : "IDS_DEMO_NO_VIDEO_HIDE";
    SendCommand(Property::kOpenMenu,
                Variant::Object(
                    {{kShowText, Text(toggle)}, {kManageText, Text("IDS_DEMO_NO_VIDEO_MANAGE")}}));
  }
};

const ModelRegistration<NoVideoMembersModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
