#pragma once

#include <windows.h>

#include <richedit.h>
#include <richole.h>
#include <unknwn.h>

#include <string>
#include <string_view>

#include "atl/com_ptr.h"
#include "atl/guid.h"
#include "xvisor/texture.h"

// What the chat's clipboard codecs need of the rich edit that they copy from and paste into. The
// chat's rich-edit control implements it over its text services; positions are character
// positions, in which a paragraph end counts one.
class IOVRichEditCtrl {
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
  virtual void HideSelection(bool hide) = 0;
  // The ENM_ notifications that the control sends.
  virtual DWORD GetEventMask() = 0;
  virtual void SetEventMask(DWORD mask) = 0;
  virtual bool IsReadOnly() = 0;
  // The window that the control is shown in.
  virtual HWND GetNativeWindow() = 0;
  // Makes a picture object for the file and inserts it at the caret, behind the control's
  // cancellable insert event; false when it was not inserted.
  virtual bool InsertPicture(const std::wstring& path) = 0;

 protected:
  ~IOVRichEditCtrl() = default;
};

// What the picture and send-status objects in the rich edit's text have in common.
struct IOVRichBaseObj : IUnknown {
  // Stops the object's downloads, timers and players; the rich edit has deleted it.
  virtual HRESULT STDMETHODCALLTYPE ReleaseResource() = 0;
};
ATL_INTERFACE_ID(IOVRichBaseObj, "EFB1E1AF-AB85-45A9-AB5F-07BED1A94961");

// A picture in the rich edit's text.
struct IOVRichPicObj : IOVRichBaseObj {
  // The file that the picture shows, as a plain path.
  virtual HRESULT STDMETHODCALLTYPE GetShowFilePath(BSTR* path) = 0;
  // The picture as it is shown now; E_INVALIDARG for null.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentTexture(xvisor::TexturePtr* texture) = 0;
};
ATL_INTERFACE_ID(IOVRichPicObj, "F8FCE6D9-0C98-425D-8A31-3F68A7452B98");
