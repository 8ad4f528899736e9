#pragma once

#include <functional>

#include "core/element.h"

namespace hv {

// One button of a <system-buttons> bar. Its glyph is drawn on whole pixels, so that it is crisp at
// any scale.
class SystemButton : public Element {
 public:
  enum class Glyph { kMinimize, kMaximize, kRestore, kClose };

  // Both are dropped when the button is destroyed.
  void Bind(std::function<Glyph()> glyph, std::function<void(Glyph)> action);
  bool Minimizes() const { return glyph_ && glyph_() == Glyph::kMinimize; }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  // Tab stops here; a click, which may minimise or restore the window, leaves the focus.
  bool FocusedByPointer() const override { return false; }
  void PerformClick(POINT screen_point) override;

 protected:
  void OnDestroy() override { Bind(nullptr, nullptr); }
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  std::function<Glyph()> glyph_;
  std::function<void(Glyph)> action_;
  Stateful<Color> color_;
};

}  // namespace hv
