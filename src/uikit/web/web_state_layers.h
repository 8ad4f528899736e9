#pragma once

#include <functional>

#include "uikit/element/event_listener_helper.h"

// The two panes that cover a web page while it loads and when it has failed. Each is made when it
// is first shown; the error pane lies on top.
class WebStateLayers {
 public:
  // `owner` is kept alive while `on_retry` runs.
  WebStateLayers(uikit::CallbackOwner owner, std::function<void()> on_retry)
      : on_retry_(std::move(on_retry)), events_(owner) {}

  void ShowLoading(IHVFrame* host, bool show);
  void ShowError(IHVFrame* host, bool show);

 private:
  const std::function<void()> on_retry_;
  uikit::EventListeners events_;
  hv::Ref<IHVFrame> loading_;
  hv::Ref<IHVFrame> error_;
};
