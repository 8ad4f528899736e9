/*
 * Publishes the line that names who is speaking. Refresh joins the speakers' names and shows the
 * line at once; when the last of them falls silent, a timer hides it later, unless somebody speaks
 * before that.
 */
#include <string>

#include "contract/audio_layout.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::audio_speakers;

// The line stays through a pause for breath.
constexpr int kLingerMs = 1500;

class AudioSpeakersModel : public ModelOf<Contract, StageModel> {
 private:
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    std::string names;
    for (const Member& speaker : meeting_.roster.speakers()) {
      names += (names.empty() ? "" : Text("IDS_DEMO_AUDIO_NAME_SEPARATOR")) + speaker.name;
    }
    // The former value singles out the step from speech to silence, so that refreshes during the
    // silence don't start the timer again.
    const bool was_speaking = std::exchange(speaking_, !names.empty());
    if (speaking_) {
      linger_.Stop();
      PublishChange(Property::kText,
                    Variant::Object({{kTitle, Text("IDS_DEMO_AUDIO_SPEAKING")}, {kNames, names}}));
      PublishChange(Property::kVisible, true);
    } else if (was_speaking) {
      linger_.StartOnce(kLingerMs, Guard([this] { PublishChange(Property::kVisible, false); }));
    }
  }

  bool speaking_ = false;
  basalt::Timer linger_;
};

const ModelRegistration<AudioSpeakersModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
