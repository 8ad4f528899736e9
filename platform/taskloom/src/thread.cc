/*
 * Runs a MessageLoop on a thread of its own, from StartWithOptions until Stop has seen the thread
 * end.
 */
#include "taskloom/thread.h"

#include <process.h>

#include <utility>

namespace TaskLoom {
namespace {

// Debuggers and crash dumps show the name. Windows has had the call since version 10.
void NameCurrentThread(const std::string& name) {
  using SetDescription = HRESULT(WINAPI*)(HANDLE, const wchar_t*);
  // Looked up at run time, so that the program also loads where the system lacks the function; the
  // thread then stays unnamed.
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription");
  if (!address) return;
  const auto set_description = reinterpret_cast<SetDescription>(reinterpret_cast<void*>(address));
  set_description(GetCurrentThread(), std::wstring(name.begin(), name.end()).c_str());
}

}  // namespace

Thread::Thread(std::string name) : name_(std::move(name)) {}

Thread::~Thread() { Stop(); }

bool Thread::StartWithOptions(const Options& options) {
  // A second start changes nothing, and its options are ignored.
  if (handle_) return true;
  // Made before the thread, since Main uses it at once and callers may post before Main runs.
  loop_ = std::make_unique<MessageLoop>();
  unsigned id = 0;
  handle_.reset(reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, static_cast<unsigned>(options.stack_size), &Main, this, 0, &id)));
  if (!handle_) {
    loop_.reset();
    return false;
  }
  thread_id_ = id;
  SetThreadPriority(handle_.get(), options.priority);
  return true;
}

void Thread::Stop() {
  if (!handle_) return;
  // Quit is queued as a task behind those already posted. The loop is freed only after the wait,
  // as Main is still using it until then.
  loop_->Quit();
  WaitForSingleObject(handle_.get(), INFINITE);
  handle_.reset();
  loop_.reset();
  thread_id_ = 0;
}

unsigned __stdcall Thread::Main(void* self) {
  const auto* thread = static_cast<Thread*>(self);
  NameCurrentThread(thread->name_);
  thread->loop_->Run();
  return 0;
}

}  // namespace TaskLoom
