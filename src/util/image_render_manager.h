#pragma once

#include <memory>

#include "framework/channel.h"
#include "framework/variant.h"
#include "util/box_paint_text_to_pic.h"

// Answers the back end's requests for pictures of nicknames, on the text-to-image channel.
class ImageRenderManager {
 public:
  static ImageRenderManager* GetInstance();

  // Both are false when the runtime has no such channel.
  bool Init();
  bool Uninit();

 private:
  void OnEventStartConvertTextToImage(const framework::Variant& requests);

  ui_helper::BoxPaintTextToPic painter_;
  framework::ChannelSubscriptions subscriptions_;
  // Pictures that are finished after this has gone are dropped.
  std::shared_ptr<int> liveness_token_ = std::make_shared<int>();
};
