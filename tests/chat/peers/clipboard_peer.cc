// Another program on the clipboard, as the chat's tests need one:
//
//   clipboard_peer read FORMAT FILE    writes the bytes of FORMAT to FILE; status 2 when absent
//   clipboard_peer write FORMAT FILE   puts the bytes of FILE on the clipboard as FORMAT
//
// FORMAT is a number, such as 13 for Unicode text, or a registered name such as "HTML Format".
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

UINT FormatOf(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long number = wcstoul(text, &end, 10);
  return *end == L'\0' ? static_cast<UINT>(number) : RegisterClipboardFormatW(text);
}

bool OpenTheClipboard() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

int Read(UINT format, const wchar_t* path) {
  if (!OpenTheClipboard()) return 3;
  HANDLE data = GetClipboardData(format);
  const void* bytes = data ? GlobalLock(data) : nullptr;
  if (!bytes) {
    CloseClipboard();
    return 2;
  }
  FILE* file = _wfopen(path, L"wb");
  if (file) {
    fwrite(bytes, 1, GlobalSize(data), file);
    fclose(file);
  }
  GlobalUnlock(data);
  CloseClipboard();
  return file ? 0 : 4;
}

int Write(UINT format, const wchar_t* path) {
  FILE* file = _wfopen(path, L"rb");
  if (!file) return 4;
  std::vector<char> bytes;
  char buffer[4096];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + read);
  fclose(file);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return 5;
  memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  if (!OpenTheClipboard()) return 3;
  EmptyClipboard();
  const bool set = SetClipboardData(format, memory) != nullptr;
  CloseClipboard();
  return set ? 0 : 6;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc != 4) return 1;
  const UINT format = FormatOf(argv[2]);
  if (wcscmp(argv[1], L"read") == 0) return Read(format, argv[3]);
  if (wcscmp(argv[1], L"write") == 0) return Write(format, argv[3]);
  return 1;
}
