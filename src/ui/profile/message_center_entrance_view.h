#pragma once

#include "contract/message_center.h"
#include "uikit/view/view_of.h"

// The message center's button in the personal center, with a red dot for unread messages.
class ProfileMessageCenterEntranceView
    : public ViewOf<contract::message_center_entrance::Contract> {
 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
};

// Keeps the reading model attached while a message-center window is open. It has no frame.
class MessageCenterRedDotControlView : public AppView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return {}; }
};
