// Notes the first call of each function, for a build made with ORVANE_TRACE_CALLS, which calls this
// on entering every function. scripts/start-order reads the notes to lay the code that a start runs
// side by side. Each binary that is linked with it writes its own file into the folder that
// ORVANE_FIRST_CALLS names: "<process id>-<address of the binary>.txt", a function's address on
// each line, in the order of their first calls.

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

constexpr unsigned kSlots = 1u << 18;  // Far more than the functions that a start calls.

void* volatile seen[kSlots];
SRWLOCK lock = SRWLOCK_INIT;
HANDLE file = nullptr;

// Whether this is the function's first call, which a table of the functions already seen tells.
__attribute__((no_instrument_function)) bool FirstCall(void* function) {
  unsigned slot =
      static_cast<unsigned>((reinterpret_cast<UINT_PTR>(function) * 0x9E3779B97F4A7C15ull) >> 46);
  for (;;) {
    void* const there = seen[slot];
    if (there == function) {
      return false;
    }
    if (!there && !InterlockedCompareExchangePointer(&seen[slot], function, nullptr)) {
      return true;
    }
    if (!there) {
      continue;  // Another thread took the slot first: look at it again.
    }
    slot = (slot + 1) % kSlots;
  }
}

__attribute__((no_instrument_function)) HANDLE OpenNotes() {
  char folder[MAX_PATH] = {};
  if (!GetEnvironmentVariableA("ORVANE_FIRST_CALLS", folder, MAX_PATH)) {
    return INVALID_HANDLE_VALUE;
  }
  char name[MAX_PATH + 64];
  wsprintfA(name, "%s\\%lu-%p.txt", folder, GetCurrentProcessId(), &__ImageBase);
  return CreateFileA(name, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
}

}  // namespace

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function,
                                                                                 void*) {
  if (!FirstCall(function)) {
    return;
  }
  AcquireSRWLockExclusive(&lock);
  if (!file) {
    file = OpenNotes();
  }
  if (file != INVALID_HANDLE_VALUE) {
    char line[32];
    const int length = wsprintfA(line, "%p\n", function);
    DWORD written = 0;
    WriteFile(file, line, length, &written, nullptr);
  }
  ReleaseSRWLockExclusive(&lock);
}

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
