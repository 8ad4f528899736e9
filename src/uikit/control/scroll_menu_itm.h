#pragma once

#include <memory>

#include "hv/frame.h"
#include "uikit/element/message_listener_helper.h"

// An entry of a ScrollMenu, which decides by itself what a click means. Held by std::shared_ptr.
class ScrollMenuItm : public std::enable_shared_from_this<ScrollMenuItm> {
 public:
  virtual ~ScrollMenuItm() = default;

  // Answers what BuildFrame answers.
  int Create();

  IHVFrame* frame() const { return itm_frame_; }

  // For the keyboard of the menu: the entry is marked as the pointer marks it, or chosen as a click
  // chooses it.
  void SetMarked(bool marked) { marked ? OnMouseEnter() : OnMouseLeave(); }
  void Choose() { OnLButtonClick(); }

 protected:
  virtual void OnLButtonClick() = 0;
  // Sets `itm_frame_` and answers 0, or answers an error.
  virtual int BuildFrame() = 0;
  virtual void OnMouseEnter() = 0;
  virtual void OnMouseLeave() = 0;

  hv::Ref<IHVFrame> itm_frame_;

 private:
  void OnMessage(hv::Message& message);

  CHVMessageListenerHelper<ScrollMenuItm> messages_{this};
};
