#include "app/relaunch.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "app/single_instance_guard.h"
#include "basalt/command_line.h"
#include "basalt/handles.h"
#include "basalt/resources.h"
#include "contract/launcher.h"
#include "dll/resource.h"
#include "ui/application/installation.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

using contract::launcher::kLauncherMarker;

bool IsLauncherRunning() {
  basalt::UniqueHandle marker;
  return OpenMarkerMutex(kLauncherMarker, marker);
}

bool HandOffToLauncher(const std::wstring& command_line) {
  const HWND launcher = FindWindowW(kLauncherMarker, nullptr);
  if (launcher) basalt::HandOffCommandLine(launcher, command_line);
  return launcher != nullptr;
}

bool StartProcess(const std::wstring& program, std::wstring command_line,
                  LPPROC_THREAD_ATTRIBUTE_LIST attributes) {
  STARTUPINFOEXW startup{.lpAttributeList = attributes};
  startup.StartupInfo.cb = attributes ? sizeof(STARTUPINFOEXW) : sizeof(STARTUPINFOW);
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                      attributes ? EXTENDED_STARTUPINFO_PRESENT : 0, nullptr, nullptr,
                      &startup.StartupInfo, &started)) {
    return false;
  }
  const basalt::UniqueHandle process(started.hProcess);
  const basalt::UniqueHandle thread(started.hThread);
  AllowSetForegroundWindow(started.dwProcessId);
  return true;
}

basalt::UniqueHandle OpenShellProcess() {
  DWORD process_id = 0;
  if (!GetWindowThreadProcessId(GetShellWindow(), &process_id)) return {};
  return basalt::UniqueHandle(OpenProcess(PROCESS_CREATE_PROCESS, FALSE, process_id));
}

// As the desktop shell's child, the client does not end with the browser or installer that started
// it.
bool CreateProcessUnderShell(const std::wstring& program, const std::wstring& command_line) {
  const basalt::UniqueHandle shell = OpenShellProcess();
  if (!shell) return false;

  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<std::byte> storage(size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
  if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return false;
  const std::unique_ptr<_PROC_THREAD_ATTRIBUTE_LIST, decltype(&DeleteProcThreadAttributeList)>
      holder(attributes, &DeleteProcThreadAttributeList);

  HANDLE parent = shell.Get();
  return UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_PARENT_PROCESS, &parent,
                                   sizeof(parent), nullptr, nullptr) &&
         StartProcess(program, command_line, attributes);
}

void CenterOnPrimaryScreen(HWND dialog) {
  RECT rect = {};
  GetWindowRect(dialog, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
             (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, /*bRepaint=*/TRUE);
}

INT_PTR CALLBACK RelaunchErrorDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) {
    CenterOnPrimaryScreen(dialog);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

bool RelaunchThroughLauncher(Arguments arguments) {
  const std::wstring program = basalt::ModulePathOf(GetModuleHandleW(nullptr));
  const std::wstring command_line =
      MakeRelaunchCommandLine(program, installation::ModuleDirectory(), arguments);
  if (IsLauncherRunning()) return HandOffToLauncher(command_line);

  // The child inherits the error mode, and whoever started us may have silenced its errors.
  SetErrorMode(0);
  return CreateProcessUnderShell(program, command_line) ||
         StartProcess(program, command_line, /*attributes=*/nullptr);
}

void ShowRelaunchErrorDialog() {
  DialogBoxParamW(reinterpret_cast<HINSTANCE>(&__ImageBase), MAKEINTRESOURCEW(IDD_RELAUNCH_ERROR),
                  nullptr, RelaunchErrorDialogProc, 0);
}
