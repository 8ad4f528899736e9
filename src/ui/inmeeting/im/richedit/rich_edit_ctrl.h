#pragma once

#include <windows.h>

#include <richedit.h>
#include <richole.h>
#include <unknwn.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "atl/com_ptr.h"
#include "atl/guid.h"
#include "hv/system_rich_edit.h"
#include "uikit/element/element_helpers.h"
#include "xvisor/texture.h"

// What the chat's clipboard codecs need of the rich edit that they copy from and paste into. The
// chat's rich-edit control implements it over its text services; positions are character
// positions, in which a paragraph end counts one.
class IOVRichText {
 public:
  virtual CHARRANGE GetSelection() = 0;
  virtual void SetSelection(CHARRANGE range) = 0;
  // SEL_TEXT, SEL_OBJECT, SEL_MULTIOBJECT... as EM_SELECTIONTYPE answers.
  virtual WORD GetSelectionType() = 0;
  // The plain text of [start, end); an OLE object reads as one U+FFFC.
  virtual std::wstring GetTextRange(LONG start, LONG end) = 0;
  virtual std::wstring GetSelectedText() = 0;
  virtual void ReplaceSelection(std::wstring_view text, bool can_undo) = 0;
  // 0 when the control has no limit of its own.
  virtual LONG GetLimitText() = 0;
  virtual LONG GetTextLength() = 0;
  // The OLE object at `position`, or null.
  virtual ATL::CComPtr<IUnknown> GetOleObjectAt(LONG position) = 0;
  struct PlacedObject {
    LONG position;
    ATL::CComPtr<IUnknown> object;
  };
  // The OLE objects in [start, end), in the order of their positions; an end below 0 is the end
  // of the text.
  virtual std::vector<PlacedObject> GetOleObjectsIn(LONG start, LONG end) = 0;
  virtual void HideSelection(bool hide) = 0;
  // The ENM_ notifications that the control sends.
  virtual DWORD GetEventMask() = 0;
  virtual void SetEventMask(DWORD mask) = 0;
  // Sends the change notice (EN_CHANGE) once, as for a change made while it was masked.
  virtual void NotifyChanged() = 0;
  virtual bool IsReadOnly() = 0;
  // The window that the control is shown in.
  virtual HWND GetNativeWindow() = 0;
  // Makes a picture object for the file and inserts it at the caret, behind the control's
  // cancellable insert event; false when it was not inserted.
  virtual bool InsertPicture(const std::wstring& path) = 0;
  // A picture pasted or dropped from a file of another computer was left out, unopened: the
  // control raises chat_richedit::kPictureNotLocal, so that its host tells the user.
  virtual void RefusePictureNotLocal() = 0;
  // How many more pictures a paste or a drop may bring.
  virtual size_t PictureRoom() = 0;
  // A paste or a drop brought more: the control raises chat_richedit::kPicturesLeftOut, so that
  // its host tells the user.
  virtual void RefusePicturesOverLimit() = 0;

  // Lives as long as the control, for what a worker hands it later.
  std::weak_ptr<IOVRichText*> life() const { return life_; }

 protected:
  ~IOVRichText() = default;

 private:
  const std::shared_ptr<IOVRichText*> life_ = std::make_shared<IOVRichText*>(this);
};

namespace hv {
struct Message;
}

// What the picture and send-status objects in the rich edit's text have in common.
struct IOVRichBaseObj : IUnknown {
  // Stops the object's downloads, timers and players; the rich edit has deleted it.
  virtual HRESULT STDMETHODCALLTYPE ReleaseResource() = 0;
  // The rich edit has scrolled or changed its size: a picture starts or stops what it plays.
  virtual HRESULT STDMETHODCALLTYPE CheckVisible() = 0;
  // The chat message that the object belongs to.
  virtual HRESULT STDMETHODCALLTYPE SetMsgId(BSTR id) = 0;
  // A copy; E_POINTER for null.
  virtual HRESULT STDMETHODCALLTYPE GetMsgId(BSTR* id) = 0;
  // The message's send status: 1 being sent, 2 sent, 3 failed.
  virtual HRESULT STDMETHODCALLTYPE SetStatus(LONGLONG status) = 0;
};
ATL_INTERFACE_ID(IOVRichBaseObj, "EFB1E1AF-AB85-45A9-AB5F-07BED1A94961");

