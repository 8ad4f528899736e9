/*
 * Runs the window that asks before unbinding: showing it publishes its texts, and confirming
 * clears the shared link's flag after a delay that stands for the server.
 */
#include "contract/unbind_ruvion.h"
#include "demo/account/ruvion_link.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::unbind_ruvion;

class UnbindRuvionModel : public ModelOf<Contract> {
 public:
  UnbindRuvionModel() {
    On(Action::kShown, [this] {
      Publish(Property::kWindowTitle, Text("IDS_DEMO_UNBIND_TITLE"));
      Publish(Property::kTexts,
              Variant::Object({{kHeaderTitle, Text("IDS_DEMO_UNBIND_TITLE")},
                               {kRuvionTitle, Text("IDS_DEMO_UNBIND_QUESTION")},
                               {kText, Text("IDS_DEMO_UNBIND_TEXT")},
                               {kButton, Variant::Object({{kTitle, Text("IDS_DEMO_UNBIND")}})}}));
    });
    On(Action::kConfirm, [this] {
      // Until the delay is over the link stays bound and the window open. The flag is cleared
      // before the window enters kClosed.
      After(kServerDelayMs, [this] {
        link_.bound.Set(false);
        Toast(Text("IDS_DEMO_UNBOUND"));
        EnterState(State::kClosed);
      });
    });
  }

 private:
  // Belongs to the world, so the cleared flag outlasts this model.
  RuvionLink& link_ = World::Get<RuvionLink>();
};

const ModelRegistration<UnbindRuvionModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
