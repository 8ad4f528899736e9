#include "ui/main/guide/guide_controller.h"

#include "contract/guide.h"
#include "contract/loading.h"
#include "contract/scheme_launch.h"
#include "ui/controller/page_route.h"
#include "util/log.h"

namespace {

namespace command = contract::command;
namespace guide = contract::guide;
namespace page = contract::page;
using framework::Variant;

const PageRoute<GuideController> kRoute(page::kGuide, RouteTable::kLogin);

}  // namespace

GuideController::~GuideController() { ORVANE_LOG(Trace); }

void GuideController::Call(std::string_view action, Variant params) {
  if (action == command::kShow) {
    const auto view = EnsureView(std::move(params));
    view->SetViewShown(true);
    view->ShowGuideFrame(true);
    CallPage(page::kMain, command::kClose);
  } else if (action == command::kClose) {
    view_.Reset();
  } else if (action == contract::scheme_launch::kSsoLogin && view_) {
    view_->OnThirdAppAuthResult(
        Variant::Object({{guide::kAuthCode, params.GetStr(guide::kSsoAuthCode)},
                         {guide::kAppType, guide::AppType::kSso}}));
  }
}

std::shared_ptr<GuideView> GuideController::EnsureView(Variant params) {
  if (view_) return view_.shared();
  const auto view = MakeView<GuideView>(GetViewModel(guide::kModelId));
  view_ = view;
  const Variant host = QueryPage(page::kLoading, contract::loading::kContainerFrameQuery);
  view->Init({}, host.AsPtr<IHVFrame>(), std::move(params));
  return view;
}
