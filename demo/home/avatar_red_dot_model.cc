#include "contract/avatar_red_dot.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::avatar_red_dot;

// Draws a new user's eye to the avatar, until that has been clicked once.
class AvatarRedDotModel : public ModelOf<Contract> {
 public:
  AvatarRedDotModel() {
    OnDo(Action::kClear, [this] { preferences_.Set(Preferences::kAvatarBadgeSeen, true); });
    Follow(preferences_.changed, [this] {
      Publish(Property::kShown, !preferences_.Get(Preferences::kAvatarBadgeSeen).AsBool());
    });
  }

 private:
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<AvatarRedDotModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
