/*
 * Answers questions about the live windows and their frames, mostly by turning the interface
 * pointer into its Element and asking that. The window list is gathered afresh for each call from
 * the system's order, topmost first, on which the search at a point relies.
 */
#include "hv/inspect.h"

#include "window/animation.h"
#include "window/window.h"

namespace hv::inspect {

std::vector<ATL::CComPtr<IHVWin>> GetWindows() {
  std::vector<ATL::CComPtr<IHVWin>> windows;
  for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
    if (Window* window = Window::FromHandle(hwnd)) windows.emplace_back(window->GetWindow());
  }
  return windows;
}

IHVFrame* FrameAt(POINT screen_point) {
  for (const ATL::CComPtr<IHVWin>& candidate : GetWindows()) {
    const auto* window = static_cast<Window*>(Element::From(candidate));
    // The first window that takes the pointer ends the search, even when it has no frame there.
    if (window->TakesPointerAt(screen_point)) return candidate->FrameFromPoint(screen_point);
  }
  return nullptr;
}

bool IsEnabledInTree(IHVFrame* frame) {
  const HWND hwnd = frame ? frame->GetHwnd() : nullptr;
  // A modal dialog disables its owner's HWND, not the elements in it, so both are asked.
  return frame && Element::From(frame)->IsEnabledInTree() && (!hwnd || IsWindowEnabled(hwnd));
}

bool IsMoving(IHVFrame* frame) {
  // A frame moves along with whichever of its parents slides.
  for (const Element* element = Element::From(frame); element; element = element->parent()) {
    if (IsSliding(element)) return true;
  }
  return false;
}

bool IsControl(IHVFrame* frame) {
  const Element* element = Element::From(frame);
  return element && (element->AcceptsClick() || element->IsFocusable());
}

std::wstring GetText(IHVFrame* frame) {
  return frame ? Element::From(frame)->DisplayedText() : std::wstring();
}

bool HasClippedText(IHVFrame* frame) {
  if (!frame) return false;
  // Whether text is clipped depends on its final size, so pending layout comes first.
  frame->UpdateLayout();
  return Element::From(frame)->HasClippedText();
}

}  // namespace hv::inspect
