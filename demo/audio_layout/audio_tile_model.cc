/*
 * Publishes what the tile of one member shows in the audio layout. It starts to follow the meeting
 * when kShowMember says whose tile it is, and each Refresh then looks that member up by id, so no
 * pointer into the roster is kept between runs.
 */
#include <string>

#include "contract/audio_layout.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::audio_item;

constexpr char kSpeakerColor[] = "#2FD977";

class AudioTileModel : public ModelOf<Contract, StageModel> {
 public:
  AudioTileModel() {
    On(Action::kShowMember, [this](const Variant& entry) {
      user_id_ = entry.GetStr(kUserId);
      FollowMeeting();
    });
  }

 private:
  void Refresh() override {
    const Member* const member = meeting_.roster.Find(user_id_);
    // For somebody who is no longer in the roster nothing is published, and the tile's last record
    // stands.
    if (!member) return;
    // This compares addresses, not ids, so it relies on Find and me() giving the same object.
    const bool is_me = member == &meeting_.roster.me();
    // A good connection goes without saying, which leaves more room for the name.
    const bool is_great = member->network == NetworkQuality::kGreat;
    const std::string name = is_me ? Text("IDS_DEMO_VIDEO_ME", {member->name}) : member->name;
    PublishChange(Property::kMemberInfo,
                  Variant::Object({{kUserId, member->id},
                                   {kNickname, WithSigns(*member, name)},
                                   {kNetwork, is_great ? 0 : static_cast<int>(member->network)},
                                   {kHost, member->is_host()},
                                   {kCoHost, member->role == Role::kCoHost},
                                   {kHasMic, member->audio_connected},
                                   {kSpeaking, member->speaking()},
                                   {kOutlineColor, kSpeakerColor}}));
  }

  std::string user_id_;
};

const ModelRegistration<AudioTileModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
