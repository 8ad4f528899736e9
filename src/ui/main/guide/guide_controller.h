#pragma once

#include <memory>
#include <string_view>

#include "framework/controller.h"
#include "ui/main/guide/guide_view.h"

// The start page (contract/guide.h). It lies in the loading page's window, where it takes turns
// with the main page.
class GuideController : public framework::Controller {
 public:
  ~GuideController() override;

  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<GuideView> EnsureView(framework::Variant params);

  ViewHolder<GuideView> view_;
};
