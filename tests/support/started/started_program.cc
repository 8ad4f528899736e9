// Stands in for a program that the client starts, such as an installer. Each start leaves a file
// beside the program, named after it with ".started" added, that holds the command line's
// arguments in UTF-8.
#include <windows.h>

#include <string>
#include <string_view>

namespace {

std::wstring_view ArgumentsOf(std::wstring_view command_line) {
  size_t end = 0;
  if (command_line.starts_with(L'"')) {
    end = command_line.find(L'"', 1);
    end = end == std::wstring_view::npos ? command_line.size() : end + 1;
  } else {
    end = command_line.find(L' ');
    if (end == std::wstring_view::npos) end = command_line.size();
  }
  const size_t start = command_line.find_first_not_of(L' ', end);
  return start == std::wstring_view::npos ? std::wstring_view() : command_line.substr(start);
}

std::string ToUtf8(std::wstring_view text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::string arguments = ToUtf8(ArgumentsOf(GetCommandLineW()));
  const std::wstring record = OwnPath() + L".started";
  // Written aside and then renamed, so that a reader never sees half of it.
  const std::wstring draft = record + L".draft";
  const HANDLE file =
      CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool saved =
      WriteFile(file, arguments.data(), static_cast<DWORD>(arguments.size()), &written, nullptr);
  CloseHandle(file);
  return saved && MoveFileExW(draft.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
