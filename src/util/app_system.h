// The process and the desktop around it. For the main thread.
#pragma once

#include <string>

#include "basalt/handles.h"

namespace util::app {

// A new GUID, "{A5DFF81A-B003-4967-A286-87EB38041C7C}"; empty when none can be made.
std::string CreateGuidString();

// Tells the launcher to start the client again.
inline constexpr int kRestartExitCode = 2001;

// Zero until a restart was asked for.
int GetExitCode();
// Ends the main loop, and every modal loop running inside it, with the exit code.
void Quit();
// Ends them with kRestartExitCode.
void QuitForRestart();

// Empty when a mutex of that name exists already. Nobody waits on it: its existence is the signal.
basalt::UniqueHandle CreateUniqueMutex(const std::wstring& name);
void ReleaseUniqueMutex(basalt::UniqueHandle* mutex);

// Only Windows Vista and 7 can switch composition; elsewhere these two do nothing. Other modules
// call them through their addresses, and nobody reads the result.
int DisableDWM();
int EnableDWM();
bool IsDwmCompositionEnabled();
bool IsWindowsVistaOr7();

// Keep the display on during a meeting. Enabling restores what the user had before the first
// DisableScreenSaver, so a screen saver that was off stays off.
void DisableScreenSaver();
void EnableScreenSaver();

// Keeps Windows from calling any other hook procedure for the calling thread, for good.
bool InstallDebugHook();

// Opens a file, folder or URL with the program that the user has for it.
bool ShellOpen(const std::wstring& target);

}  // namespace util::app
