/*
 * Turns a fault or an abort into a short report on standard error and ends the process with a
 * fixed exit code. InstallCrashReport hooks three ways in: a vectored handler for faults that
 * something else might swallow, the filter for unhandled exceptions, and the abort signal. The
 * report names the cause, looks for traces of freed memory in the registers, and walks the stack
 * from the context of the fault. PrintStackOfThread uses the same walk for another thread.
 */
#include "support/crash_report.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/heap/checked_heap.h"

namespace test {
namespace {

constexpr int kMaxFrames = 48;
constexpr UINT kCrashExitCode = 3;
constexpr ULONG kStackForReport = 64 * 1024;
constexpr DWORD64 kFirstMappedAddress = 0x10000;

// Writes past the C library, whose locks the stopped thread may be holding.
__attribute__((format(printf, 1, 2))) void Print(const char* format, ...) {
  // A fixed buffer needs no heap, which may be damaged by now; longer text is cut at 511
  // characters.
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof(text), format, arguments);
  va_end(arguments);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::string_view(text).size()),
            &written, nullptr);
}

// For an image, the allocation base is the module's handle. If the query fails, the zeroed
// structure has no type, and the answer is null.
HMODULE ModuleAt(DWORD64 address) {
  MEMORY_BASIC_INFORMATION memory = {};
  VirtualQuery(reinterpret_cast<void*>(address), &memory, sizeof(memory));
  return memory.Type == MEM_IMAGE ? static_cast<HMODULE>(memory.AllocationBase) : nullptr;
}

void PrintFrame(int index, DWORD64 address) {
  const HMODULE module = ModuleAt(address);
  char path[MAX_PATH] = "unknown";
  if (module) GetModuleFileNameA(module, path, MAX_PATH);
  // Without a backslash the search gives npos, and adding 1 wraps it to 0, so "unknown" is printed
  // whole.
  const size_t name_start = std::string_view(path).find_last_of('\\') + 1;
  Print("  #%d %s+0x%llx\n", index, path + name_start, address - reinterpret_cast<DWORD64>(module));
}

// Turns the context into that of the caller. False ends the walk: either the stack cannot be read,
// or the return address lies in no module.
bool UnwindOneFrame(CONTEXT& context) {
  if (IsBadReadPtr(reinterpret_cast<void*>(context.Rsp), sizeof(DWORD64))) return false;
  DWORD64 image = 0;
  if (auto* function = RtlLookupFunctionEntry(context.Rip, &image, nullptr)) {
    void* handler_data = nullptr;
    DWORD64 frame = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, image, context.Rip, function, &context, &handler_data,
                     &frame, nullptr);
  } else {
    // A leaf function, or a call through a bad pointer: the return address is on top.
    context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
    // Removes the return address as `ret` would, so that the next step starts from the caller's
    // stack pointer.
    context.Rsp += sizeof(DWORD64);
  }
  return ModuleAt(context.Rip) != nullptr;
}

void PrintStack(CONTEXT context) {
  PrintFrame(0, context.Rip);
  // A return address belongs to the line after the call; the byte before it, to the call.
  for (int i = 1; i < kMaxFrames && UnwindOneFrame(context); ++i) PrintFrame(i, context.Rip - 1);
}

bool RegisterHoldsFreedMemory(const CONTEXT& c) {
  constexpr int kOffsetBits = 16;  // A member's offset may have been added to the pattern.
  return std::ranges::any_of(
      std::initializer_list{c.Rax, c.Rbx, c.Rcx, c.Rdx, c.Rsi, c.Rdi, c.R8, c.R9, c.R10, c.R11},
      [](DWORD64 value) { return value >> kOffsetBits == kFreedMemoryPattern >> kOffsetBits; });
}

