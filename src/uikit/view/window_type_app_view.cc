#include "uikit/view/window_type_app_view.h"

#include <sstream>

using contract::WindowType;

bool WindowTypeAppView::Init(std::weak_ptr<AppBaseView> parent, IHVFrame* host, Variant params,
                             std::optional<Variant> context) {
  if (!params.IsNull()) window_type_ = params.GetEnum(contract::kWindowType, WindowType::kMain);
  if (window_type_ == WindowType::kSecondary) toast_key_ = window_type_;
  return AppView::Init(std::move(parent), host, std::move(params), std::move(context));
}

framework::Variant WindowTypeAppView::WithWindowType(Variant params) const {
  return params.Set(contract::kWindowType, window_type_);
}

std::string WindowTypeAppView::LogPrefix() const {
  std::ostringstream prefix;
  if (window_type_ == WindowType::kMain) prefix << "main";
  if (window_type_ == WindowType::kSecondary) prefix << "secondary";
  prefix << "[" << this << "] ";
  return prefix.str();
}
