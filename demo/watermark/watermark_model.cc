#include "contract/pages.h"
#include "contract/watermark.h"
#include "demo/account/account.h"
#include "demo/account/account_pages.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::watermark;
using contract::video_item::WatermarkType;

// The watermark dialog. The choice takes effect on confirm, and only for a host.
class WatermarkModel : public ModelOf<Contract> {
 public:
  WatermarkModel() {
    On(Action::kSwitch, [this](const Variant& on) { choice_.watermark = on.AsBool(); });
    On(Action::kChooseStyle, [this](const Variant& type) {
      choice_.watermark_type = type.AsEnum<WatermarkType>();
      if (!paid()) Publish(Property::kPayTips, DescribePayTips(choice_.watermark_type));
    });
    On(Action::kPay, [this] { OpenPage(contract::page::kStandardWebview, PlansPageParams()); });
    On(Action::kConfirm, &WatermarkModel::Confirm);
    for (const auto action : {Action::kCancel, Action::kCloseWindow}) {
      On(action, [this] { ClosePage(contract::page::kWatermark); });
    }
    if (!paid() && !choice_.watermark) choice_.watermark_type = WatermarkType::kSingle;
    Publish(Property::kTexts, Describe(choice_));
  }

 private:
  // A personal account shows a single mark only.
  bool paid() const { return account_.identity() == Account::Identity::kCompany; }

  static Variant DescribePayTips(WatermarkType type) {
    return Variant::Object({{Key::kPayTipsShownNow, type == WatermarkType::kTiled},
                            {Key::kConfirmTooltip, Text("IDS_DEMO_WATERMARK_UPGRADE_FIRST")}});
  }

  Variant Describe(const Security& security) const {
    return Variant::Object({
        {Key::kTitle, Text("IDS_DEMO_WATERMARK_TITLE")},
        {Key::kSwitchText, Text("IDS_DEMO_WATERMARK_SWITCH")},
        {Key::kStyleLabel, Text("IDS_DEMO_WATERMARK_STYLE")},
        {Key::kSingleText, Text("IDS_DEMO_WATERMARK_SINGLE")},
        {Key::kMultiText, Text("IDS_DEMO_WATERMARK_MULTI")},
        {Key::kShareTips, Text("IDS_DEMO_WATERMARK_SHARE_TIPS")},
        {Key::kSingleCaption, Text("IDS_DEMO_WATERMARK_SINGLE_CAPTION")},
        {Key::kMultiCaption, Text("IDS_DEMO_WATERMARK_MULTI_CAPTION")},
        {Key::kConfirmText, Text("IDS_DEMO_WATERMARK_CONFIRM")},
        {Key::kCancelText, Text("IDS_DEMO_WATERMARK_CANCEL")},
        {Key::kPayTipsText, Text("IDS_DEMO_WATERMARK_PAY_TIPS")},
        {Key::kPayButtonText, Text("IDS_DEMO_WATERMARK_UPGRADE")},
        {Key::kPayHoverText, Text("IDS_DEMO_WATERMARK_PAID_ONLY")},
        {Key::kPayIconShown, !paid()},
        {Key::kPayTipsShown, !paid() && security.watermark_type == WatermarkType::kTiled},
        {Key::kSwitchShown, true},
        {Key::kOn, security.watermark},
        {Key::kType, security.watermark_type},
    });
  }

  void Confirm(const Variant& choice) {
    const bool on = choice.GetBool(Key::kConfirmedOn);
    const auto type = choice.GetEnum<WatermarkType>(Key::kConfirmedType);
    const bool allowed = paid() || !on || type == WatermarkType::kSingle;
    if (meeting_.roster.me().can_manage() && allowed) {
      Security security = *meeting_.security;
      security.watermark = on;
      security.watermark_type = type;
      meeting_.security.Set(security);
    }
    ClosePage(contract::page::kWatermark);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  const Account& account_ = World::Get<Account>();
  Security choice_ = *meeting_.security;
};

const ModelRegistration<WatermarkModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
