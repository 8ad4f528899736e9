/*
 * Gives a frame's sysButton bar the maximised or normal look each time the frame's size changes,
 * then calls the matching hook. A frame without a window counts as restored.
 */
#include "uikit/view/sys_button_supporter.h"

#include "uikit/element/element_helpers.h"

namespace hv::helper {

void HVSysButtonSupporter::Attach(IHVFrame* frame) {
  messages_.AddMessageHandler(frame, MessageId::kSizeChanged, &HVSysButtonSupporter::OnSizeMessage);
}

void HVSysButtonSupporter::OnSizeMessage(Message& message) {
  const auto bar = FindChildSysButton(message.sender, L"sysButton");
  IHVWin* const window = message.sender->GetWindow();
  if (window && window->GetWindowState() == hv::WindowState::kMaximized) {
    bar->SetMaximizedLook();
    OnMaximized();
  } else {
    bar->SetNormalLook();
    OnRestored();
  }
}

}  // namespace hv::helper
