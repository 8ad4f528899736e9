/*
 * Hands the command line to a Supervisor and returns its exit code.
 */
#include "supervisor.h"

extern "C" __declspec(dllexport) int OrvaneLaunch(int argc, wchar_t** argv) {
  return launcher::Supervisor().Run({argv, argv + argc});
}
