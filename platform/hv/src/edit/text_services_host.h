#pragma once

#include <windows.h>

#include <richedit.h>  // Before textserv.h, which needs it.
#include <textserv.h>

#include <functional>
#include <map>
#include <memory>

#include "atl/com_ptr.h"
#include "atl/rich_edit.h"
#include "basalt/handles.h"

namespace hv {

// The system's windowless rich-edit text services, hosted in an element of an HV window: they
// draw into HV's canvas through TxDraw, so they compose with layered windows and pop-ups as a
// child window could not. Coordinates are those of the window's client area.
//
// Where the system's text services leave out what a windowed rich edit does (Wine does not ask
// the OLE callback before a paste), the host does it, so that its users see one behaviour.
class TextServicesHost final : public ITextHost {
 public:
  struct Callbacks {
    std::function<void(const RECT* area)> invalidate;    // Null for all of it.
    std::function<void(DWORD code, void* data)> notify;  // EN_ notifications.
    // When given, the host keeps the caret for its owner to draw, in place of the system's.
    std::function<void()> caret_changed;
  };

  struct Caret {
    bool shown = false;
    RECT rect = {};  // In client coordinates.
  };

  // Null when the text services cannot be made.
  static std::unique_ptr<TextServicesHost> Create(HWND window, RECT client, DWORD property_bits,
                                                  Callbacks callbacks);
  ~TextServicesHost();

  ITextServices* services() const { return services_.Get(); }
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

  void SetWindow(HWND window) { window_ = window; }
  void SetClient(RECT client);
  const RECT& client() const { return client_; }
  void SetPropertyBits(DWORD mask, DWORD bits);
  // Draws the text over what `dc` holds, clipped to `update`.
  void Draw(HDC dc, const RECT& update);

  // The callback of the text services, which the host also asks itself before a paste.
  void SetOleCallback(IRichEditOleCallback* callback);
  IRichEditOleCallback* ole_callback() const { return callback_.Get(); }

  // Pastes the clipboard through the OLE callback first, and lets the text services paste only
  // what it leaves to them. CLIPBRD_E_CANT_OPEN while another program holds the clipboard.
  HRESULT Paste();

  const Caret& caret() const { return caret_; }

  // ITextHost
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }  // The owner holds the host.
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HDC TxGetDC() override;
  INT TxReleaseDC(HDC dc) override;
  WINBOOL TxShowScrollBar(INT, WINBOOL) override { return TRUE; }
  WINBOOL TxEnableScrollBar(INT, INT) override { return TRUE; }
  WINBOOL TxSetScrollRange(INT, LONG, INT, WINBOOL) override { return TRUE; }
  WINBOOL TxSetScrollPos(INT, INT, WINBOOL) override { return TRUE; }
  void TxInvalidateRect(LPCRECT area, WINBOOL) override;
  void TxViewChange(WINBOOL) override { TxInvalidateRect(nullptr, FALSE); }
  WINBOOL TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
  WINBOOL TxShowCaret(WINBOOL show) override;
  WINBOOL TxSetCaretPos(INT x, INT y) override;
  WINBOOL TxSetTimer(UINT id, UINT timeout) override;
  void TxKillTimer(UINT id) override;
  void TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) override {
    TxInvalidateRect(nullptr, FALSE);
  }
  void TxSetCapture(WINBOOL capture) override;
  void TxSetFocus() override {}
  void TxSetCursor(HCURSOR cursor, WINBOOL) override { SetCursor(cursor); }
  WINBOOL TxScreenToClient(LPPOINT point) override { return ScreenToClient(window_, point); }
  WINBOOL TxClientToScreen(LPPOINT point) override { return ClientToScreen(window_, point); }
  HRESULT TxActivate(LONG* old_state) override;
  HRESULT TxDeactivate(LONG) override { return S_OK; }
  HRESULT TxGetClientRect(LPRECT client) override;
  HRESULT TxGetViewInset(LPRECT inset) override;
  HRESULT TxGetCharFormat(const CHARFORMATW** format) override;
  HRESULT TxGetParaFormat(const PARAFORMAT** format) override;
  COLORREF TxGetSysColor(int index) override { return GetSysColor(index); }
  HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override;
  HRESULT TxGetMaxLength(DWORD* length) override;
  HRESULT TxGetScrollBars(DWORD* bars) override;
  HRESULT TxGetPasswordChar(TCHAR* character) override;
  HRESULT TxGetAcceleratorPos(LONG* position) override;
  HRESULT TxGetExtent(LPSIZEL) override { return E_NOTIMPL; }
  HRESULT OnTxCharFormatChange(const CHARFORMATW*) override { return S_OK; }
  HRESULT OnTxParaFormatChange(const PARAFORMAT*) override { return S_OK; }
  HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override;
  HRESULT TxNotify(DWORD code, void* data) override;
  HIMC TxImmGetContext() override { return ImmGetContext(window_); }
  void TxImmReleaseContext(HIMC context) override { ImmReleaseContext(window_, context); }
  HRESULT TxGetSelectionBarWidth(LONG* width) override;

 private:
  TextServicesHost(HWND window, RECT client, DWORD property_bits, Callbacks callbacks);
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);

  HWND window_;
  RECT client_;
  DWORD property_bits_;
  Callbacks callbacks_;
  CHARFORMATW char_format_{};
  PARAFORMAT para_format_{};
  ATL::CComPtr<IUnknown> unknown_;
  ATL::CComPtr<ITextServices> services_;
  ATL::CComPtr<IRichEditOleCallback> callback_;
  Caret caret_;
  std::map<UINT, UINT_PTR> timers_;  // The text services' ids and the system's.
  basalt::UniqueDC measuring_dc_;
};

}  // namespace hv
