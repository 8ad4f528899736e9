#include "contract/render_view.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::render_view;

// A preview of the user's own camera, which mirrors as the user's preference says. The stream that
// it shows needs nothing of the back end: the preview binds it itself.
class RenderViewModel : public ModelOf<Contract> {
 public:
  RenderViewModel() {
    Follow(preferences_.changed, [this] {
      Publish(Property::kMirror, preferences_.Get(kMirrorVideo).AsBool(/*fallback=*/true));
    });
  }

 private:
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<RenderViewModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
