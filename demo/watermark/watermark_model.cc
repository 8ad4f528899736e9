#include "contract/pages.h"
#include "contract/watermark.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::watermark;
using contract::video_item::WatermarkType;

// The watermark dialog. The choice takes effect on confirm, and only for a host.
class WatermarkModel : public Model {
 public:
  WatermarkModel() {
    On(Action::kSwitch, [this](const Variant& on) { choice_.watermark = on.AsBool(); });
    On(Action::kChooseStyle,
       [this](const Variant& type) { choice_.watermark_type = type.AsEnum<WatermarkType>(); });
    On(Action::kConfirm, &WatermarkModel::Confirm);
    for (const auto action : {Action::kCancel, Action::kCloseWindow}) {
      On(action, [this] { ClosePage(contract::page::kWatermark); });
    }
    Publish(Property::kTexts, Describe(choice_));
  }

 private:
  static Variant Describe(const Security& security) {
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
        {Key::kSwitchShown, true},
        {Key::kOn, security.watermark},
        {Key::kType, security.watermark_type},
    });
  }

  void Confirm(const Variant& choice) {
    if (meeting_.roster.me().can_manage()) {
      Security security = *meeting_.security;
      security.watermark = choice.GetBool(Key::kConfirmedOn);
      security.watermark_type = choice.GetEnum<WatermarkType>(Key::kConfirmedType);
      meeting_.security.Set(security);
    }
    ClosePage(contract::page::kWatermark);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Security choice_ = *meeting_.security;
};

const ModelRegistration<WatermarkModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
