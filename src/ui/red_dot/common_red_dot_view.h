#pragma once

#include <string>
#include <string_view>

#include "contract/red_dot.h"
#include "uikit/view/view_of.h"

// The badge that marks a tab or an item as new. Its model decides whether it shows.
class CommonRedDotView : public ViewOf<contract::red_dot::Contract> {
 public:
  // Tells the model which badge this is.
  void SetPath(std::string_view path);
  // For the owner to call when what the badge marks is clicked.
  void NotifyClicked();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void OnUpdateRedDotStatus(const Variant& status);
  void ApplyImage(const std::wstring& path);
  void UpdateSize(SIZE size);

  hv::Ref<IHVImage> image_;
};
