#pragma once

#include <windows.h>

#include <mshtmhst.h>

#include "atl/com_ptr.h"

namespace ATL {

// What a web document asks of its host. Every question goes on to `site_handler_`, or is left to
// the document while there is none.
class IDocHostUIHandlerImpl : public IDocHostUIHandler {
 public:
  STDMETHODIMP ShowContextMenu(DWORD id, POINT* point, IUnknown* target, IDispatch* hit) override {
    return Ask(&IDocHostUIHandler::ShowContextMenu, id, point, target, hit);
  }
  STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override {
    return Ask(&IDocHostUIHandler::GetHostInfo, info);
  }
  STDMETHODIMP ShowUI(DWORD id, IOleInPlaceActiveObject* object, IOleCommandTarget* target,
                      IOleInPlaceFrame* frame, IOleInPlaceUIWindow* document) override {
    return Ask(&IDocHostUIHandler::ShowUI, id, object, target, frame, document);
  }
  STDMETHODIMP HideUI() override { return Ask(&IDocHostUIHandler::HideUI); }
  STDMETHODIMP UpdateUI() override { return Ask(&IDocHostUIHandler::UpdateUI); }
  STDMETHODIMP EnableModeless(BOOL enable) override {
    return Ask(&IDocHostUIHandler::EnableModeless, enable);
  }
  STDMETHODIMP OnDocWindowActivate(BOOL active) override {
    return Ask(&IDocHostUIHandler::OnDocWindowActivate, active);
  }
  STDMETHODIMP OnFrameWindowActivate(BOOL active) override {
    return Ask(&IDocHostUIHandler::OnFrameWindowActivate, active);
  }
  STDMETHODIMP ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window, BOOL frame) override {
    return Ask(&IDocHostUIHandler::ResizeBorder, border, window, frame);
  }
  STDMETHODIMP TranslateAccelerator(MSG* message, const GUID* group, DWORD command) override {
    return Ask(&IDocHostUIHandler::TranslateAccelerator, message, group, command);
  }
  STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD reserved) override {
    return Ask(&IDocHostUIHandler::GetOptionKeyPath, key, reserved);
  }
  STDMETHODIMP GetDropTarget(IDropTarget* own, IDropTarget** chosen) override {
    return Ask(&IDocHostUIHandler::GetDropTarget, own, chosen);
  }
  STDMETHODIMP GetExternal(IDispatch** external) override {
    if (external) *external = nullptr;
    return Ask(&IDocHostUIHandler::GetExternal, external);
  }
  STDMETHODIMP TranslateUrl(DWORD reserved, OLECHAR* url, OLECHAR** translated) override {
    return Ask(&IDocHostUIHandler::TranslateUrl, reserved, url, translated);
  }
  STDMETHODIMP FilterDataObject(IDataObject* data, IDataObject** filtered) override {
    return Ask(&IDocHostUIHandler::FilterDataObject, data, filtered);
  }

 protected:
  CComPtr<IDocHostUIHandler> site_handler_;

 private:
  template <typename Operation, typename... Args>
  HRESULT Ask(Operation operation, Args... args) {
    return site_handler_ ? (site_handler_.Get()->*operation)(args...) : E_NOTIMPL;
  }
};

}  // namespace ATL
