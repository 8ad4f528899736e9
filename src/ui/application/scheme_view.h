#pragma once

#include "uikit/view/app_view.h"

// Decides which page gets a launch URL. It has no window.
class SchemeView : public AppView {
 public:
  void HandleScheme(Variant request);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override { return {}; }

  void SignInWithAnswer(const Variant& request);
};
