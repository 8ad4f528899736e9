#include "demo/account/form_model.h"

#include "demo/meeting/network.h"

namespace demo {

void FormModel::Submit(Check check, std::function<void()> on_accepted) {
  if (std::exchange(busy_, true)) return;
  ShowBusy(true);
  After(kServerDelayMs, [this, check = std::move(check), on_accepted = std::move(on_accepted)] {
    busy_ = false;
    ShowBusy(false);
    const std::string refusal = *World::Get<Network>().up ? check() : Text("IDS_NETWORK_BREAKUP");
    refusal.empty() ? on_accepted() : Toast(refusal);
  });
}

}  // namespace demo
