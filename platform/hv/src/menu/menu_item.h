#pragma once

#include <functional>

#include "core/element.h"
#include "hv/menu.h"
#include "widgets/label.h"

namespace hv {

class Menu;

// Its menu marks the item that the pointer or the keys have reached with kFocused.
class MenuItem : public Kind<IHVMenuItem> {
 public:
  // IHVMenuItem
  void SetText(std::wstring_view text) override;
  std::wstring GetText() override { return label_.text(); }
  void SetTextColor(Color color) override;
  void SetChecked(bool checked) override;
  bool IsChecked() override { return (states() & kChecked) != 0; }
  void SetCheckImage(std::wstring_view path) override;
  void SetIcon(std::wstring_view path) override;
  void SetSubMenu(IHVMenu* menu) override;
  RECT GetTextRect() override;

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  void PerformClick(POINT screen_point) override;
  std::wstring DisplayedText() override { return GetText(); }
  bool HasClippedText() override { return label_.IsClippedIn(TextBox()); }

  // For HV's own menus, in place of a listener.
  void SetAction(std::function<void()> action) { action_ = std::move(action); }
  void RaiseChosen(Menu& menu);

  bool IsChoosable() { return choosable_ && !IsHidden() && IsEnabledInTree(); }
  bool HasMark() { return icon_ || IsChecked(); }
  // Leaves room for a mark before the text.
  void SetIndented(bool indented);
  // Null when there is none, or it has been destroyed.
  Menu* submenu() const;

 protected:
  void OnDestroy() override;
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  Menu* menu();
  void OnMarkChanged();
  // What the mark and the arrow take from the text.
  Insets TextInsets() const;
  RECT TextBox() const { return Deflate(content_bounds(), TextInsets()); }

  Label label_;
  ATL::CComPtr<IHVDrawing> icon_;
  ATL::CComPtr<IHVDrawing> check_image_;
  Color check_color_ = 0;
  Color arrow_color_ = 0;
  bool choosable_ = true;
  bool indented_ = false;
  Held<> submenu_;
  std::function<void()> action_;
};

}  // namespace hv
