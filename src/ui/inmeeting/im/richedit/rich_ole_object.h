#pragma once

#include <windows.h>

#include <ole2.h>

#include <map>
#include <string>

#include "atl/com_ptr.h"
#include "atl/dispatch.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"

namespace chat_richedit {

// Set in a host element's data, it asks the objects that it shows to skip their drawing.
inline constexpr wchar_t kSkipOleObjectKey[] = L"bSkipOleObject";

// The next serial number of the chat's objects, one counter for all of them.
ULONG NextObjectId();

// Device pixels in HIMETRIC, at the resolution that the rich edit reads them with.
SIZEL PixelsToHimetric(SIZE pixels);

// The position and clip rectangles that the object's in-place site gives; false without one.
bool GetObjectWindowContext(IOleClientSite* site, RECT* position, RECT* clip);

// Whether the host element's data asks for objects to skip their drawing.
bool HostSkipsObjects(IUnknown* host);

// Repaints `rect`, in the window's client coordinates and device pixels, of the host element.
void RepaintHostPart(IUnknown* host, const RECT& rect);

}  // namespace chat_richedit

// What a windowless object in the chat's rich edit needs to be embedded: it keeps its site, host,
// extent and position, and leaves drawing and messages to the derived class. `Interface` is the
// object's own interface. A derived class lists the interfaces in its map.
template <typename Interface>
class CZRRichOleObject : public IZRRichOleObj,
                         public IViewObject,
                         public IOleInPlaceObjectWindowless,
                         public Interface {
 public:
  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override {
    site_ = site;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override {
    if (!site) return E_POINTER;
    *site = site_.Get();
    if (!*site) return E_UNEXPECTED;
    (*site)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Close(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND,
                                   LPCRECT) override {
    return OnDoVerb(verb);
  }
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Update() override {
    Redraw();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL* size) override {
    if (!size) return E_POINTER;
    extent_ = *size;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL* size) override {
    if (!size) return E_POINTER;
    *size = ReadExtent();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* cookie) override {
    if (!sink || !cookie) return E_INVALIDARG;
    *cookie = next_cookie_++;
    sinks_[*cookie] = sink;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
    sinks_.erase(cookie);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override {
    return OleRegGetMiscStatus(GUID_NULL, aspect, status);
  }
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return S_OK; }

  // IZRRichOleObj
  LRESULT STDMETHODCALLTYPE ProcessMessage(hv::Message* message, BOOL* handled) override {
    return OnMessage(message, handled);
  }
  HRESULT STDMETHODCALLTYPE GetVisibleRect(RECT* rect) override {
    if (!rect) return E_POINTER;
    RECT clip = {};
    RECT position = {};
    if (!site_) return S_OK;
    if (!chat_richedit::GetObjectWindowContext(site_, &position, &clip)) return E_NOINTERFACE;
    IntersectRect(rect, &position, &clip);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRectInContainer(RECT* rect) override {
    if (!rect) return E_POINTER;
    RECT clip = {};
    RECT position = {};
    if (!site_) return S_OK;
    if (!chat_richedit::GetObjectWindowContext(site_, &position, &clip)) return E_NOINTERFACE;
    *rect = position;
    OffsetRect(rect, -clip.left, -clip.top);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHost(IUnknown* host) override {
    host_ = host;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ResetExtent() override {
    extent_ = {1, 1};
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE GetObjectId() override { return object_id_; }
  HRESULT STDMETHODCALLTYPE GetToolTip(BSTR* tip) override {
    if (!tip) return E_POINTER;
    const std::wstring text = ToolTip();
    *tip = text.empty() ? nullptr : SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return S_OK;
  }

  // IViewObject
  HRESULT STDMETHODCALLTYPE Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                                 LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                 ULONG_PTR) override {
    if (host_ && SkipDrawOnRequest() && chat_richedit::HostSkipsObjects(host_)) return S_OK;
    if (bounds) {
      const RECT copy = {bounds->left, bounds->top, bounds->right, bounds->bottom};
      return OnDraw(dc, &copy);
    }
    OnDraw(dc, &position_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC,
                                        LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }

  // IOleInPlaceObjectWindowless
  HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_FAIL; }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UIDeactivate() override {
    OnUIDeactivate();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT) override {
    if (position) position_ = *position;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override {
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }

 protected:
  CZRRichOleObject() : object_id_(chat_richedit::NextObjectId()) {}
  virtual ~CZRRichOleObject() = default;

  // The extent, with a stored 0 read as 1.
  virtual HRESULT GetDrawExtent(DWORD, LONG, DVTARGETDEVICE*, SIZE* size) {
    if (!size) return E_POINTER;
    const SIZEL extent = ReadExtent();
    *size = {extent.cx, extent.cy};
    return S_OK;
  }
  virtual void OnUIDeactivate() {}
  // Whether the host's "bSkipOleObject" skips the drawing.
  virtual bool SkipDrawOnRequest() { return true; }
  virtual HRESULT OnDraw(HDC dc, const RECT* bounds) = 0;
  virtual HRESULT OnDoVerb(LONG) { return S_OK; }
  virtual LRESULT OnMessage(hv::Message* message, BOOL* handled) = 0;
  virtual std::wstring ToolTip() const { return {}; }

  // Repaints the object where the host shows it, or else tells the sinks.
  void Redraw() {
    if (!site_) return;
    RECT position = {};
    RECT clip = {};
    if (chat_richedit::GetObjectWindowContext(site_, &position, &clip)) {
      RECT visible = {};
      if (host_ && IntersectRect(&visible, &position, &clip))
        chat_richedit::RepaintHostPart(host_, visible);
      return;
    }
    NotifyViewChanged();
  }

  // Tells the rich edit that the object's size or look has changed.
  void NotifyViewChanged() {
    // A sink may unadvise while it is told.
    const std::map<DWORD, ATL::CComPtr<IAdviseSink>> sinks = sinks_;
    for (const auto& [cookie, sink] : sinks) sink->OnViewChange(DVASPECT_CONTENT, -1);
  }

  void SetExtentFromPixels(SIZE pixels) { extent_ = chat_richedit::PixelsToHimetric(pixels); }

  // Drops the site, the host and the sinks; the derived class's teardown ends with it.
  void ReleaseBase() {
    site_ = nullptr;
    host_ = nullptr;
    sinks_.clear();
  }

  IOleClientSite* site() const { return site_.Get(); }
  IUnknown* host() const { return host_.Get(); }

 private:
  SIZEL ReadExtent() const { return {extent_.cx ? extent_.cx : 1, extent_.cy ? extent_.cy : 1}; }

  ATL::CComPtr<IUnknown> host_;
  ATL::CComPtr<IOleClientSite> site_;
  SIZEL extent_ = {1, 1};
  RECT position_ = {};
  DWORD next_cookie_ = 1;
  std::map<DWORD, ATL::CComPtr<IAdviseSink>> sinks_;
  const ULONG object_id_;
};

// An object of a chat message: it knows the id of its message.
template <typename Interface>
class CZRRichMsgObject : public CZRRichOleObject<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE SetMsgId(BSTR id) override {
    msg_id_.assign(id ? id : L"", SysStringLen(id));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetMsgId(BSTR* id) override {
    if (!id) return E_POINTER;
    *id = SysAllocStringLen(msg_id_.data(), static_cast<UINT>(msg_id_.size()));
    return S_OK;
  }

 private:
  std::wstring msg_id_;
};

// The selection state that the rich edit sets on each object, as a dual interface.
template <typename Interface>
class CZRRichOleObjSelectExt : public ATL::IDispatchImpl<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE SetSelected(BOOL selected) override {
    selected_ = selected;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSelected(BOOL* selected) override {
    if (!selected) return E_FAIL;
    *selected = selected_;
    return S_OK;
  }

 protected:
  bool IsSelected() const { return selected_ != FALSE; }

 private:
  BOOL selected_ = FALSE;
};
