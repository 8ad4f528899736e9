#include "contract/screen_share_button.h"
#include "demo/core/model.h"

namespace demo {
namespace {

// The toolbar's own model says all that the demo has to say about sharing.
const ModelRegistration<Model> kRegistration(contract::screen_share_button::kModelId);

}  // namespace
}  // namespace demo
