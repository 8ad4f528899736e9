#pragma once

#include <optional>
#include <utility>

#include "atl/control_site.h"
#include "atl/window.h"

namespace ATL {

// A native window that is filled by one ActiveX control.
class CAxWindow : public CWindowImpl {
 public:
  static constexpr wchar_t kClassName[] = L"AtlAxWin140";

  CAxWindow() = default;
  ~CAxWindow() override { Destroy(); }

  bool Create(HWND parent, DWORD style) { return CWindowImpl::Create(kClassName, parent, style); }
  void Destroy() {
    CloseControl();
    DestroyWindow();
  }

  // `external`, which may be null, is what the scripts of a web page see as window.external.
  HRESULT CreateControl(const wchar_t* prog_id, IDispatch* external) {
    if (!hwnd()) return E_FAIL;
    CLSID class_id = {};
    HRESULT result = CLSIDFromProgID(prog_id, &class_id);
    if (FAILED(result)) return result;
    result = CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IUnknown),
                              control_.ReceiveVoid());
    const auto object = QueryControl<IOleObject>();
    if (!object) return result;

    const auto site = MakeObject<ControlSite>(hwnd(), external);
    result = object->SetClientSite(site);
    if (FAILED(result)) return result;
    const RECT area = ClientRect();
    return object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, hwnd(), &area);
  }

  template <typename Interface>
  CComPtr<Interface> QueryControl() const {
    return QueryAs<Interface>(control_);
  }

  // Lets the control act on Tab, the clipboard's keys and the like. True when it has.
  bool PreTranslateMessage(MSG& message) const {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    if (!IsChild(hwnd(), message.hwnd)) return false;
    const auto active = QueryControl<IOleInPlaceActiveObject>();
    return active && active->TranslateAccelerator(&message) == S_OK;
  }

 private:
  std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM, LPARAM) override {
    if (message == WM_SIZE) FitControl();
    if (message == WM_DESTROY) CloseControl();
    // As a pop-up it gets the Alt+F4 that is meant for its owner.
    if (message == WM_CLOSE) return PostMessageW(GetWindow(hwnd(), GW_OWNER), WM_CLOSE, 0, 0);
    return std::nullopt;
  }

  RECT ClientRect() const {
    RECT area = {};
    GetClientRect(hwnd(), &area);
    return area;
  }

  void FitControl() {
    const RECT area = ClientRect();
    if (const auto object = QueryControl<IOleInPlaceObject>()) object->SetObjectRects(&area, &area);
  }

  void CloseControl() {
    const auto object = QueryAs<IOleObject>(std::exchange(control_, nullptr));
    if (!object) return;
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
  }

  CComPtr<IUnknown> control_;
};

}  // namespace ATL
