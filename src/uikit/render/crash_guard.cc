#include "uikit/render/crash_guard.h"

#include <windows.h>

#include <utility>

#include "uikit/render/render_config.h"

namespace {

thread_local bool g_guarded = false;

// A vectored handler also sees the exceptions that drivers raise and catch in their ordinary work.
bool IsCrash(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW:
      return true;
    default:
      return false;
  }
}

LONG CALLBACK CountCrash(EXCEPTION_POINTERS* exception) {
  // Clearing the flag counts a crash once, however many guards have registered this handler.
  if (IsCrash(exception->ExceptionRecord->ExceptionCode) && std::exchange(g_guarded, false)) {
    RecordRenderCrash();
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

CrashGuard::CrashGuard()
    : was_guarded_(std::exchange(g_guarded, true)),
      handler_(AddVectoredExceptionHandler(/*First=*/TRUE, CountCrash)) {}

CrashGuard::~CrashGuard() {
  if (handler_) RemoveVectoredExceptionHandler(handler_);
  g_guarded = was_guarded_;
}
