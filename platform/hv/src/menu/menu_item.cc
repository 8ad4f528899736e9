#include "menu/menu_item.h"

#include <utility>

#include "core/registry.h"
#include "menu/marks.h"
#include "menu/menu.h"

namespace hv {
namespace {

const KindRegistration kMenuItem = RegisterKind<MenuItem, IHVMenuItem>("menu-item");
const KindRegistration kMenuTitle = RegisterKind<MenuItem, IHVMenuItem>("menu-title");
const KindRegistration kMenuSeparator = RegisterKind<MenuItem, IHVMenuItem>("menu-separator");

constexpr int kMarkColumn = kMarkSize + 8;

}  // namespace

void MenuItem::SetText(std::wstring_view text) {
  if (label_.SetText(text)) InvalidateLayout();
}

void MenuItem::SetTextColor(Color color) {
  label_.color() = Stateful<Color>(color);
  Invalidate();
}

void MenuItem::SetChecked(bool checked) {
  SetState(kChecked, checked);
  OnMarkChanged();
}

void MenuItem::SetCheckImage(std::wstring_view path) {
  check_image_ = path.empty() ? nullptr : MakeImageDrawing(path, ImageMode::kCenter);
  Invalidate();
}

void MenuItem::SetIcon(std::wstring_view path) {
  icon_ = path.empty() ? nullptr : MakeImageDrawing(path, ImageMode::kCenter);
  OnMarkChanged();
}

void MenuItem::SetSubMenu(IHVMenu* menu) {
  if (IsDestroyed() || From(menu) == submenu_) return;
  const Held<> held(this);
  const Held<> replaced = std::exchange(submenu_, From(menu));
  InvalidateLayout();
  if (replaced) replaced->self()->FinalDestroy();
}

RECT MenuItem::GetTextRect() {
  EnsureLayout();
  RECT box = TextBox();
  box.right = std::min(box.right, box.left + label_.Measure().cx);
  return dpi::ToCaller(box);
}

void MenuItem::HandleMessage(Message& message) {
  Menu* const owner = menu();
  if (!owner) return;
  if (message.id == MessageId::kPointerMove) owner->OnPointerAt(*this);
  if (message.id == MessageId::kPointerLeave && From(message.sender) == this) {
    owner->OnPointerLeft(*this);
  }
}

bool MenuItem::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("icon")) {
    SetIcon(attribute.AsString());
  } else if (attribute.Is("checked")) {
    SetChecked(attribute.AsBool());
  } else if (attribute.Is("choosable")) {
    choosable_ = attribute.AsBool();
  } else if (attribute.Is("check-color")) {
    check_color_ = attribute.AsColor();
  } else if (attribute.Is("arrow-color")) {
    arrow_color_ = attribute.AsColor();
  } else {
    return label_.ApplyAttribute(attribute) || Element::ApplyAttribute(attribute);
  }
  return true;
}

void MenuItem::PerformClick(POINT /*screen_point*/) {
  if (Menu* owner = menu()) owner->Choose(*this);
}

void MenuItem::RaiseChosen(Menu& menu) {
  const Held<> held(this);
  const auto data = Util::Data::CreateZRData();
  data->SetString(L"name", GetName());
  data->SetInterface(L"frame", self());

  if (const auto action = action_) action();
  FireEvent(event::kMenuItemChosen, data);
  FireEvent(event::kClick, data);
  menu.FireEvent(event::kClick, data);
}

void MenuItem::SetIndented(bool indented) {
  if (std::exchange(indented_, indented) != indented) InvalidateLayout();
}

Menu* MenuItem::submenu() const {
  return submenu_ && !submenu_->IsDestroyed() ? dynamic_cast<Menu*>(submenu_.get()) : nullptr;
}

void MenuItem::OnDestroy() {
  action_ = nullptr;
  if (const Held<> submenu = std::exchange(submenu_, {})) submenu->self()->FinalDestroy();
}

SIZE MenuItem::MeasureContent(SIZE limit) {
  const int reserved = TextInsets().Width();
  if (label_.empty()) return {reserved, 0};
  const SIZE text = label_.Measure(limit.cx - reserved);
  return {text.cx + reserved, text.cy};
}

void MenuItem::PaintContent(xvisor::Canvas& canvas) {
  const RECT content = content_bounds();
  if (IsChecked() && check_image_) {
    check_image_->Draw(canvas, LeadingMarkBox(content), 0);
  } else if (IsChecked()) {
    DrawMark(canvas, Mark::kCheck, LeadingMarkBox(content), check_color_);
  } else if (icon_) {
    icon_->Draw(canvas, LeadingMarkBox(content), 0);
  }
  label_.Paint(canvas, TextBox(), states());
  if (submenu()) DrawMark(canvas, Mark::kChevronRight, TrailingMarkBox(content), arrow_color_);
}

Menu* MenuItem::menu() { return dynamic_cast<Menu*>(root()); }

void MenuItem::OnMarkChanged() {
  Invalidate();
  if (Menu* owner = menu()) owner->AlignTexts();
}

Insets MenuItem::TextInsets() const {
  return dpi::Scale(
      Insets{.left = indented_ ? kMarkColumn : 0, .right = submenu_ ? kMarkColumn : 0});
}

}  // namespace hv
