#include "basalt/resources.h"
#include "contract/image.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::image;

// The demo has no network, so its addresses are the paths of resources and files.
class ImageModel : public ModelOf<Contract> {
 public:
  ImageModel() { On(Action::kLoad, &ImageModel::Load); }

 private:
  void Load(const Variant& request) {
    if (!Util::FS::IsFileExist(request.GetWStr(kUrl))) return;
    EnterState(State::kReady, Variant::Object({{kPath, request[kUrl]}}));
  }
};

const ModelRegistration<ImageModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
