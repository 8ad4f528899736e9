#include "ui/captcha/captcha_controller.h"

#include "contract/browser.h"
#include "ui/controller/page_route.h"

const PageRoute<CaptchaController> kRoute(contract::page::kCaptcha);

framework::Variant CaptchaController::Query(std::string_view key, framework::Variant params) {
  if (key != contract::command::kDoModal || view_) return false;

  IHVFrame* const host = params.GetPtr<IHVFrame>(contract::param::kParentFrame);
  const auto view = MakeView<CaptchaView>(GetViewModel(contract::browser::kModelId));
  view_ = view;
  view->Init({}, host, std::move(params));
  view->Run();
  view_.Reset();
  return view->result();
}
