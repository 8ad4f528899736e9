/*
 * Reads and fills the system clipboard through global memory. Both functions open it without an
 * owner window, and close it on every path after a successful opening.
 */
#include "support/gui/clipboard.h"

#include <windows.h>

#include <cstring>

#include "basalt/handles.h"

namespace test {

std::wstring ClipboardText() {
  if (!OpenClipboard(nullptr)) return L"(the clipboard is busy)";
  std::wstring text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const basalt::ScopedGlobalLock lock(data);
    text = reinterpret_cast<const wchar_t*>(lock.bytes().data());
  }
  // The data belongs to the clipboard, so it is copied into `text` before this.
  CloseClipboard();
  return text;
}

bool PutOnClipboard(UINT format, std::span<const uint8_t> bytes) {
  basalt::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!memory) return false;
  {
    const basalt::ScopedGlobalLock lock(memory.Get());
    if (lock.bytes().size() < bytes.size()) return false;
    memcpy(lock.bytes().data(), bytes.data(), bytes.size());
  }
  // The block is filled first, so a failure up to here leaves the clipboard's old content alone.
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // The clipboard owns what it took.
  const bool taken = SetClipboardData(format, memory.Get()) != nullptr;
  if (taken) static_cast<void>(memory.Detach());
  CloseClipboard();
  return taken;
}

}  // namespace test
