/*
 * Wraps common element work in single calls: acting on a child by name, walking the frame tree,
 * styling buttons, attaching listeners and copying text to the clipboard. A child that is not
 * found turns the setters into no-ops and the enabled test into false, so views need not check
 * first. Listener calls go by another lookup, which can also give the root itself.
 */
#include "uikit/helper/hv_helper_func.h"

#include <cstring>
#include <tuple>

#include "basalt/handles.h"
#include "basalt/threads.h"
#include "hv/owned.h"
#include "uikit/element/destroy_listener.h"
#include "uikit/element/element_helpers.h"
#include "util/text.h"

namespace hv::helper {
namespace {

// With a null root or an empty name the answer is the root unchanged, so a null root stays null.
IHVElement* ChildOrRoot(IHVElement* root, std::wstring_view name) {
  return root && !name.empty() ? root->FindChild(name) : root;
}

basalt::UniqueGlobal CopyToGlobalMemory(std::wstring_view text) {
  const size_t bytes = text.size() * sizeof(wchar_t);
  // The extra character, zeroed by the allocation, is the terminator that CF_UNICODETEXT needs:
  // "ab" copies 4 bytes into a block of at least 6. SetClipboardData requires movable memory.
  basalt::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes + sizeof(L'\0')));
  const basalt::ScopedGlobalLock lock(memory.Get());
  // Even empty text asks for room for the terminator, so an empty range here means that allocating
  // or locking failed.
  if (lock.bytes().empty()) return {};
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (bytes > 0) std::memcpy(lock.bytes().data(), text.data(), bytes);
  return memory;
}

}  // namespace

void SetChildHidden(IHVElement* root, std::wstring_view name, bool hidden) {
  if (const auto child = FindChildFrame(root, name)) child->SetHidden(hidden);
}

void SetChildEnabled(IHVElement* root, std::wstring_view name, bool enabled) {
  if (const auto child = FindChildFrame(root, name)) child->SetEnabled(enabled);
}

void SetChildToolTip(IHVElement* root, std::wstring_view name, std::wstring_view text) {
  if (const auto child = FindChildFrame(root, name)) child->SetToolTip(text);
}

bool IsChildEnabled(IHVElement* root, std::wstring_view name) {
  const auto child = FindChildFrame(root, name);
  return child && child->IsEnabled();
}

bool IsFrameHidden(IHVFrame* frame) { return !frame || !frame->IsVisible(); }

int GetFrameWidth(IHVFrame* frame) { return frame ? frame->GetWidth() : 0; }

std::string GetFrameName(IHVElement* element) {
  return element ? util::Utf16ToUtf8(element->GetName()) : "";
}

// Climbs until a frame has no parent; a frame without one is its own root, and null gives null.
IHVFrame* GetRootFrame(IHVFrame* frame) {
  while (frame && frame->GetParent()) frame = frame->GetParent();
  return frame;
}

bool IsDescendantFrame(IHVElement* element, IHVElement* root) {
  if (!element) return false;
  for (IHVFrame* parent = element->GetParent(); parent; parent = parent->GetParent()) {
    if (IsSameFrame(parent, root)) return true;
  }
  return false;
}

bool IsSameFrame(IHVElement* a, IHVElement* b) { return uikit::IsSameElement(a, b); }

void RemoveFrame(IHVFrame* frame) {
  // The holder takes the frame before it leaves its parent, so it can still be passed to DelFrame.
  // A frame without a parent skips that call.
  const hv::Owned<IHVFrame> held(frame);
  if (!held) return;
  if (IHVFrame* const parent = held->GetParent()) parent->DelFrame(held);
}

void SetBackgroundColor(IHVFrame* frame, Color color) {
  if (frame) frame->SetBackground(CreateColorBackground(color));
}

ATL::CComPtr<IHVDrawing> CreateColorBackground(Color color) { return MakeColorDrawing(color); }

void SetButtonImages(IHVButton* button, std::wstring_view normal, std::wstring_view hover,
                     std::wstring_view pressed) {
  if (!button) return;
  button->SetStateImage(PointerState::kNormal, normal);
  button->SetStateImage(PointerState::kHover, hover);
  button->SetStateImage(PointerState::kPressed, pressed);
}

void SetButtonTextColor(IHVButton* button, Color color) {
  if (!button) return;
  for (const auto state : {PointerState::kNormal, PointerState::kHover, PointerState::kPressed}) {
    button->SetStateTextColor(state, color);
  }
}

void AddMessageListener(IHVElement* element, IHVMessageListener* listener) {
  // An element that does not offer IHVMessageSupporter is passed over without a report.
  const auto supporter = ATL::QueryAs<IHVMessageSupporter>(element);
  if (supporter) supporter->AddListener(listener);
}

void RemoveMessageListener(IHVElement* element, IHVMessageListener* listener) {
  const auto supporter = ATL::QueryAs<IHVMessageSupporter>(element);
  if (supporter) supporter->RemoveListener(listener);
}

void AddMessageListenerToChild(std::wstring_view name, IHVElement* root,
                               IHVMessageListener* listener) {
  AddMessageListener(ChildOrRoot(root, name), listener);
}

void RemoveMessageListenerFromChild(std::wstring_view name, IHVElement* root,
                                    IHVMessageListener* listener) {
  // The name is looked up again here, so removal works only while the same root and name still
  // lead to the element that was given the listener.
  RemoveMessageListener(ChildOrRoot(root, name), listener);
}

bool CopyTextToClipboard(std::wstring_view text) {
  // The block is ready before the clipboard is opened, so running out of memory leaves the user's
  // old clipboard content alone.
  basalt::UniqueGlobal memory = CopyToGlobalMemory(text);
  if (!memory || !OpenClipboard(nullptr)) return false;
  // The order matters: nothing is set unless emptying worked, and emptying is what frees the
  // earlier content.
  const bool copied = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory.Get());
  CloseClipboard();
  // After a failure the block is not detached, so `memory` still frees it; after success, freeing
  // it here would pull it from under the clipboard.
  if (copied) std::ignore = memory.Detach();  // The clipboard owns it now.
  return copied;
}

bool UnregisterSwitcherHandle(std::wstring_view name) {
  return Util::ThreadSwitcher::UnregisterSwitcherHandle(name);
}

}  // namespace hv::helper