// A picture in the rich edit's text.
struct IOVRichPicObj : IOVRichBaseObj {
  // The file that the picture shows, as a plain path.
  virtual HRESULT STDMETHODCALLTYPE GetShowFilePath(BSTR* path) = 0;
  // The picture as it is shown now; E_INVALIDARG for null.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentTexture(xvisor::TexturePtr* texture) = 0;
  // The picture's file; empty while it is still to be downloaded.
  virtual HRESULT STDMETHODCALLTYPE SetImagePath(BSTR path) = 0;
  // As it was set; E_POINTER for null.
  virtual HRESULT STDMETHODCALLTYPE GetImagePath(BSTR* path) = 0;
  // `local_file_expected`: the file should be on this computer (the user's own message, or a
  // record). `download_status` 1: the file is being downloaded.
  virtual HRESULT STDMETHODCALLTYPE SetDownloadState(BOOL local_file_expected,
                                                     LONG download_status) = 0;
  // Of the send, from 0 to 1.
  virtual HRESULT STDMETHODCALLTYPE SetProgress(double progress) = 0;
  // The larger of the two sizes that a picture may take: in a message rather than the input.
  virtual HRESULT STDMETHODCALLTYPE SetMaxSizeLarge(BOOL large) = 0;
  // Keeps the picture no taller than `pixels`, for a box that shows fewer than its max side:
  // scaled down as a whole, never up. E_INVALIDARG when not above 0.
  virtual HRESULT STDMETHODCALLTYPE FitHeight(LONG pixels) = 0;
};
ATL_INTERFACE_ID(IOVRichPicObj, "F8FCE6D9-0C98-425D-8A31-3F68A7452B98");

// The send-status mark at the end of a message.
struct IOVRichStatusObj : IOVRichBaseObj {
  // A click on a failed mark asks for a resend; off, the mark shows as disabled.
  virtual HRESULT STDMETHODCALLTYPE SetResendEnable(BOOL enabled) = 0;
  // The spinner may show while the message is being sent.
  virtual HRESULT STDMETHODCALLTYPE SetShowLoading(BOOL show) = 0;
  // A failed send also says so in words.
  virtual HRESULT STDMETHODCALLTYPE SetShowFailText(BOOL show) = 0;
};
ATL_INTERFACE_ID(IOVRichStatusObj, "D3C5EC89-056A-468D-9524-862A42B96F08");

// An OLE object of the chat's: what the rich edit that holds it gives it.
struct IZRRichOleObj : IOleObject {
  // A message of the framework's for the object under the pointer; `handled` is set when the
  // object took it. 0 when the object answered it.
  virtual LRESULT STDMETHODCALLTYPE ProcessMessage(hv::Message* message, BOOL* handled) = 0;
  // Of the object's rectangle, the part that the rich edit shows.
  virtual HRESULT STDMETHODCALLTYPE GetVisibleRect(RECT* rect) = 0;
  // The object's rectangle, from the top left corner of the rich edit's view.
  virtual HRESULT STDMETHODCALLTYPE GetRectInContainer(RECT* rect) = 0;
  // The element that the object raises its events on; null when it leaves the rich edit.
  virtual HRESULT STDMETHODCALLTYPE SetHost(IUnknown* host) = 0;
  virtual HRESULT STDMETHODCALLTYPE ResetExtent() = 0;
  // A serial number that no other object of the process has.
  virtual ULONG STDMETHODCALLTYPE GetObjectId() = 0;
  // What the object's tip says while the pointer rests on it; empty for none. E_POINTER for null.
  virtual HRESULT STDMETHODCALLTYPE GetToolTip(BSTR* tip) = 0;
};
ATL_INTERFACE_ID(IZRRichOleObj, "51032F96-C58C-4E41-B8DE-967D2680ADEB");

