#include "app/single_instance_guard.h"

#include <vector>

#include "app/interface.h"
#include "basalt/command_line.h"
#include "contract/launcher.h"

namespace {

using contract::launcher::kInstanceMarker;

bool OnReceiverMessage(UINT message, WPARAM /*wparam*/, LPARAM lparam) {
  if (message != WM_COPYDATA) return false;
  std::vector<std::wstring> arguments = basalt::ReadHandedOffCommandLine(lparam);
  std::vector<wchar_t*> argv;
  for (std::wstring& argument : arguments) argv.push_back(argument.data());
  Orvane().Show(static_cast<int>(argv.size()), argv.data());
  return true;
}

}  // namespace

bool OpenMarkerMutex(const wchar_t* name, basalt::UniqueHandle& marker) {
  const HANDLE mutex = CreateMutexW(nullptr, /*bInitialOwner=*/FALSE, name);
  const DWORD error = GetLastError();
  marker.Reset(mutex);
  return error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED;
}

SingleInstanceGuard::SingleInstanceGuard()
    : already_running_(OpenMarkerMutex(kInstanceMarker, mutex_)) {}

void SingleInstanceGuard::CreateReceiverWindow() {
  if (!already_running_) receiver_.emplace(kInstanceMarker, OnReceiverMessage);
}

void SingleInstanceGuard::HandOffToRunningInstance(const std::wstring& command_line) {
  if (const HWND receiver = FindWindowExW(HWND_MESSAGE, nullptr, kInstanceMarker, nullptr)) {
    basalt::HandOffCommandLine(receiver, command_line);
  }
}
