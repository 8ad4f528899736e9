#include "edit/drop_target.h"

#include <algorithm>
#include <map>
#include <utility>

namespace hv {
namespace {

std::map<HWND, WindowDropTarget*>& Targets() {
  static std::map<HWND, WindowDropTarget*> targets;
  return targets;
}

}  // namespace

bool WindowDropTarget::Add(HWND window, DropReceiver* receiver) {
  if (!window || !receiver) return false;
  WindowDropTarget*& target = Targets()[window];
  if (!target) {
    auto* made = new WindowDropTarget;
    if (FAILED(RegisterDragDrop(window, made))) {
      made->Release();
      Targets().erase(window);
      return false;
    }
    target = made;
  }
  if (std::ranges::find(target->receivers_, receiver) == target->receivers_.end())
    target->receivers_.push_back(receiver);
  return true;
}

void WindowDropTarget::Remove(HWND window, DropReceiver* receiver) {
  const auto found = Targets().find(window);
  if (found == Targets().end()) return;
  WindowDropTarget* target = found->second;
  std::erase(target->receivers_, receiver);
  if (target->hovered_ == receiver) target->hovered_ = nullptr;
  if (!target->receivers_.empty()) return;
  Targets().erase(found);
  RevokeDragDrop(window);
  target->Release();
}

HRESULT WindowDropTarget::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDropTarget) {
    *out = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG WindowDropTarget::AddRef() { return ++references_; }

ULONG WindowDropTarget::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

DropReceiver* WindowDropTarget::ReceiverAt(POINTL point) const {
  const POINT at = {point.x, point.y};
  for (DropReceiver* receiver : receivers_) {
    const RECT area = receiver->DropArea();
    if (PtInRect(&area, at)) return receiver;
  }
  return nullptr;
}

HRESULT WindowDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
  dragged_ = data;
  return DragOver(keys, point, effect);
}

HRESULT WindowDropTarget::DragOver(DWORD, POINTL point, DWORD* effect) {
  if (!effect) return E_INVALIDARG;
  DropReceiver* receiver = dragged_ ? ReceiverAt(point) : nullptr;
  if (hovered_ && hovered_ != receiver) std::exchange(hovered_, nullptr)->DragLeft();
  hovered_ = receiver;
  *effect =
      receiver ? receiver->DropEffect(dragged_, {point.x, point.y}, *effect) : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT WindowDropTarget::DragLeave() {
  dragged_.Reset();
  if (hovered_) std::exchange(hovered_, nullptr)->DragLeft();
  return S_OK;
}

HRESULT WindowDropTarget::Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) {
  if (!effect) return E_INVALIDARG;
  dragged_.Reset();
  hovered_ = nullptr;
  DropReceiver* receiver = data ? ReceiverAt(point) : nullptr;
  *effect = receiver ? receiver->Drop(data, {point.x, point.y}, *effect) : DROPEFFECT_NONE;
  return S_OK;
}

}  // namespace hv
