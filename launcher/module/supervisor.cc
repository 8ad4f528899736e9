/*
 * Starts the client and keeps a marker window and mutex while clients run. Run waits for processes
 * and messages together on one thread; a later launcher's command line arrives at WindowProc as
 * WM_COPYDATA and adds a client to the same list. When the list is empty, the last exit code is
 * returned.
 */
#include "supervisor.h"

#include <algorithm>

#include "basalt/command_line.h"
#include "contract/launcher.h"

namespace launcher {
namespace {

using namespace contract::launcher;
using Arguments = std::vector<std::wstring>;

// What stands between "--originalcmd=" and "--shell=".
Arguments OriginalArguments(const Arguments& launcher_arguments) {
  const auto starts_with = [](std::wstring_view prefix) {
    return [prefix](const std::wstring& argument) { return argument.starts_with(prefix); };
  };
  const auto first = std::ranges::find_if(launcher_arguments, starts_with(kOriginalCommand));
  // The search for the end starts at `first`: {"x", "--originalcmd=a", "b", "--shell=c"} gives
  // {"a", "b"}. Without an original command the result is empty; without a shell argument it runs
  // to the end.
  Arguments original(first, std::find_if(first, launcher_arguments.end(), starts_with(kShell)));
  if (!original.empty()) original.front().erase(0, kOriginalCommand.size());
  // Only the launcher itself names the client's parent.
  std::erase_if(original, [](const std::wstring& argument) {
    // A bare "--originalcmd=" leaves an empty text behind, which is dropped here.
    return argument.empty() || argument.starts_with(kCommand) ||
           argument.starts_with(kParentProcess);
  });
  return original;
}

// Empties the queue, because the wait in Run does not wake again for messages already seen by a
// peek.
void DispatchWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

// The window comes first: a start that finds the mutex counts on it.
void Supervisor::MakeMarker() {
  const WNDCLASSW window_class{.lpfnWndProc = WindowProc,
                               .hInstance = GetModuleHandleW(nullptr),
                               .lpszClassName = kLauncherMarker};
  RegisterClassW(&window_class);
  window_.Reset(CreateWindowExW(WS_EX_TOOLWINDOW, kLauncherMarker, nullptr, WS_POPUP, 0, 0, 0, 0,
                                nullptr, nullptr, window_class.hInstance, nullptr));
  // Until this is set, WindowProc finds a null pointer and leaves messages to the default
  // handling.
  SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  marker_.Reset(CreateMutexW(nullptr, FALSE, kLauncherMarker));
}

Supervisor::~Supervisor() {
  // The reverse of MakeMarker: while the mutex can be found, the window still exists.
  marker_.Reset();
  window_.Reset();
}

int Supervisor::Run(const Arguments& launcher_arguments) {
  // The client is started before the window is made, which takes a while.
  StartClient(OriginalArguments(launcher_arguments));
  MakeMarker();
  while (!clients_.empty()) {
    std::vector<HANDLE> handles;
    for (const auto& client : clients_) handles.push_back(client.Get());
    const auto count = static_cast<DWORD>(handles.size());
    const DWORD woken =
        MsgWaitForMultipleObjects(count, handles.data(), FALSE, INFINITE, QS_ALLINPUT);
    if (woken == WAIT_FAILED) return EXIT_FAILURE;
    // With two clients, 0 or 1 is the index of the one that ended, and 2 means that messages wait.
    if (woken < count) OnClientEnded(woken);
    DispatchWaitingMessages();
  }
  return exit_code_;
}

LRESULT CALLBACK Supervisor::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<Supervisor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_COPYDATA) {
    const Arguments arguments = basalt::ReadHandedOffCommandLine(lparam);
    if (arguments.size() > 1 && arguments[1] == kStartup) {
      self->StartClient(OriginalArguments(arguments));
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Supervisor::StartClient(const Arguments& arguments) {
  // The wait takes at most 63 handles besides the message queue, so a start beyond that is
  // dropped.
  if (clients_.size() >= MAXIMUM_WAIT_OBJECTS - 1) return;

  const std::wstring program = basalt::ProgramPath();
  std::wstring line = L'"' + program + L"\" ";
  for (const std::wstring& argument : arguments) line += basalt::QuoteArgument(argument) + L' ';
  line.append(kParentProcess).append(std::to_wstring(GetCurrentProcessId()));

  STARTUPINFOW startup{.cb = sizeof(startup)};
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, so it gets the string's own buffer. If the first
  // start fails, the list stays empty and Run returns the failure.
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    exit_code_ = EXIT_FAILURE;
    return;
  }
  const basalt::UniqueHandle thread(process.hThread);
  clients_.emplace_back(process.hProcess);
  AllowSetForegroundWindow(process.dwProcessId);
}

void Supervisor::OnClientEnded(size_t index) {
  DWORD code = EXIT_FAILURE;
  // Read before the erase, which closes the handle. If reading fails, the code stays EXIT_FAILURE.
  GetExitCodeProcess(clients_[index].Get(), &code);
  clients_.erase(clients_.begin() + static_cast<ptrdiff_t>(index));
  exit_code_ = static_cast<int>(code);
  // Without the arguments, or the client would follow its launch URL a second time.
  if (exit_code_ == kRestartExitCode) StartClient({});
}

}  // namespace launcher
