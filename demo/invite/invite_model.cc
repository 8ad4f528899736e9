#include "contract/invite.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::invite;

// The invite window offers the QR code, the invitation to copy, the phone call and the room device.
class InviteModel : public ModelOf<Contract> {
 private:
  void OnAttach() override {
    auto tabs = Variant::Array();
    for (const auto& [tab, title] : {std::pair{Tab::kQrCode, "IDS_DEMO_INVITE_TAB_QRCODE"},
                                     std::pair{Tab::kCopy, "IDS_DEMO_INVITE_TAB_COPY"},
                                     std::pair{Tab::kPhone, "IDS_DEMO_INVITE_TAB_PHONE"},
                                     std::pair{Tab::kSip, "IDS_DEMO_INVITE_TAB_SIP"}}) {
      tabs.Append(Variant::Object({{kId, tab}, {kTitle, Text(title)}}));
    }
    Publish(Property::kTabs, std::move(tabs));
    Publish(Property::kTabsShown, true);
  }
};

const ModelRegistration<InviteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
