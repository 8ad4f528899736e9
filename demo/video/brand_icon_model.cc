#include "contract/brand_icon.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::brand_icon;

// The mark stands in for the title bar, which full screen takes away.
class BrandIconModel : public ModelOf<Contract, StageModel> {
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    PublishChange(Property::kShown,
                  window_type() == contract::WindowType::kMain && meeting_.window->full_screen);
  }
};

const ModelRegistration<BrandIconModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
