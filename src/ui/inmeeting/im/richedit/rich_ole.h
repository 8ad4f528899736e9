#pragma once

#include <memory>
#include <vector>

#include "atl/object.h"
#include "atl/rich_edit.h"
#include "ui/inmeeting/im/richedit/clipboard_code.h"

// What the chat's rich edit control asks of its OLE callback besides the rich edit's own calls.
struct IOVRichOle : IUnknown {
  // The control gives itself when it is created and null when it is destroyed.
  virtual HRESULT STDMETHODCALLTYPE SetRichEditCtrl(IOVRichText* edit) = 0;
  // S_OK when a codec can read the data.
  virtual HRESULT STDMETHODCALLTYPE CanImport(IDataObject* data) = 0;
  // Inserts the data through the first codec that reads it; E_UNEXPECTED when none does.
  virtual HRESULT STDMETHODCALLTYPE Import(IDataObject* data, DWORD reco) = 0;
};
ATL_INTERFACE_ID(IOVRichOle, "2A3D1379-5528-4A36-8543-97A53A80A159");

// The chat rich edit's OLE callback: copy, cut and drag write every clipboard format that the
// selection has; paste and drop go through the first codec that reads the offered data, and the
// rich edit imports nothing of its own.
class COVRichOle : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                   public IOVRichOle,
                   public IRichEditOleCallback {
 public:
  BEGIN_COM_MAP(COVRichOle)
    COM_INTERFACE_ENTRY(IOVRichOle)
    COM_INTERFACE_ENTRY(IRichEditOleCallback)
  END_COM_MAP()

  // Makes the codecs, in the order in which formats are written and tried.
  HRESULT FinalConstruct();
  void FinalRelease();

  // IOVRichOle
  HRESULT STDMETHODCALLTYPE SetRichEditCtrl(IOVRichText* edit) override;
  HRESULT STDMETHODCALLTYPE CanImport(IDataObject* data) override;
  HRESULT STDMETHODCALLTYPE Import(IDataObject* data, DWORD reco) override;

  // IRichEditOleCallback
  HRESULT STDMETHODCALLTYPE GetNewStorage(LPSTORAGE*) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInPlaceContext(LPOLEINPLACEFRAME* frame, LPOLEINPLACEUIWINDOW* doc,
                                              LPOLEINPLACEFRAMEINFO frame_info) noexcept override;
  HRESULT STDMETHODCALLTYPE ShowContainerUI(BOOL) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryInsertObject(LPCLSID, LPSTORAGE, LONG) noexcept override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteObject(LPOLEOBJECT object) noexcept override;
  HRESULT STDMETHODCALLTYPE QueryAcceptData(LPDATAOBJECT data, CLIPFORMAT* format, DWORD reco,
                                            BOOL really, HGLOBAL picture) noexcept override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(CHARRANGE* range, DWORD reco,
                                             LPDATAOBJECT* data) noexcept override;
  HRESULT STDMETHODCALLTYPE GetDragDropEffect(BOOL drag, DWORD key_state,
                                              LPDWORD effect) noexcept override;
  HRESULT STDMETHODCALLTYPE GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*,
                                           HMENU*) noexcept override {
    return E_NOTIMPL;
  }

 private:
  IOVRichText* edit_ = nullptr;
  IOVRichText* last_source_ = nullptr;
  std::vector<std::unique_ptr<COVClipboardCode>> codecs_;
};
