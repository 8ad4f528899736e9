/*
 * Declares the combo box, which paints its own label rather than holding a child element for the
 * text. Items, selection and the open list share one numbering from zero.
 */
#pragma once

#include <string>
#include <vector>

#include "hv/combo_box.h"
#include "menu/menu.h"
#include "widgets/label.h"

namespace hv {

class ComboBox : public Kind<IHVComboBox> {
 public:
  // IHVComboBox
  void AddItem(std::wstring_view text) override;
  void ClearItems() override;
  int GetItemCount() override { return static_cast<int>(items_.size()); }
  std::wstring GetItemText(int index) override;
  void SetCurSel(int index) override;
  int GetCurSel() override { return selection_; }
  void SetTextColor(Color color) override;

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return true; }
  bool IsPushButton() const override { return false; }
  std::wstring DisplayedText() override { return label_.text(); }
  bool HasClippedText() override { return label_.IsClippedIn(TextBox()); }

 protected:
  // Gives up the list, after which IsDroppedDown is false.
  void OnDestroy() override { list_ = {}; }
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  bool HasIndex(int index) const { return index >= 0 && index < std::ssize(items_); }
  // The handle may remain after the menu has closed, so both are tested.
  bool IsDroppedDown() const { return list_ && list_->IsOpen(); }
  RECT TextBox() const;

  void DropDown();
  void AddRow(int index);
  bool OnKeyDown(UINT key);
  void SelectByUser(int index);

  std::vector<std::wstring> items_;
  // Either kNoSelection or a valid index into `items_`; SetCurSel keeps it so.
  int selection_ = kNoSelection;
  Label label_;
  Color arrow_color_ = 0;
  std::wstring list_style_;
  // Replaced by a new menu at each DropDown.
  Held<Menu> list_;
};

}  // namespace hv
