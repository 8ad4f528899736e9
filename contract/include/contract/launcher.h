#pragma once

#include <string_view>

// How zazozadov.exe, orvanelauncher.dll and orvane.dll start one another.
//
// A plain start enters the module, which starts the program again with kStartup. That process is
// the launcher: it runs the client as its child, with kParentProcess, for as long as that asks to
// be restarted. A start that finds a client or a launcher hands its command line over by
// WM_COPYDATA.
namespace contract::launcher {

// Each names a mutex, which exists while such a process does, and the class of its window. The
// client's window is message-only; the launcher's is a hidden top-level one.
inline constexpr wchar_t kInstanceMarker[] = L"ORVANE_APP_{ABC4C2CC-D179-45DE-9422-6EA4E517F009}";
inline constexpr wchar_t kLauncherMarker[] = L"ORVANE_APP_{37B74EF1-8ECC-49FC-B82F-9D625B709488}";

inline constexpr wchar_t kModuleFile[] = L"orvane.dll";
inline constexpr wchar_t kLauncherModuleFile[] = L"orvanelauncher.dll";

// The launcher's command line, in this order.
inline constexpr std::wstring_view kCommand = L"--command=";
inline constexpr std::wstring_view kTarget = L"--target=";  // The path of kModuleFile.
// The client's first argument; the others follow, up to kShell.
inline constexpr std::wstring_view kOriginalCommand = L"--originalcmd=";
inline constexpr std::wstring_view kShell = L"--shell=";  // The program's path.
inline constexpr std::wstring_view kDetach = L"--detach=";
inline constexpr std::wstring_view kHangTimeout = L"--anrtimeout=";
inline constexpr std::wstring_view kProcessId = L"--pid=";
inline constexpr std::wstring_view kModule = L"--module=";  // The path of kLauncherModuleFile.

inline constexpr std::wstring_view kStartup = L"--command=startup";
// Behind the client's own arguments, so that a launch URL stays the first.
inline constexpr std::wstring_view kParentProcess = L"--ppid=";

inline constexpr int kRestartExitCode = 2001;

}  // namespace contract::launcher
