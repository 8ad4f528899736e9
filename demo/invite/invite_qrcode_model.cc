#include <algorithm>
#include <filesystem>

#include "basalt/resources.h"
#include "basalt/strings.h"
#include "contract/invite.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/meeting/qr_code_pool.h"

namespace demo {
namespace {

using namespace contract::invite_qrcode;

// The QR picture of a meeting's link. The build renders one for each meeting of the pool, beside
// the demo's binary; a meeting outside it, or a picture that is missing, is a failure.
class InviteQrcodeModel : public ModelOf<Contract> {
 public:
  InviteQrcodeModel() {
    On(Action::kRequest, [this](const Variant& request) {
      const std::string code = request.GetStr(kMeetingCode);
      After(kServerDelayMs, [this, code] {
        Publish(Property::kResult, Variant::Object({{kImagePath, PicturePath(code)}}));
      });
    });
  }

  // Empty when there is none.
  static std::string PicturePath(std::string_view code) {
    const auto meeting = World::Get<MeetingDirectory>().Find(code);
    if (!meeting) return {};
    const std::filesystem::path binary =
        basalt::ModulePathOf(reinterpret_cast<const void*>(&InviteQrcodeModel::PicturePath));
    const std::filesystem::path picture =
        binary.parent_path() / kQrCodeFolder / (meeting->code + ".png");
    std::error_code ignored;
    return std::filesystem::exists(picture, ignored) ? basalt::ToUtf8(picture.wstring())
                                                     : std::string();
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts, Variant::Object({{kGrayTips, Text("IDS_DEMO_QR_GRAY_TIPS")},
                                               {kCaption, Text("IDS_DEMO_QR_CAPTION")},
                                               {kVersionTips, Text("IDS_DEMO_QR_VERSION_TIPS")},
                                               {kErrorText, Text("IDS_DEMO_QR_ERROR")},
                                               {kRetryText, Text("IDS_DEMO_QR_RETRY")}}));
  }
};

const ModelRegistration<InviteQrcodeModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
