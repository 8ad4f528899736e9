#pragma once

#include <windows.h>

#include <ole2.h>

#include <vector>

#include "atl/com_ptr.h"

namespace hv {

// What takes things dropped on a window: the elements that accept a drop.
class DropReceiver {
 public:
  virtual RECT DropArea() = 0;  // On the screen.
  // The effect that a drop at the point would have, or DROPEFFECT_NONE.
  virtual DWORD DropEffect(IDataObject* data, POINT screen_point, DWORD allowed) = 0;
  virtual DWORD Drop(IDataObject* data, POINT screen_point, DWORD allowed) = 0;
  // What was dragged over it has left it, or the drag ended elsewhere without a drop.
  virtual void DragLeft() {}

 protected:
  ~DropReceiver() = default;
};

// The drop target of a window, which hands each drop to the receiver under the pointer. The
// system takes one for each window, so the receivers of a window share it.
class WindowDropTarget final : public IDropTarget {
 public:
  // False when the system will not take a drop target for the window.
  static bool Add(HWND window, DropReceiver* receiver);
  static void Remove(HWND window, DropReceiver* receiver);

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDropTarget
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) override;

 private:
  WindowDropTarget() = default;
  ~WindowDropTarget() = default;
  DropReceiver* ReceiverAt(POINTL point) const;

  ULONG references_ = 1;
  std::vector<DropReceiver*> receivers_;
  ATL::CComPtr<IDataObject> dragged_;
  DropReceiver* hovered_ = nullptr;  // What the drag is over.
};

}  // namespace hv
