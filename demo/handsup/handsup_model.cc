/*
 * Lists the raised hands of the meeting and lets those who can manage it answer them. The actions
 * only change the roster, and Refresh builds what the page shows from it. Refresh also compares
 * the user's right to answer with the one it saw last, kept in may_answer_, and so notices when
 * that right is lost.
 */
#include <string>

#include "contract/handsup.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::handsup;

// Serves the badge and the page. Agreeing to a hand unmutes its owner.
class HandsupModel : public ModelOf<Contract, StageModel> {
 public:
  HandsupModel() {
    On(Action::kAgree, [this](const Variant& hand) {
      roster_.SetHandRaised(hand.GetStr(kUserId), false);
      roster_.SetMic(hand.GetStr(kUserId), true);
    });
    On(Action::kReject,
       [this](const Variant& hand) { roster_.SetHandRaised(hand.GetStr(kUserId), false); });
    On(Action::kRejectAll, [this] {
      for (const Member& member : roster_.raised_hands()) roster_.SetHandRaised(member.id, false);
    });
    Publish(Property::kTitle, Text("IDS_DEMO_HANDS_TITLE"));
    Publish(Property::kEmptyText, Text("IDS_DEMO_HANDS_NONE"));
  }

 private:
  void OnAttach() override {
    EnterState(State::kTexts,
               Variant::Object({{kAgreeText, Text("IDS_DEMO_HANDS_AGREE")},
                                {kRejectText, Text("IDS_DEMO_HANDS_REJECT")},
                                {kRejectAllText, Text("IDS_DEMO_HANDS_REJECT_ALL")}}));
    FollowMeeting();
  }

  void Refresh() override {
    auto hands = Variant::Array();
    for (const Member& member : roster_.raised_hands()) {
      hands.Append(Variant::Object({{kUserId, member.id}, {kNickname, member.name}}));
    }
    // The roster is asked about the user only while in a meeting.
    const bool may_answer = meeting_.in_meeting() && roster_.me().can_manage();
    const bool could_answer = std::exchange(may_answer_, may_answer);
    // PublishChange stands first so that the hands go out even when the right to answer is the
    // same. The rest is skipped only if neither has changed.
    if (!PublishChange(Property::kHands, hands) && may_answer == could_answer) return;

    Publish(Property::kInfo, Variant::Object({{kHost, may_answer}}));
    Publish(Property::kRejectAllShown, may_answer && !hands.empty());
    // Sent only on the step from true to false, so a user who never could answer gets no close
    // command.
    if (could_answer && !may_answer) SendCommand(Property::kClose);
  }

  Roster& roster_ = meeting_.roster;
  bool may_answer_ = false;
};

const ModelRegistration<HandsupModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
