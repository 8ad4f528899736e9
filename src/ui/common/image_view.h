#pragma once

#include <string>

#include "contract/image.h"
#include "uikit/view/view_of.h"

// A picture that is known only by its address, fitted into the host frame once the model of
// contract/image.h has fetched it.
class ImageView : public ViewOf<contract::image::Contract> {
 public:
  // A path or a URL, which is asked for at each activation.
  explicit ImageView(std::string path) : image_path_(std::move(path)) {}

  void SetzOrder(int z_order);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  const std::string image_path_;
};
