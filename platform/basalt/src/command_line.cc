/*
 * Splits command lines by the rules of Windows and hands one to a window of another process
 * through WM_COPYDATA. The sender includes the terminating null, and the reader cuts the text at
 * the first null before splitting it.
 */
#include "basalt/command_line.h"

#include <shellapi.h>

#include <cstring>
#include <memory>

namespace basalt {
namespace {

constexpr UINT kHandOffTimeoutMs = 2000;

}  // namespace

std::vector<std::wstring> SplitCommandLine(const std::wstring& line) {
  // For an empty line, Windows would answer with this process's own path.
  if (line.empty()) return {};
  int count = 0;
  const std::unique_ptr<LPWSTR[], decltype(&LocalFree)> arguments(
      CommandLineToArgvW(line.c_str(), &count), &LocalFree);
  if (!arguments) return {};
  return {arguments.get(), arguments.get() + count};
}

void HandOffCommandLine(HWND receiver, const std::wstring& line) {
  DWORD process_id = 0;
  // Windows keeps background processes from taking the foreground, so this process passes its
  // permission on before the receiver handles the message.
  if (GetWindowThreadProcessId(receiver, &process_id)) AllowSetForegroundWindow(process_id);

  std::wstring copy = line;
  // The size is in bytes and counts the terminator: "ab" is sent as 6.
  COPYDATASTRUCT data{.cbData = static_cast<DWORD>((copy.size() + 1) * sizeof(wchar_t)),
                      .lpData = copy.data()};
  DWORD_PTR ignored = 0;
  // The call returns only after the receiver has answered or the time is up, so `copy` lives long
  // enough and a hung receiver cannot block this process for good.
  SendMessageTimeoutW(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_BLOCK,
                      kHandOffTimeoutMs, &ignored);
}

std::vector<std::wstring> ReadHandedOffCommandLine(LPARAM lparam) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
  if (!data || !data->lpData) return {};
  // The length comes from the byte count, so text without a terminator is not read past its end.
  // An odd last byte is dropped.
  std::wstring line(data->cbData / sizeof(wchar_t), L'\0');
  std::memcpy(line.data(), data->lpData, line.size() * sizeof(wchar_t));
  return SplitCommandLine(line.substr(0, line.find(L'\0')));
}

}  // namespace basalt
