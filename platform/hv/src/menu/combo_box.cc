/*
 * Shows the selected item's text beside an arrow and drops down a menu with one row per item.
 * Calls from the program change the selection through SetCurSel silently; keys and row clicks go
 * through SelectByUser, which adds the event. While the menu is open, its rows are kept in step
 * with the items, in the same order.
 */
#include "menu/combo_box.h"

#include "core/registry.h"
#include "menu/marks.h"

namespace hv {
namespace {

const KindRegistration kComboBox = RegisterKind<ComboBox, IHVComboBox>("combo-box");

constexpr int kArrowColumn = kMarkSize + 4;

}  // namespace

void ComboBox::AddItem(std::wstring_view text) {
  items_.emplace_back(text);
  if (IsDroppedDown()) AddRow(GetItemCount() - 1);
}

void ComboBox::ClearItems() {
  // Emptied first, so that SetCurSel finds no valid index and clears the label. The rows still
  // exist then and lose their check marks before they are removed.
  items_.clear();
  SetCurSel(kNoSelection);
  if (IsDroppedDown()) list_->RemoveAllItems();
}

std::wstring ComboBox::GetItemText(int index) { return HasIndex(index) ? items_[index] : L""; }

void ComboBox::SetCurSel(int index) {
  // An index out of range means no selection, for which GetItemText gives the empty text.
  selection_ = HasIndex(index) ? index : kNoSelection;
  if (label_.SetText(GetItemText(selection_))) InvalidateLayout();
  if (!IsDroppedDown()) return;
  int row = 0;
  for (const auto& item : list_->Items()) item->SetChecked(row++ == selection_);
}

void ComboBox::SetTextColor(Color color) {
  label_.color().Set(kNormal, color);
  Invalidate();
}

void ComboBox::HandleMessage(Message& message) {
  if (message.id == MessageId::kLeftDown) {
    DropDown();
  } else if (message.id == MessageId::kKeyDown) {
    message.handled = OnKeyDown(message.key);
  } else if (message.id == MessageId::kSysKeyDown && message.key == VK_DOWN) {
    message.handled = true;
    DropDown();
  }
}

bool ComboBox::OnKeyDown(UINT key) {
  switch (key) {
    case VK_UP:
      // Stepping past either end does nothing, since SelectByUser ignores an invalid index; the
      // key still counts as handled.
      SelectByUser(selection_ - 1);
      return true;
    case VK_DOWN:
      SelectByUser(selection_ + 1);
      return true;
    case VK_HOME:
      SelectByUser(0);
      return true;
    case VK_END:
      SelectByUser(GetItemCount() - 1);
      return true;
    case VK_F4:
    case VK_SPACE:
    case VK_RETURN:
      DropDown();
      return true;
    default:
      return false;
  }
}

bool ComboBox::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("arrow-color")) {
    arrow_color_ = attribute.AsColor();
  } else if (attribute.Is("list-style")) {
    // Read by DropDown, so a list that is already open keeps its style.
    list_style_ = attribute.AsString();
  } else {
    return label_.ApplyAttribute(attribute) || Element::ApplyAttribute(attribute);
  }
  return true;
}

SIZE ComboBox::MeasureContent(SIZE limit) {
  const int arrow = dpi::Scale(kArrowColumn);
  // The label is measured in what the arrow leaves: with a limit of 200 and an arrow of 20, it
  // gets 180.
  const SIZE text = label_.Measure(limit.cx - arrow);
  return {text.cx + arrow, text.cy};
}

void ComboBox::PaintContent(xvisor::Canvas& canvas) {
  label_.Paint(canvas, TextBox(), states());
  DrawMark(canvas, Mark::kChevronDown, TrailingMarkBox(content_bounds()), arrow_color_);
}

RECT ComboBox::TextBox() const {
  return Deflate(content_bounds(), {.right = dpi::Scale(kArrowColumn)});
}

void ComboBox::DropDown() {
  if (IsDroppedDown() || items_.empty()) return;
  // Both handles outlast the calls below, even if OnDestroy empties `list_` meanwhile.
  const Held<> held(this);
  const Held<Menu> list = list_ = Menu::MakeTransient(this);
  if (!list) return;

  list->SetStyle(list_style_);
  list->StopAtEnds();
  Extent& width = list->EditLayoutParams().x;
  // At least as wide as the combo box; a smaller maximum is raised to match.
  width.min = Width(bounds()) + list->band().Width();
  width.max = std::max(width.max, width.min);
  for (int index = 0; index < GetItemCount(); ++index) AddRow(index);

  list->PopupAt(self(), {}, MenuPlacement::kBelow);
  const auto rows = list->Items();
  if (selection_ >= 0 && selection_ < std::ssize(rows)) list->MoveTo(rows[selection_]);
}

void ComboBox::AddRow(int index) {
  MenuItem* row = list_->AddItem({}, items_[index]);
  row->SetChecked(index == selection_);
  // The index stays right because items are only appended or cleared together with their rows.
  row->SetAction([this, index] { SelectByUser(index); });
}

void ComboBox::SelectByUser(int index) {
  if (!HasIndex(index) || index == selection_) return;
  // Set before the event, so that handlers read the new selection.
  SetCurSel(index);
  FireEvent(event::kComboSelectionChanged);
}

}  // namespace hv
