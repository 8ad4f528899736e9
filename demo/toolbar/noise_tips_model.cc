#include "contract/noise_tips.h"
#include "demo/core/model.h"

namespace demo {
namespace {

// The demo's microphones pick up no noise.
const ModelRegistration<Model> kRegistration(contract::noise_tips::kModelId);

}  // namespace
}  // namespace demo
