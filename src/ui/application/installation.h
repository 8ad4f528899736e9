// The client as it is installed on this machine. Folders end in a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace installation {

// Where orvane.dll lies.
std::wstring ModuleDirectory();
std::wstring UserDataDirectory();
std::wstring UserTempDirectory();

// Of this process. Empty when they cannot be listed.
std::vector<std::wstring> LoadedModulePaths();
// By the exact file name.
bool IsOwnModule(std::wstring_view path);

// Asks the user to install the client again, and ends the process. Returns only when the message
// could not be shown.
void ReportDamageAndExit();

// Starts an update's installer and ends the process, whose files it replaces. False when the file
// is missing, is not signed by us, or does not start.
bool RunInstallerAndExit(const std::wstring& path);

}  // namespace installation
