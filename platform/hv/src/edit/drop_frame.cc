// <drop-frame>: a frame that tells its listeners of what is dragged over it and dropped on it.
#include "core/element.h"
#include "core/registry.h"
#include "edit/drop_target.h"
#include "hv/message.h"

namespace hv {
namespace {

class DropFrame final : public Kind<IHVControl>, private DropReceiver {
 public:
  void HandleMessage(Message& message) override {
    if (message.id == MessageId::kHostWindowChanged && From(message.sender) == this) FollowWindow();
  }

 protected:
  void OnBoundsChanged() override { FollowWindow(); }
  void OnDestroy() override {
    if (window_) WindowDropTarget::Remove(std::exchange(window_, nullptr), this);
  }

 private:
  void FollowWindow() {
    const HWND window = GetHwnd();
    if (window == window_) return;
    if (window_) WindowDropTarget::Remove(window_, this);
    window_ = WindowDropTarget::Add(window, this) ? window : nullptr;
  }

  // Unless a listener says what a drop would do, nothing.
  DWORD Tell(MessageId id, IDataObject* data, POINT screen_point, DWORD allowed) {
    DWORD effect = allowed;
    Message message = {.id = id, .point = screen_point, .data = data, .drop_effect = &effect};
    Send(message);
    return message.handled ? effect & allowed : DROPEFFECT_NONE;
  }

  // DropReceiver
  RECT DropArea() override { return IsVisible() ? GetScreenRect() : RECT{}; }
  DWORD DropEffect(IDataObject* data, POINT screen_point, DWORD allowed) override {
    return Tell(std::exchange(entered_, true) ? MessageId::kDragOver : MessageId::kDragEnter, data,
                screen_point, allowed);
  }
  DWORD Drop(IDataObject* data, POINT screen_point, DWORD allowed) override {
    entered_ = false;
    return Tell(MessageId::kDrop, data, screen_point, allowed);
  }
  void DragLeft() override {
    if (!std::exchange(entered_, false)) return;
    Send({.id = MessageId::kDragLeave});
  }

  HWND window_ = nullptr;
  bool entered_ = false;
};

const KindRegistration kDropFrame = RegisterKind<DropFrame, IHVControl>("drop-frame");

}  // namespace
}  // namespace hv