// Whether an object lies in the selection, which it paints itself.
struct IOVRichOleObjSelectExt : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE SetSelected(BOOL selected) = 0;
  // E_FAIL for null.
  virtual HRESULT STDMETHODCALLTYPE GetSelected(BOOL* selected) = 0;
};
ATL_INTERFACE_ID(IOVRichOleObjSelectExt, "1A1DD39B-86CE-475E-B363-5E2DA9E6F00E");

// The chat's rich edit as an element: the input box and the message lists. Skins make it as
// <chat-rich-edit>.
struct IOVRichEditCtrl : virtual IHVSystemRichEdit {
  // Of the paragraphs of the selection.
  virtual HRESULT STDMETHODCALLTYPE SetParaAlignment(WORD alignment) = 0;
  // In character positions, where a paragraph end counts one.
  virtual HRESULT STDMETHODCALLTYPE GetTextLength(LONG* length) = 0;
  // The menu of Cut, Copy, Paste and Select All on a right click; on at first.
  virtual HRESULT STDMETHODCALLTYPE EnableContextMenu(BOOL enabled) = 0;
  // At a point on the screen, in device pixels.
  virtual HRESULT STDMETHODCALLTYPE ShowContextMenu(int x, int y) = 0;
  // Pastes, and tries again a while when another program holds the clipboard.
  virtual HRESULT STDMETHODCALLTYPE TryToPaste() = 0;
  // At the caret, in place of the selection, unless a listener of kInsertOleObject sets
  // "bCancelInsert": S_FALSE then.
  virtual HRESULT STDMETHODCALLTYPE InsertOleObject(IZRRichOleObj* object) = 0;
  // The object under a point of the window's client area: S_OK, E_NOINTERFACE when there is
  // none, E_FAIL when the nearest character is no object.
  virtual HRESULT STDMETHODCALLTYPE HitTestOleObject(int x, int y, IZRRichOleObj** object) = 0;
};
ATL_INTERFACE_ID(IOVRichEditCtrl, "81B2E3D3-0461-4BDB-89F4-03F8BB77142A");

// The chat rich edit of that name under `root`; null, and reported, when there is none.
inline ATL::CComPtr<IOVRichEditCtrl> FindChildRichEditCtrl(IHVElement* root,
                                                           std::wstring_view name) {
  return FindChild<IOVRichEditCtrl>(root, name);
}

namespace chat_richedit {

// Raised on the rich edit with "IOleObject"; a listener may set "bCancelInsert".
inline constexpr int kInsertOleObject = 0x10003;
// Raised on the rich edit when a paste or a drop left out a picture of another computer.
inline constexpr int kPictureNotLocal = 0x10004;
// Raised on the rich edit when a paste or a drop brought more pictures than it takes.
inline constexpr int kPicturesLeftOut = 0x10005;
// Raised on the rich edit for a right click while its own menu is off, with "nX" and "nY" on the
// screen.
inline constexpr int kRightButton = 4101;
inline constexpr wchar_t kPointXKey[] = L"nX";
inline constexpr wchar_t kPointYKey[] = L"nY";
// Raised by the chat's objects on their host through RaiseOleObjectEvent.
inline constexpr int kOleObjectClicked = 0x10001;
inline constexpr int kOleObjectOpened = 0x10002;
inline constexpr wchar_t kOleObjectKey[] = L"IOleObject";
inline constexpr wchar_t kCancelInsertKey[] = L"bCancelInsert";
// Raised on the rich edit for a click on a link of its text, with the link's id.
inline constexpr int kLinkClicked = 678;
inline constexpr wchar_t kLinkIdKey[] = L"guidLink";

}  // namespace chat_richedit

// Raises `event` with the object on its host element, if the host takes events.
HRESULT RaiseOleObjectEvent(UINT event, IOleObject* object, IUnknown* host);
