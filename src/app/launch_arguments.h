// Reading the process's arguments, the first of which is the program's name.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Arguments = std::span<const std::wstring>;

std::vector<std::wstring> CopyArguments(int argc, wchar_t** argv);

// The process that the last argument names as the launcher; none when it names none.
std::optional<DWORD> ParentProcessArgument(Arguments arguments);

// Whether the launcher started this process: the last argument names this process's own parent,
// which runs this very program. Whoever starts the program can pass any argument.
bool IsStartedByLauncher(Arguments arguments);

// The arguments of the form name=value, with exactly one "=" and a value. The last of a name wins.
std::map<std::wstring, std::wstring> ParseLauncherParams(Arguments arguments);

// The "orvane://" URL that a launch argument is, or that another program has wrapped in it. Empty
// when there is none.
std::wstring ExtractLaunchUrl(std::wstring_view argument);

// The command line that starts `program` as the launcher, which passes `arguments` on to the
// client. `module_directory` ends in a backslash.
std::wstring MakeRelaunchCommandLine(std::wstring_view program, std::wstring_view module_directory,
                                     Arguments arguments);
