#include "contract/bind_ruvion.h"
#include "contract/pages.h"
#include "demo/account/ruvion_link.h"
#include "demo/core/model.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::bind_ruvion;
namespace qr_code = contract::qr_code;

class BindRuvionModel : public ModelOf<Contract> {
 public:
  BindRuvionModel() {
    On(Action::kAuthorized, &BindRuvionModel::Bind);
    On(Action::kCancelled, [this] { ClosePage(contract::page::kBindRuvion); });
  }

 private:
  void OnAttach() override {
    SendCommand(
        Property::kOpenQrCode,
        Variant::Object({{Key::kTitle, Text("IDS_DEMO_BIND_RUVION_TITLE")},
                         {Key::kUrl, WebSite::AuthorizationUrl(qr_code::AppType::kRuvion)}}));
  }

  void Bind(const Variant& result) {
    const bool granted = World::Get<WebSite>().RedeemAuthCode(result.GetStr(qr_code::kAuthCode));
    if (granted) World::Get<RuvionLink>().bound.Set(true);
    Toast(Text(granted ? "IDS_DEMO_BIND_RUVION_DONE" : "IDS_DEMO_BIND_RUVION_FAILED"));
    ClosePage(contract::page::kBindRuvion);
  }
};

const ModelRegistration<BindRuvionModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
