#include "contract/member_control.h"
#include "demo/meeting/moderation.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::member_control;

// The bar under the meeting's member list. A member raises and lowers a hand there; whoever runs
// the meeting lowers all hands at once.
class MemberControlModel : public ModelOf<Contract, StageModel> {
 public:
  MemberControlModel() {
    On(Action::kHandsUp, &MemberControlModel::ToggleHand);
    On(Action::kLowerAllHands, &MemberControlModel::LowerAllHands);
  }

 private:
  void OnAttach() override {
    Watch(meeting_.phase_changed, &MemberControlModel::Refresh);
    FollowMeeting();
  }

  void Refresh() override {
    const Member& me = roster_.me();
    const bool managing = me.can_manage();
    const bool hands_up = !roster_.raised_hands().empty();

    auto buttons = Variant::Array();
    if (managing && hands_up) {
      buttons.Append(Variant::Object({{kTitle, Text("IDS_DEMO_MEMBERS_LOWER_ALL_HANDS")},
                                      {kType, ButtonType::kPlain},
                                      {kAction, Action::kLowerAllHands}}));
    }
    PublishChange(Property::kButtons, Variant::Object({{kControlButtonList, buttons}}));
    PublishChange(Property::kHandsUp,
                  Variant::Object({{kText, Text(me.hand_raised ? "IDS_DEMO_MEMBERS_LOWER_HAND"
                                                               : "IDS_DEMO_MEMBERS_RAISE_HAND")},
                                   {kHidden, managing},
                                   {kLoading, asking_}}));
    PublishChange(Property::kMoreButton, Variant::Object({{kHidden, true}}));
    // The bar keeps its room while no hand is up, so that the host's buttons above stay put.
    PublishChange(Property::kHidden, !meeting_.in_meeting());
  }

  // The server takes a moment to pass the hand on; the button waits for it.
  void ToggleHand() {
    if (asking_ || roster_.me().can_manage()) return;
    asking_ = true;
    Refresh();
    After(kServerDelayMs, [this] {
      asking_ = false;
      roster_.SetHandRaised(roster_.me().id, !roster_.me().hand_raised);
      Refresh();
    });
  }

  void LowerAllHands() {
    if (!roster_.me().can_manage()) return Toast(DescribeRefusal(CommandResult::kNotAllowed));
    for (const Member& member : roster_.raised_hands()) roster_.SetHandRaised(member.id, false);
  }

  Roster& roster_ = meeting_.roster;
  bool asking_ = false;
};

const ModelRegistration<MemberControlModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
