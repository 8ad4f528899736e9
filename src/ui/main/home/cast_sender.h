// The cast sender is a program that is installed separately.
#pragma once

#include <windows.h>

#include <string>

// The sender's uninstall entry, whose "DisplayIcon" names the program.
inline constexpr wchar_t kCastSenderUninstallKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
    L"{F42D8D12-25A2-11E8-B467-0ED5F89F718B}BrovikProjector-1400205961-1";

// The program that an uninstall entry's "DisplayIcon" names; empty unless it is the sender.
std::wstring CastSenderPath(std::wstring display_icon);

// The frontmost top-level window of the first process that runs this program; null when none.
HWND FindProcessTopWindow(const wchar_t* file_name);

// Starts the sender and raises its window. False when it is not installed or does not start.
bool LaunchCastSender();
