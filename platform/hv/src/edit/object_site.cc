#include "edit/object_site.h"

namespace hv {

ObjectSite::ObjectSite(ATL::CComPtr<IOleClientSite> inner, HWND window, Locator locate)
    : inner_(std::move(inner)), window_(window), locate_(std::move(locate)) {}

void ObjectSite::Detach() {
  locate_ = nullptr;
  inner_.Reset();
}

HRESULT ObjectSite::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == IID_IOleClientSite)
    *out = static_cast<IOleClientSite*>(this);
  else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
    *out = static_cast<IOleInPlaceSite*>(this);
  else
    return inner_ ? inner_->QueryInterface(iid, out) : E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG ObjectSite::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT ObjectSite::SaveObject() { return inner_ ? inner_->SaveObject() : E_FAIL; }

HRESULT ObjectSite::GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) {
  return inner_ ? inner_->GetMoniker(assign, which, moniker) : E_FAIL;
}

HRESULT ObjectSite::GetContainer(IOleContainer** container) {
  return inner_ ? inner_->GetContainer(container) : E_FAIL;
}

HRESULT ObjectSite::ShowObject() { return inner_ ? inner_->ShowObject() : E_FAIL; }

HRESULT ObjectSite::OnShowWindow(BOOL show) { return inner_ ? inner_->OnShowWindow(show) : E_FAIL; }

HRESULT ObjectSite::RequestNewObjectLayout() {
  return inner_ ? inner_->RequestNewObjectLayout() : E_FAIL;
}

HRESULT ObjectSite::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = window_;
  return window_ ? S_OK : E_FAIL;
}

HRESULT ObjectSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                     RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) {
  if (frame) *frame = nullptr;
  if (document) *document = nullptr;
  if (!position || !clip) return E_POINTER;
  if (!locate_ || !locate_(this, position)) return E_FAIL;
  *clip = *position;
  if (info) {
    info->fMDIApp = FALSE;
    info->hwndFrame = window_;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
  }
  return S_OK;
}

}  // namespace hv
