#pragma once

#include <string_view>

#include "uikit/view/app_view.h"

// What the windows of the update flow share: a logo and a title from their params, and no model.
class UpdateWindowView : public AppView {
 public:
  // Modeless and centred.
  virtual void ShowWnd(bool show);

 protected:
  // For BuildFrame.
  hv::Ref<IHVFrame> LoadWindow(std::wstring_view skin, const Variant& params);

  void OnActivate() override;
};
