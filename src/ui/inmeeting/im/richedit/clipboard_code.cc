/*
 * Moves bytes in and out of an IDataObject as global memory, so that the clipboard formats need to
 * know only their ids and contents.
 */
#include "ui/inmeeting/im/richedit/clipboard_code.h"

#include <cstring>

#include "basalt/handles.h"

namespace {

FORMATETC GlobalFormat(CLIPFORMAT format) {
  // Index -1 asks for the whole content, with no target device.
  return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

}  // namespace

BOOL HasClipboardFormat(IDataObject* data, CLIPFORMAT format) {
  if (!data) return FALSE;
  FORMATETC wanted = GlobalFormat(format);
  return data->QueryGetData(&wanted) == S_OK;
}

bool GetClipboardHGlobal(IDataObject* data, STGMEDIUM* medium, CLIPFORMAT format) {
  if (!data || !medium) return false;
  FORMATETC wanted = GlobalFormat(format);
  // After success the medium belongs to the caller, who has to release it.
  return data->GetData(&wanted, medium) == S_OK && medium->tymed == TYMED_HGLOBAL &&
         medium->hGlobal;
}

bool SetClipboardBytes(IDataObject* data, CLIPFORMAT format, std::span<const uint8_t> bytes,
                       UINT allocation) {
  if (!data) return false;
  basalt::UniqueGlobal memory(GlobalAlloc(allocation, bytes.size()));
  if (!memory) return false;
  {
    basalt::ScopedGlobalLock lock(memory.Get());
    // GlobalAlloc may round the size up, so a larger block is fine.
    if (lock.bytes().size() < bytes.size()) return false;
    memcpy(lock.bytes().data(), bytes.data(), bytes.size());
  }
  FORMATETC offered = GlobalFormat(format);
  STGMEDIUM medium{};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = memory.Get();
  // TRUE passes ownership only if the call succeeds; after a failure `memory` still frees the
  // block.
  if (FAILED(data->SetData(&offered, &medium, TRUE))) return false;
  (void)memory.Detach();  // The data object owns it now.
  return true;
}

CLIPFORMAT HtmlClipboardFormat() {
  // A static local, so the registration runs once, on the first call.
  static const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"HTML Format"));
  return format;
}

CLIPFORMAT PngClipboardFormat() {
  static const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"PNG"));
  return format;
}
