#include "edit/clipboard_data.h"

#include <cstring>
#include <utility>

#include "basalt/handles.h"

namespace hv {
namespace {

// A copy of what the clipboard holds in that format, or null.
HGLOBAL CopyFromClipboard(UINT format) {
  if (!IsClipboardFormatAvailable(format) || !OpenClipboard(nullptr)) return nullptr;
  basalt::UniqueGlobal copy;
  bool copied = false;
  if (const HANDLE held = GetClipboardData(format)) {
    const basalt::ScopedGlobalLock source(held);
    const std::span<uint8_t> bytes = source.bytes();
    if (!bytes.empty()) copy = basalt::UniqueGlobal(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (copy) {
      const basalt::ScopedGlobalLock target(copy.Get());
      copied = target.bytes().size() >= bytes.size();
      if (copied) memcpy(target.bytes().data(), bytes.data(), bytes.size());
    }
  }
  CloseClipboard();
  return copied ? copy.Detach() : nullptr;
}

}  // namespace

ATL::CComPtr<IDataObject> ClipboardData::Open() {
  ATL::CComPtr<IDataObject> system;
  if (FAILED(OleGetClipboard(system.Receive())) || !system) return nullptr;
  ATL::CComPtr<IDataObject> data;
  data.Attach(new ClipboardData(std::move(system)));
  return data;
}

HRESULT ClipboardData::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDataObject) {
    *out = static_cast<IDataObject*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG ClipboardData::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT ClipboardData::GetData(FORMATETC* format, STGMEDIUM* medium) {
  const HRESULT result = system_->GetData(format, medium);
  if (SUCCEEDED(result) || !format || !medium || !(format->tymed & TYMED_HGLOBAL) ||
      format->dwAspect != DVASPECT_CONTENT || format->ptd)
    return result;
  const HGLOBAL copy = CopyFromClipboard(format->cfFormat);
  if (!copy) return result;
  *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = copy, .pUnkForRelease = nullptr};
  return S_OK;
}

}  // namespace hv
