// Holders for what Windows hands out.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace basalt {

// Owns one handle and gives it to `Close` in the end. INVALID_HANDLE_VALUE counts as none.
template <typename Handle, void (*Close)(Handle)>
class Unique {
 public:
  Unique() = default;
  explicit Unique(Handle handle) { Reset(handle); }
  Unique(Unique&& other) noexcept : handle_(other.Detach()) {}
  Unique& operator=(Unique&& other) noexcept {
    Reset(other.Detach());
    return *this;
  }
  ~Unique() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  void Reset(Handle handle = nullptr) {
    if (handle == INVALID_HANDLE_VALUE) handle = nullptr;
    if (Handle old = std::exchange(handle_, handle)) Close(old);
  }

  // Hands the handle to the caller.
  [[nodiscard]] Handle Detach() { return std::exchange(handle_, nullptr); }

  // Empties the holder and lends it as an out-parameter.
  Handle* Receive() {
    Reset();
    return &handle_;
  }

 private:
  Handle handle_ = nullptr;
};

namespace internal {

inline void CloseKernelObject(HANDLE handle) { CloseHandle(handle); }
inline void CloseKey(HKEY key) { RegCloseKey(key); }
inline void CloseDC(HDC dc) { DeleteDC(dc); }
inline void CloseIcon(HICON icon) { DestroyIcon(icon); }
inline void CloseModule(HMODULE module) { FreeLibrary(module); }
inline void CloseGlobal(HGLOBAL memory) { GlobalFree(memory); }
inline void CloseWindowHandle(HWND window) { DestroyWindow(window); }
inline void CloseHook(HHOOK hook) { UnhookWindowsHookEx(hook); }
// Harmless where this thread does not own the mutex.
inline void ReleaseAndCloseMutex(HANDLE mutex) {
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

template <typename Object>
void CloseGdiObject(Object object) {
  DeleteObject(object);
}

}  // namespace internal

using UniqueHandle = Unique<HANDLE, internal::CloseKernelObject>;
using UniqueKey = Unique<HKEY, internal::CloseKey>;
using UniqueDC = Unique<HDC, internal::CloseDC>;        // From CreateCompatibleDC or CreateDC.
using UniqueIcon = Unique<HICON, internal::CloseIcon>;  // Cursors too.
using UniqueModule = Unique<HMODULE, internal::CloseModule>;
using UniqueGlobal = Unique<HGLOBAL, internal::CloseGlobal>;
// A window of this thread that nothing else destroys, such as a message-only one.
using UniqueWindow = Unique<HWND, internal::CloseWindowHandle>;
using UniqueHook = Unique<HHOOK, internal::CloseHook>;  // From SetWindowsHookEx.
// A mutex that this thread may own, which is released before it is closed.
using UniqueMutex = Unique<HANDLE, internal::ReleaseAndCloseMutex>;

template <typename Object>
using UniqueGdiObject = Unique<Object, internal::CloseGdiObject<Object>>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniquePen = UniqueGdiObject<HPEN>;
using UniqueRegion = UniqueGdiObject<HRGN>;

// The DC of a window, or of the screen for a null window.
class WindowDC {
 public:
  enum class Area { kClient, kWholeWindow };

  explicit WindowDC(HWND window, Area area = Area::kClient)
      : window_(window), dc_(area == Area::kClient ? GetDC(window) : GetWindowDC(window)) {}
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC and puts the previous one back in the end.
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;
  ~ScopedSelection() {
    if (previous_) SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Gives access to global memory, such as the clipboard's.
class ScopedGlobalLock {
 public:
  explicit ScopedGlobalLock(HGLOBAL memory)
      : memory_(memory), data_(static_cast<uint8_t*>(memory ? GlobalLock(memory) : nullptr)) {}
  ScopedGlobalLock(const ScopedGlobalLock&) = delete;
  ScopedGlobalLock& operator=(const ScopedGlobalLock&) = delete;
  ~ScopedGlobalLock() {
    if (data_) GlobalUnlock(memory_);
  }

  // Empty when the memory could not be locked.
  std::span<uint8_t> bytes() const { return {data_, data_ ? GlobalSize(memory_) : 0}; }

 private:
  HGLOBAL memory_;
  uint8_t* data_;
};

// An export of `module`, or null: `FindExport<decltype(DwmFlush)>(dwm.Get(), "DwmFlush")`.
template <typename Function>
  requires std::is_function_v<Function>
Function* FindExport(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Opens an existing file as CreateFileW does. Another program that holds the file for a moment,
// as a second start of this one does while it checks its files, gives a sharing violation: that
// is tried again for a little while before it counts.
inline UniqueHandle OpenExistingFile(const std::wstring& path, DWORD access, DWORD share) {
  constexpr int kTries = 10;
  constexpr DWORD kPauseMs = 20;
  for (int attempt = 1;; ++attempt) {
    UniqueHandle file(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr));
    if (file || GetLastError() != ERROR_SHARING_VIOLATION || attempt == kTries) return file;
    Sleep(kPauseMs);
  }
}

}  // namespace basalt
