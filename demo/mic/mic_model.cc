#include "contract/mic.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::mic;

// How often a steady voice is reported again.
constexpr int kReportIntervalMs = 400;

// Rounded up, so that the faintest sound shows.
int VolumeOf(const Member& member) {
  return (member.speaking_level * kFullVolume + Member::kMaxSpeakingLevel - 1) /
         Member::kMaxSpeakingLevel;
}

// Follows the member that the audio data names by kUserId; without one, the user.
class MicModel : public ModelOf<Contract> {
 public:
  MicModel() {
    On(Action::kUpdate, &MicModel::Update);
    Watch(roster_.member_changed, [this](const Member& member) {
      if (member.id == member_id_) Report();
    });
  }

 private:
  void Update(const Variant& data) {
    member_id_ = data.GetStr(kUserId, roster_.me().id);
    Report();
  }

  void Report() {
    const Member* const member = roster_.Find(member_id_);
    const bool by_phone = member && member->audio_by_phone;
    auto report = Variant::Object(
        {{kConnectType, by_phone ? ConnectType::kTelephone : ConnectType::kComputer}});
    next_report_.Stop();
    if (!member || !member->mic_on) return EnterState(State::kMuted, report);

    if (member->speaking()) next_report_.StartOnce(kReportIntervalMs, Guard(&MicModel::Report));
    EnterState(State::kSpeaking, report.Set(kVolume, VolumeOf(*member)));
  }

  Roster& roster_ = World::Get<Meeting>().roster;
  std::string member_id_;
  basalt::Timer next_report_;
};

const ModelRegistration<MicModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
