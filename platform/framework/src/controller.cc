#include "framework/controller.h"

namespace framework {

Controller::~Controller() = default;

void Controller::Call(std::string_view /*action*/, Variant /*params*/) {}

Variant Controller::Query(std::string_view /*key*/, Variant /*params*/) { return {}; }

std::shared_ptr<StatefulViewModel> Controller::GetViewModel(Id model_id) const {
  return runtime_ ? runtime_->GetViewModel(model_id) : nullptr;
}

}  // namespace framework
