#include "edit/clipboard.h"

#include <cstring>
#include <tuple>

#include "basalt/handles.h"

namespace hv::clipboard {
namespace {

// Clipboard viewers open it for a moment after every change.
constexpr int kOpenAttempts = 5;
constexpr DWORD kRetryDelayMs = 5;

class Session {
 public:
  explicit Session(HWND owner) : open_(OpenClipboard(owner)) {
    for (int attempt = 1; !open_ && attempt < kOpenAttempts; ++attempt) {
      Sleep(kRetryDelayMs);
      open_ = OpenClipboard(owner);
    }
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    if (open_) CloseClipboard();
  }

  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

basalt::UniqueGlobal CopyToGlobal(std::wstring_view text) {
  basalt::UniqueGlobal memory(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
  const basalt::ScopedGlobalLock lock(memory.Get());
  if (lock.bytes().empty()) return {};
  std::memcpy(lock.bytes().data(), text.data(), text.size() * sizeof(wchar_t));
  return memory;
}

}  // namespace

bool HasText() { return IsClipboardFormatAvailable(CF_UNICODETEXT); }

std::wstring ReadText(HWND owner) {
  const Session session(owner);
  if (!session) return {};
  const basalt::ScopedGlobalLock lock(GetClipboardData(CF_UNICODETEXT));
  // Another program wrote it, so it may lack its terminator.
  const std::wstring_view units(reinterpret_cast<const wchar_t*>(lock.bytes().data()),
                                lock.bytes().size() / sizeof(wchar_t));
  return std::wstring(units.substr(0, units.find(L'\0')));
}

bool WriteText(HWND owner, std::wstring_view text) {
  basalt::UniqueGlobal memory = CopyToGlobal(text);
  const Session session(owner);
  if (!memory || !session || !EmptyClipboard()) return false;
  if (!SetClipboardData(CF_UNICODETEXT, memory.Get())) return false;
  std::ignore = memory.Detach();  // The system owns it now.
  return true;
}

}  // namespace hv::clipboard
