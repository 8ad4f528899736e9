/*
 * Routes the rich edit's OLE callbacks for copy, cut, drag, paste and drop through an ordered list
 * of codecs. An export lets each codec add its formats to one data source, while an import stops
 * at the first codec that reads the data. Both work on the edit given to SetRichEditCtrl, and
 * last_source_ carries from an export to a later import whether the data came from the same edit.
 */
#include "ui/inmeeting/im/richedit/rich_ole.h"

#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/html_clipboard_code.h"
#include "ui/inmeeting/im/richedit/ole_data_source.h"

HRESULT COVRichOle::FinalConstruct() {
  // The order is the priority on import: data that both the HTML and the text codec can read goes
  // to the HTML one, so plain text stays last.
  codecs_.push_back(std::make_unique<CHtmlClipboardCode>());
  codecs_.push_back(std::make_unique<CDropFileClipboardCode>());
  codecs_.push_back(std::make_unique<CImageClipboardCode>());
  codecs_.push_back(std::make_unique<CTextClipboardCode>());
  return S_OK;
}

void COVRichOle::FinalRelease() { codecs_.clear(); }

// Null detaches the edit; Import and GetClipboardData then answer E_NOINTERFACE.
HRESULT COVRichOle::SetRichEditCtrl(IOVRichText* edit) {
  edit_ = edit;
  if (!edit) last_source_ = nullptr;
  return S_OK;
}

HRESULT COVRichOle::CanImport(IDataObject* data) {
  for (const auto& codec : codecs_)
    if (codec->CanRead(data)) return S_OK;
  return E_FAIL;
}

HRESULT COVRichOle::Import(IDataObject* data, DWORD reco) {
  if (!edit_) return E_NOINTERFACE;
  const BOOL from_self = last_source_ == edit_;
  // One change notice follows the whole paste, not one for each piece that a codec inserts.
  const DWORD event_mask = edit_->GetEventMask();
  edit_->SetEventMask(event_mask & ~ENM_CHANGE);
  bool imported = false;
  for (const auto& codec : codecs_) {
    codec->SetFromSelf(from_self);
    if (codec->Read(edit_, data, reco)) {
      last_source_ = nullptr;
      imported = true;
      break;
    }
  }
  edit_->SetEventMask(event_mask);
  // The mask is restored first, and a caller that had ENM_CHANGE off gets no notice.
  if (imported && (event_mask & ENM_CHANGE)) edit_->NotifyChanged();
  return imported ? S_OK : E_UNEXPECTED;
}

HRESULT COVRichOle::GetInPlaceContext(LPOLEINPLACEFRAME* /*frame*/, LPOLEINPLACEUIWINDOW* /*doc*/,
                                      LPOLEINPLACEFRAMEINFO frame_info) noexcept {
  if (!edit_ || !frame_info) return E_NOTIMPL;
  frame_info->hwndFrame = edit_->GetNativeWindow();
  return frame_info->hwndFrame ? S_OK : E_FAIL;
}

HRESULT COVRichOle::DeleteObject(LPOLEOBJECT object) noexcept {
  if (const ATL::CComPtr<IOVRichBaseObj> base = ATL::QueryAs<IOVRichBaseObj>(object))
    base->ReleaseResource();
  return S_OK;
}

HRESULT COVRichOle::QueryAcceptData(LPDATAOBJECT data, CLIPFORMAT* /*format*/, DWORD reco,
                                    BOOL really, HGLOBAL /*picture*/) noexcept {
  // Other operations are left to the rich edit. With `really` false the codecs are only asked, and
  // nothing is inserted.
  if (reco != RECO_PASTE && reco != RECO_DROP) return S_OK;
  if (really) {
    Import(data, reco);
    return E_FAIL;  // The codecs have inserted it; the rich edit inserts nothing of its own.
  }
  return CanImport(data) == S_OK ? S_FALSE : E_FAIL;
}

HRESULT COVRichOle::GetClipboardData(CHARRANGE* /*range*/, DWORD reco,
                                     LPDATAOBJECT* data) noexcept {
  if (!edit_) return E_NOINTERFACE;
  if (reco != RECO_COPY && reco != RECO_CUT && reco != RECO_DRAG) {
    edit_->HideSelection(false);
    return E_NOTIMPL;
  }
  const CHARRANGE selection = edit_->GetSelection();
  // Set before the codecs run, so it also holds when none writes and the rich edit builds the
  // data.
  last_source_ = edit_;
  ATL::CComPtr<IDataObject> source = ATL::MakeObject<CZROleDataSource>();
  bool written = false;
  if (source && data) {
    for (const auto& codec : codecs_) {
      // A codec may move the selection while writing, so each starts from the saved one.
      edit_->SetSelection(selection);
      written |= codec->Write(edit_, source) != FALSE;
    }
    edit_->SetSelection(selection);
  }
  edit_->HideSelection(false);
  // A null `data` ends here too, as `written` is then still false.
  if (!written) return E_NOTIMPL;  // The rich edit builds its own data.
  *data = source.Detach();
  return S_OK;
}

// A read-only text offers copy alone, so that a drag does not move its text away.
HRESULT COVRichOle::GetDragDropEffect(BOOL drag, DWORD /*key_state*/, LPDWORD effect) noexcept {
  if (!drag) return E_NOTIMPL;
  if (!edit_ || !effect) return E_NOTIMPL;
  *effect =
      edit_->IsReadOnly() ? DROPEFFECT_COPY : DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  return S_OK;
}
