/*
 * Joins the floating window's frame to FloatingWindow, the state that it shares with the models of
 * the contents. Actions only write to that state; its `changed` signal leads back to Refresh,
 * which publishes the mode and the visibility. A change made through another model thus shows here
 * as well.
 */
#include "contract/floating.h"
#include "demo/floating/floating_window.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::float_speaking;

class FloatSpeakingModel : public ModelOf<Contract, StageModel> {
 public:
  FloatSpeakingModel() {
    On(Action::kModeChosen, [this](const Variant& mode) { window_.Choose(mode.AsEnum<Mode>()); });
    On(Action::kMeetingMinimized,
       [this](const Variant& minimized) { window_.SetMeetingMinimized(minimized.AsBool()); });
    On(Action::kMeetingActivated,
       [this](const Variant& active) { window_.SetMeetingActive(active.AsBool()); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kModeTips,
            Variant::Object({{kModeTips[0], Text("IDS_DEMO_FLOAT_MODE_SPEAKERS")},
                             {kModeTips[1], Text("IDS_DEMO_FLOAT_MODE_ACTIVE_SPEAKER")},
                             {kModeTips[2], Text("IDS_DEMO_FLOAT_MODE_VIDEO_LIST")}}));
    Publish(Property::kInitialPosition, Variant::Object({{kIsDefaultPosition, true}}));
    // Minimising the window or choosing a mode changes FloatingWindow and not the meeting, so it
    // needs a watch of its own.
    Watch(window_.changed, &FloatSpeakingModel::Refresh);
    FollowMeeting();
  }

  void Refresh() override {
    // Both values also depend on the meeting: when the last camera goes off, the mode changes
    // without a signal from FloatingWindow.
    PublishChange(Property::kMode, window_.mode());
    PublishChange(Property::kVisible, window_.visible());
  }

  FloatingWindow& window_ = World::Get<FloatingWindow>();
};

const ModelRegistration<FloatSpeakingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
