#include <initializer_list>
#include <string>

#include "contract/invite.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::invite;

// The invite window offers the QR code, the invitation to copy, the phone call and the room device.
// A window that shares one meeting under a title of its own has the invitation to copy alone.
class InviteModel : public ModelOf<Contract> {
 public:
  InviteModel() {
    On(Action::kShown, [this](const Variant& params) {
      if (params.Has(kShareViewTitle)) PublishTabs({Tab::kCopy});
    });
  }

 private:
  void OnAttach() override {
    PublishTabs({Tab::kQrCode, Tab::kCopy, Tab::kPhone, Tab::kSip});
    Publish(Property::kTabsShown, true);
  }

  void PublishTabs(std::initializer_list<Tab> shown) {
    auto tabs = Variant::Array();
    for (const Tab tab : shown) tabs.Append(Variant::Object({{kId, tab}, {kTitle, TitleOf(tab)}}));
    Publish(Property::kTabs, std::move(tabs));
  }

  static std::string TitleOf(Tab tab) {
    switch (tab) {
      case Tab::kQrCode:
        return Text("IDS_DEMO_INVITE_TAB_QRCODE");
      case Tab::kCopy:
        return Text("IDS_DEMO_INVITE_TAB_COPY");
      case Tab::kPhone:
        return Text("IDS_DEMO_INVITE_TAB_PHONE");
      case Tab::kSip:
        return Text("IDS_DEMO_INVITE_TAB_SIP");
    }
    return {};
  }
};

const ModelRegistration<InviteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
