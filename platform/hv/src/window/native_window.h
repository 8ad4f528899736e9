#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// Takes a top-level window out of the topmost band, and keeps its owner.
void LeaveTopMostBand(HWND window);

// Owns one frameless top-level HWND. Styles and the title may be set before it is created; after
// that they are read from the handle, which others change too.
class NativeWindow {
 public:
  class Delegate {
   public:
    // No result leaves the message to the system.
    virtual std::optional<LRESULT> OnNativeMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;

   protected:
    ~Delegate() = default;
  };

  explicit NativeWindow(Delegate& delegate) : delegate_(delegate) {}
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  ~NativeWindow() { Destroy(); }

  // Null for a handle of another class or thread.
  static Delegate* DelegateOf(HWND hwnd);

  // The delegate hears nothing during either call.
  bool Create(HWND owner, const RECT& rect);
  void Destroy();
  HWND handle() const { return hwnd_; }

  bool HasStyle(DWORD bits) const { return (style() & bits) != 0; }
  bool HasExStyle(DWORD bits) const { return (ex_style() & bits) != 0; }
  void ModifyStyle(DWORD remove, DWORD add);
  void ModifyExStyle(DWORD remove, DWORD add);
  void SetStyleBits(DWORD bits, bool on) { ModifyStyle(bits, on ? bits : 0); }
  void SetExStyleBits(DWORD bits, bool on) { ModifyExStyle(bits, on ? bits : 0); }

  std::wstring title() const;
  void SetTitle(std::wstring_view title);
  RECT rect() const;
  void SetRect(const RECT& rect);
  HWND owner() const { return hwnd_ ? GetWindow(hwnd_, GW_OWNER) : nullptr; }
  void SetOwner(HWND owner);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static ATOM RegisteredClass();

  DWORD style() const;
  DWORD ex_style() const;
  void LeaveTopMostBand();

  Delegate& delegate_;
  HWND hwnd_ = nullptr;
  bool doomed_ = false;  // Somebody else is destroying the handle.
  DWORD initial_style_ = WS_POPUP | WS_CLIPCHILDREN;
  DWORD initial_ex_style_ = 0;
  std::wstring initial_title_;
};

}  // namespace hv
