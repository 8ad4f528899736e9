#include "support/gui/clipboard.h"

#include <windows.h>

#include "basalt/handles.h"

namespace test {

std::wstring ClipboardText() {
  if (!OpenClipboard(nullptr)) return L"(the clipboard is busy)";
  std::wstring text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const basalt::ScopedGlobalLock lock(data);
    text = reinterpret_cast<const wchar_t*>(lock.bytes().data());
  }
  CloseClipboard();
  return text;
}

}  // namespace test
