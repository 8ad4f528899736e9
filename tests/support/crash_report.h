#pragma once

#include <windows.h>

namespace test {

// Makes a fault, a failed check or an abort on any thread print its cause and stack, and end the
// process. Frames are printed as module and offset; scripts/test turns them into files and lines.
void InstallCrashReport();

// Stops another thread for good and prints its stack.
void PrintStackOfThread(HANDLE thread);

// Ends the process without running any more of its code.
[[noreturn]] void EndFailedProcess();

}  // namespace test
