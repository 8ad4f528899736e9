#pragma once

#include <objidl.h>
#include <ole2.h>

#include <cstdint>
#include <span>

#include "atl/storage_medium.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"

// One clipboard format of the chat's rich edit: copy writes the selection in it, paste and drop
// insert what another program or the chat itself offered in it.
class COVClipboardCode {
 public:
  virtual ~COVClipboardCode() = default;

  // Puts the format of the selection into `data`, which takes the memory; true when it did.
  virtual BOOL Write(IOVRichText* edit, IDataObject* data) = 0;
  // Inserts the format from `data` at the caret; true when it did. `reco` is RECO_PASTE or
  // RECO_DROP.
  virtual BOOL Read(IOVRichText* edit, IDataObject* data, DWORD reco) = 0;
  virtual BOOL CanRead(IDataObject* data) = 0;

  // Whether the data came from the control that pastes it.
  void SetFromSelf(BOOL from_self) { from_self_ = from_self; }
  BOOL IsFromSelf() const { return from_self_; }

 private:
  BOOL from_self_ = FALSE;
};

// Whether `data` offers `format` in global memory.
BOOL HasClipboardFormat(IDataObject* data, CLIPFORMAT format);

// Fills `medium` with the format's global memory; false when it is not to be had.
bool GetClipboardHGlobal(IDataObject* data, STGMEDIUM* medium, CLIPFORMAT format);

// Hands a copy of `bytes` in new global memory to `data` as `format`.
bool SetClipboardBytes(IDataObject* data, CLIPFORMAT format, std::span<const uint8_t> bytes,
                       UINT allocation = GMEM_MOVEABLE);

// The id of "HTML Format", registered once.
CLIPFORMAT HtmlClipboardFormat();

// The id of "PNG", the bytes of a PNG file, in which the desktop's other programs offer a picture.
CLIPFORMAT PngClipboardFormat();
