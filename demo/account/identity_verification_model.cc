#include "contract/identity_verification.h"
#include "contract/pages.h"
#include "demo/account/identity_check.h"
#include "demo/core/model.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

namespace verification = contract::identity_verification;
using verification::Action;
using verification::Property;
using verification::Shown;
using Outcome = IdentityCheck::Outcome;

constexpr char kCodePicture[] = "platformres:app\\demo_web\\qr_code_large.png";

Variant Showing(std::initializer_list<Shown> parts) {
  auto data = Variant::Object();
  for (const Shown part : parts) data.Set(part, true);
  return data;
}

Variant DescribeTexts() {
  using Key = verification::Text;
  return Variant::Object({{Key::kInstruction, Text("IDS_DEMO_VERIFY_INSTRUCTION")},
                          {Key::kInstructionTips, Text("IDS_DEMO_VERIFY_TIPS")},
                          {Key::kCompleteButton, Text("IDS_DEMO_WEB_DONE")},
                          {Key::kComplete, Text("IDS_DEMO_VERIFY_COMPLETE")},
                          {Key::kExpired, Text("IDS_DEMO_VERIFY_EXPIRED")},
                          {Key::kFailed, Text("IDS_DEMO_VERIFY_FAILED")},
                          {Key::kFailedPlease, Text("IDS_DEMO_VERIFY_PLEASE")},
                          {Key::kFailedRefresh, Text("IDS_DEMO_VERIFY_REFRESH")},
                          {Key::kTryAgain, Text("IDS_DEMO_VERIFY_TRY_AGAIN")}});
}

class IdentityVerificationModel : public ModelOf<contract::identity_verification::Contract> {
 public:
  IdentityVerificationModel() {
    Publish(Property::kTitle, Text("IDS_DEMO_VERIFY_TITLE"));
    Publish(Property::kTexts, DescribeTexts());
    On(Action::kRefresh, &IdentityVerificationModel::RequestCode);
    On(Action::kFinish, [this] { ClosePage(contract::page::kIdentityVerification); });
    Watch(World::Get<IdentityCheck>().ended, &IdentityVerificationModel::End);
  }

 private:
  void OnAttach() override { RequestCode(); }

  void RequestCode() {
    EnterState(State::kPlain, Showing({Shown::kWaiting, Shown::kInstructions}));
    next_step_.StartOnce(kServerDelayMs, Guard(&IdentityVerificationModel::ShowCode));
  }

  void ShowCode() {
    if (!*World::Get<Network>().up) return End(Outcome::kFailed);
    EnterState(
        verification::State::kImageReady,
        Showing({Shown::kImage, Shown::kInstructions}).Set(verification::kPath, kCodePicture));
    next_step_.StartOnce(IdentityCheck::kAutomaticScanMs, Guard([this] { End(Outcome::kPassed); }));
  }

  void End(Outcome outcome) {
    next_step_.Stop();
    switch (outcome) {
      case Outcome::kPassed:
        return EnterState(State::kPlain, Showing({Shown::kComplete, Shown::kCompleteButton}));
      case Outcome::kFailed:
        return EnterState(State::kPlain, Showing({Shown::kFailedPanel}));
      case Outcome::kExpired:
        return EnterState(State::kPlain, Showing({Shown::kImage, Shown::kInstructions,
                                                  Shown::kExpiredPanel, Shown::kExpiredContent}));
    }
  }

  basalt::Timer next_step_;
};

const ModelRegistration<IdentityVerificationModel> kRegistration(verification::kModelId);

}  // namespace
}  // namespace demo
