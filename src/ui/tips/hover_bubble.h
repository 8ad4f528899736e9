#pragma once

#include <functional>

#include "uikit/tips/bubble_view.h"

// A bubble with something to click in it. Its owner opens and closes it, and is told when the
// pointer is on it so as to leave it open meanwhile.
class HoverBubble : public BubbleView {
 public:
  void SetMouseHoverCallback(std::function<void(bool inside)> callback) {
    on_hover_ = std::move(callback);
  }
  // Runs once after each Show, when the bubble closes or loses its window.
  void SetCloseCallback(std::function<void()> callback) { on_close_ = std::move(callback); }

  void Show(bool topmost) override;
  // Only closes it, with a fade. An owner that keeps the bubble can show it again; one that lets go
  // of it leaves it to end with the fade.
  void Dispose() override;

 protected:
  void OnActivate() override;

 private:
  void OnDeactivate() final;
  void OnFadedOut() final;

  void MarkClosed();
  void OnInnerFrameMessage(hv::Message& message);

  bool open_ = false;
  std::shared_ptr<AppBaseView> self_while_fading_;
  std::function<void(bool)> on_hover_;
  std::function<void()> on_close_;
};
