#include "ui/main/home/cast_input_controller.h"

#include "contract/cast_input.h"
#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

const PageRoute<CastInputController> kRoute(contract::page::kCastInput);

}  // namespace

void CastInputController::Call(std::string_view action, framework::Variant /*params*/) {
  if (action == contract::command::kShow) {
    const auto view = EnsureView();
    view->SetViewShown(true);
    view->Show();
  } else if (action == contract::command::kClose) {
    view_.Reset();
  }
}

std::shared_ptr<CastInputView> CastInputController::EnsureView() {
  if (view_.HasFrame()) return view_.shared();
  view_.Reset();
  const auto view = MakeView<CastInputView>(GetViewModel(contract::cast_input::kModelId));
  view_ = view;
  view->Init({}, nullptr);
  return view;
}
