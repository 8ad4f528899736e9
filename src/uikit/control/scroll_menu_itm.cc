/*
 * Builds the frame of an entry and turns its messages into the click and hover hooks of the
 * derived class; the listener is attached only after BuildFrame has answered 0, because it needs
 * the frame to listen to.
 */
#include "uikit/control/scroll_menu_itm.h"

#include "util/log.h"

int ScrollMenuItm::Create() {
  if (const int error = BuildFrame(); error != 0) {
    ORVANE_LOG(Failure) << "build frame failed";
    return error;
  }
  messages_.AddListener(itm_frame_, &ScrollMenuItm::OnMessage);
  return 0;
}

void ScrollMenuItm::OnMessage(hv::Message& message) {
  // A click on any of its children counts, but moving between them does not.
  const bool own = message.sender == itm_frame_;
  if (message.id == hv::MessageId::kClick) {
    ORVANE_LOG(Trace) << "itm is clicked";
    OnLButtonClick();
  } else if (own && message.id == hv::MessageId::kPointerEnter) {
    ORVANE_LOG(Trace) << "mouse enter";
    OnMouseEnter();
  } else if (own && message.id == hv::MessageId::kPointerLeave) {
    ORVANE_LOG(Trace) << "mouse leave";
    OnMouseLeave();
  }
}
