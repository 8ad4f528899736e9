#pragma once

#include "hv/button.h"
#include "widgets/static.h"

namespace hv {

class Button : public Kind<IHVButton, Static> {
 public:
  // IHVButton
  void SetStateTextColor(PointerState state, Color color) override;
  void SetStateImage(PointerState state, IHVDrawing* image) override;
  void SetStateImage(PointerState state, std::wstring_view path) override;
  void SetStateBackground(PointerState state, IHVDrawing* background) override;
  void SetStateBackground(PointerState state, std::wstring_view path) override;
  void SetIcon(IHVDrawing* icon) override;
  void SetIcon(std::wstring_view path) override;
  IHVDrawing* GetIcon() override { return icon_.Get(states()); }
  void SetTextOffset(int offset) override;
  void SetToggled(bool toggled) override;
  bool IsToggled() override { return toggled_; }
  void SetToggledToolTip(std::wstring_view text) override;

  // Element
  std::wstring GetToolTip() override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  void PerformClick(POINT screen_point) override;
  bool IsFocusable() const override { return takes_focus_; }
  bool IsPushButton() const override { return !toggles_on_click_; }

  // Clicks it in its middle.
  void ClickByKeyboard() { PerformClick(CenterOf(GetScreenRect())); }

 protected:
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;
  RECT TextBox() override { return PlaceContent().text; }

  // What a click does before event::kClick is raised.
  virtual void Activate();
  virtual SIZE IconSize();
  virtual void PaintIcon(xvisor::Canvas& canvas, const RECT& rect);

  bool toggles_on_click() const { return toggles_on_click_; }

 private:
  enum class IconSide { kLeft, kTop, kRight };

  struct Content {
    RECT icon;
    RECT text;
  };

  int SpacingAfter(SIZE icon) const { return icon.cx > 0 && !label().empty() ? spacing_ : 0; }
  SIZE TextSize(int max_width);
  Content PlaceContent();
  Content PlaceSideBySide(const RECT& area, SIZE icon);
  Content PlaceStacked(const RECT& area, SIZE icon);

  Stateful<ATL::CComPtr<IHVDrawing>> icon_;
  Stateful<Color> icon_color_;
  std::optional<SIZE> icon_size_;
  IconSide icon_side_ = IconSide::kLeft;
  int spacing_ = 0;
  int text_offset_ = 0;
  std::wstring toggled_tool_tip_;
  bool takes_focus_ = true;
  bool toggles_on_click_ = false;
  bool toggled_ = false;
};

}  // namespace hv
