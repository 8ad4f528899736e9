/*
 * Publishes the ids of the meeting's members, in the roster's order, for the audio layout to
 * place. The list is built anew whenever the membership changes and holds ids alone, since
 * AudioTileModel supplies what a tile shows.
 */
#include "contract/audio_layout.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

class AudioLayoutModel : public ModelOf<contract::audio_layout::Contract> {
 public:
  AudioLayoutModel() { Follow(roster_.membership_changed, &AudioLayoutModel::Refresh); }

 private:
  void Refresh() {
    auto members = Variant::Array();
    for (const Member& member : roster_.members()) {
      members.Append(Variant::Object({{contract::audio_item::kUserId, member.id}}));
    }
    Publish(contract::audio_layout::Property::kMembers, std::move(members));
  }

  Roster& roster_ = World::Get<Meeting>().roster;
};

const ModelRegistration<AudioLayoutModel> kRegistration(contract::audio_layout::kModelId);

}  // namespace
}  // namespace demo
