#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "hv/frame.h"
#include "support/gui/input.h"
#include "support/gui/target.h"
#include "xvisor/texture.h"

namespace test {

// Works the program as a user does, with real input.
//
//   test::Driver user;
//   user.Fill("code", L"123456789");
//   user.Click("JoinBtn");
//   user.Click("PasswordDialog/cancel");
//   user.WaitUntilGone("PasswordDialog");
//
// Every step waits until it is possible, and returns when the program has become idle, even if
// that is inside a modal loop: the steps of a dialog simply follow the click that opened it. A step
// that stays impossible fails the test at its line; the steps after it do nothing.
class Driver {
 public:
  using Where = Target::Where;

  Driver() = default;
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // ---- The pointer. Points are on the screen, in device pixels. ---------------------------------

  // These refuse an element that is hidden, scrolled away, covered or disabled.
  void Click(const Target& target, int count = 1);
  void DoubleClick(const Target& target) { Click(target, /*count=*/2); }
  void RightClick(const Target& target);
  // `by` is in logical units.
  void Drag(const Target& target, POINT by);
  // Positive notches scroll up.
  void Wheel(const Target& target, int notches);
  // Also over a disabled element.
  void Hover(const Target& target);

  void MoveTo(POINT point);
  // To a corner of the screen, off every window.
  void MoveAway();
  void ClickAt(POINT point, int count = 1, MouseButton button = MouseButton::kLeft);
  void MouseDown(MouseButton button = MouseButton::kLeft);
  void MouseUp(MouseButton button = MouseButton::kLeft);

  // ---- The keyboard, into whatever has the focus ------------------------------------------------

  // "\n" is Enter and "\t" is Tab.
  void Type(std::wstring_view text, Where where = Where::current());
  // Clicks an edit and types over what it holds.
  void Fill(const Target& target, std::wstring_view text);
  // Press(VK_ESCAPE), or a chord: Press({VK_CONTROL, 'A'}).
  void Press(UINT key, Where where = Where::current()) { Press({key}, where); }
  void Press(std::initializer_list<UINT> keys, Where where = Where::current());
  void KeyDown(UINT key, Where where = Where::current());
  void KeyUp(UINT key);

  // ---- Looking and waiting ----------------------------------------------------------------------

  // Waits until it is shown. Empty, and therefore dull, after a failure.
  template <typename Interface = IHVControl>
  hv::Ref<Interface> Find(const Target& target) {
    const ATL::CComPtr<IHVFrame> frame = WaitUntilShown(target);
    hv::Ref<Interface> found = ATL::QueryAs<Interface>(frame);
    if (frame && !found) Fail(target.Describe() + " is of another kind.", target.where());
    return found;
  }
  std::wstring TextOf(const Target& target);
  bool IsShown(const Target& target) const { return target.Find() != nullptr; }
  // Why a click would be refused now; empty when it would not.
  std::string ObstacleTo(const Target& target) const;

  ATL::CComPtr<IHVFrame> WaitUntilShown(const Target& target);
  void WaitUntilGone(const Target& target);
  void WaitForText(const Target& target, std::wstring_view text);
  bool WaitUntil(const std::function<bool()>& condition, Where where = Where::current());

  // ---- Running the program ----------------------------------------------------------------------

  void RunUntilIdle();
  // Moves the clock of the timers and animations forward. Hold a basalt::ManualClock to keep it
  // from moving by itself as well.
  void Advance(int milliseconds);
  // For a call that may not return at once, such as a modal run. What it captures must live on.
  void Start(std::function<void()> function);
  bool IsInModalLoop() const;

  // ---- Pictures ---------------------------------------------------------------------------------

  // The element's pixels on the screen, once they have stopped changing.
  xvisor::TexturePtr Capture(const Target& target);
  // Checks the shown windows for clipped text and for controls outside them. scripts/gallery runs
  // the suites whose name ends in "Gallery", and saves what they show here as <name>.*.png.
  void Shoot(std::string_view name, Where where = Where::current());

 private:
  // `obstacle` says what is still in the way, or nothing.
  bool Wait(const std::function<std::string()>& obstacle, const Where& where);
  bool PointAt(const Target& target, bool must_be_enabled);
  bool WaitForKeyboard(const Where& where);
  void PressButton(MouseButton button, bool continues_click);
  xvisor::TexturePtr CaptureWhenSteady(const RECT& rect);
  void Fail(const std::string& text, const Where& where);
  void EndModalLoops();

  bool failed_ = false;
};

}  // namespace test