// The compiler's trap is `ud1 check(%eax), %eax`.
const char* DescribeTrap(const unsigned char* code) {
  constexpr std::string_view kTrap = "\x67\x0f\xb9";
  constexpr unsigned char kHasCheckByte = 0x40;
  if (std::string_view(reinterpret_cast<const char*>(code), kTrap.size()) != kTrap) {
    return "illegal instruction";
  }
  // The byte after the opcode tells whether a check number follows; without one, the number is 0.
  // So 67 0F B9 40 12 gives 0x12 = 18, an index out of bounds.
  switch (code[3] == kHasCheckByte ? code[4] : 0) {
    case 0:
    case 12:
    case 13:
    case 21:
      return "undefined behaviour: signed overflow";
    case 3:
      return "undefined behaviour: division by zero";
    case 5:
      return "undefined behaviour: a floating-point value does not fit the integer";
    case 10:
      return "undefined behaviour: invalid bool or enum value";
    case 18:
      return "undefined behaviour: index out of bounds";
    case 19:
      return "undefined behaviour: pointer arithmetic on null, or overflowing";
    case 20:
      return "undefined behaviour: shift out of range";
    case 22:
      return "undefined behaviour: null or misaligned pointer";
    default:
      return "undefined behaviour";
  }
}

// Null means that the exception is not a fault in itself, such as a C++ throw that may yet be
// caught.
const char* Describe(const EXCEPTION_RECORD& record) {
  switch (record.ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
      // The second parameter is the address accessed. Reading a member at offset 0x18 through a
      // null pointer faults at 0x18, so low addresses count as null too.
      return record.ExceptionInformation[1] < kFirstMappedAddress ? "null pointer"
                                                                  : "access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return DescribeTrap(static_cast<const unsigned char*>(record.ExceptionAddress));
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "division by zero";
    case EXCEPTION_STACK_OVERFLOW:
      return "stack overflow";
    default:
      return nullptr;
  }
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  const char* cause = Describe(*crash->ExceptionRecord);
  Print("Crash: %s (0x%08lx).\n", cause ? cause : "unhandled exception",
        crash->ExceptionRecord->ExceptionCode);
  if (RegisterHoldsFreedMemory(*crash->ContextRecord)) {
    Print("Use after free: a value was read from deleted memory.\n");
  }
  PrintStack(*crash->ContextRecord);
  EndFailedProcess();
}

// The system swallows a fault inside a window procedure, so faults are taken before any handler
// sees them; but not those of the functions that probe their arguments on purpose.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* exception) {
  if (!Describe(*exception->ExceptionRecord)) return EXCEPTION_CONTINUE_SEARCH;
  const HMODULE module = ModuleAt(exception->ContextRecord->Rip);
  // A fault passed on here still reaches the unhandled exception filter if nobody takes it.
  if (module == GetModuleHandleW(L"kernel32") || module == GetModuleHandleW(L"kernelbase")) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  return ReportCrash(exception);
}

void OnAbort(int) {
  // Ending the process by TerminateProcess flushes nothing, so test output still buffered would be
  // lost.
  std::fflush(nullptr);
  Print("Crash: abort.\n");
  CONTEXT context;
  RtlCaptureContext(&context);
  // Steps out of this handler, so the printed stack starts with its caller.
  UnwindOneFrame(context);
  PrintStack(context);
  EndFailedProcess();
}

}  // namespace

void InstallCrashReport() {
  ULONG stack = kStackForReport;
  // Keeps stack in reserve for the report after a stack overflow. The system holds this setting
  // per thread, here for the calling one.
  SetThreadStackGuarantee(&stack);
  // Keeps the system and the C library from opening dialogs, which would hold up an unattended
  // run.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  _set_error_mode(_OUT_TO_STDERR);
  AddVectoredExceptionHandler(/*First=*/FALSE, OnFirstChance);
  SetUnhandledExceptionFilter(ReportCrash);
  std::signal(SIGABRT, OnAbort);
}

void PrintStackOfThread(HANDLE thread) {
  CONTEXT context = {.ContextFlags = CONTEXT_FULL};
  // The registers of a running thread cannot be read reliably, so it must stand still first; it is
  // never resumed.
  SuspendThread(thread);
  if (GetThreadContext(thread, &context)) PrintStack(context);
}

void EndFailedProcess() {
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
  // TerminateProcess is not declared as never returning, and this function promises that.
  std::_Exit(kCrashExitCode);
}

}  // namespace test
