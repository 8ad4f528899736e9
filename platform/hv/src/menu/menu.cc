#include "menu/menu.h"

#include <algorithm>
#include <utility>

#include "core/registry.h"
#include "menu/menu_placement.h"
#include "window/focus_manager.h"
#include "window/message_loop.h"
#include "window/screen.h"

namespace hv {
namespace {

const KindRegistration kMenu = RegisterKind<Menu, IHVMenu>("menu");

// Long enough to cross other items on the way to an open submenu.
constexpr int kSubmenuDelayMs = 250;

POINT PointerPosition() {
  POINT pointer = {};
  GetCursorPos(&pointer);
  return pointer;
}

bool IsThisThreadInFront() {
  const HWND front = GetForegroundWindow();
  return IsWindowVisible(front) && GetWindowThreadProcessId(front, nullptr) == GetCurrentThreadId();
}

IHVMenuItem* OuterOf(MenuItem* item) { return ATL::QueryAs<IHVMenuItem>(item->self()); }

}  // namespace

Menu::Menu() : scroll_view_(MakePart<ScrollView>("scroll")) {
  scroll_view_->SetFillParent();
  AddPart(scroll_view_);
}

Held<Menu> Menu::MakeTransient(Element* owner) {
  const Held<Menu> menu = MakePart<Menu>("menu");
  menu->transient_ = true;
  return SUCCEEDED(menu->Create(owner->self(), nullptr)) ? menu : Held<Menu>();
}

// ---- Items --------------------------------------------------------------------------------------

void Menu::AppendItem(IHVMenuItem* item) {
  if (item && !Contains(From(item))) AddFrame(item, nullptr);
}

MenuItem* Menu::AddItem(std::wstring_view name, std::wstring_view text) {
  MenuItem* item = Append("menu-item", item_style_);
  if (!item) return nullptr;
  item->SetName(name);
  item->SetText(text);
  return item;
}

MenuItem* Menu::Append(std::string_view tag, const std::wstring& style) {
  if (IsDestroyed()) return nullptr;
  const Held<MenuItem> item = MakePart<MenuItem>(tag);
  if (!style.empty()) item->SetStyle(style);
  return SUCCEEDED(item->Create(self(), nullptr)) ? item.get() : nullptr;
}

IHVMenuItem* Menu::GetItemAt(int index) {
  const auto items = Items();
  return index >= 0 && index < std::ssize(items) ? OuterOf(items[index]) : nullptr;
}

IHVMenuItem* Menu::FindItem(std::wstring_view name) {
  for (const auto& item : Items()) {
    if (item->GetName() == name) return OuterOf(item);
  }
  return nullptr;
}

void Menu::RemoveItem(std::wstring_view name) {
  const Held<> held(this);
  if (IHVMenuItem* item = FindItem(name)) item->FinalDestroy();
  AlignTexts();
}

void Menu::RemoveAllItems() {
  for (const auto& item : Items()) item->self()->FinalDestroy();
}

std::vector<Held<MenuItem>> Menu::Items() const {
  std::vector<Held<MenuItem>> items;
  for (Element* child : list()->children()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) items.emplace_back(item);
  }
  return items;
}

void Menu::AlignTexts() {
  const auto items = Items();
  const bool marks = std::ranges::any_of(items, [](MenuItem* item) { return item->HasMark(); });
  for (const auto& item : items) item->SetIndented(marks);
}

HRESULT Menu::AddFrame(IHVFrame* child, IZRData* layout) {
  const Held<> held(this);
  const HRESULT result = PopupWindow::AddFrame(child, layout);
  AlignTexts();
  return result;
}

bool Menu::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("item-style")) {
    item_style_ = attribute.AsString();
  } else if (attribute.Is("separator-style")) {
    separator_style_ = attribute.AsString();
  } else {
    return PopupWindow::ApplyAttribute(attribute);
  }
  return true;
}

// ---- Opening and closing ------------------------------------------------------------------------

void Menu::PopupAt(IHVFrame* anchor, const RECT& screen_rect, MenuPlacement placement) {
  const RECT anchor_rect = anchor ? anchor->GetScreenRect() : RECT{};
  RECT target = screen_rect == RECT{} ? anchor_rect : screen_rect;
  if (target == RECT{}) target = MakeRect(PointerPosition(), {});
  const int gap = dpi::Scale(kMenuAnchorGap);
  Open({.target = Inflate(target, {.top = gap, .bottom = gap}),
        .placement = placement,
        .toggle = anchor_rect,
        .owner = anchor ? anchor->GetHwnd() : nullptr});
}

void Menu::PopupAtPoint(POINT screen_point) { Open({.target = MakeRect(screen_point, {})}); }

void Menu::Open(Opening opening) {
  const Held<> held(this);
  if (!opening.parent) {
    for (const auto& window : Window::All()) {
      auto* other = dynamic_cast<Menu*>(window.get());
      if (other && other != this && !other->IsHidden()) other->Close();
    }
  }
  if (IsDestroyed() || !hwnd()) return;

  if (!IsOpen()) resting_owner_ = native().owner();
  if (!opening.owner) opening.owner = resting_owner_ ? resting_owner_ : GetActiveWindow();
  if (opening.owner != hwnd()) native().SetOwner(opening.owner);
  // With another program in front, as at the tray, only losing the activation tells of a press
  // elsewhere.
  const bool activate = !opening.parent && !IsThisThreadInFront();
  Window* const active = opening.parent || activate ? nullptr : FromHandle(GetActiveWindow());
  opening_ = std::move(opening);
  concealed_ = false;
  Highlight(nullptr);
  Place();

  SetNoActivate(!activate);
  Show(activate ? SW_SHOW : SW_SHOWNA);
  if (activate) BringToTop();
  if (active && active != this && IsOpen()) owner_watch_.emplace(active, [this] { Close(); });
  // Opened by a key, it shows the keyboard where it is, on its first entry. A submenu is
  // entered by a key of its own.
  if (IsOpen() && !opening_->parent && KeyHandlingScope::active()) Step(1);
}

void Menu::Place() {
  if (!IsOpen()) return;
  const RECT target = opening_->target;
  const MenuPlacement placement = opening_->placement;
  const RECT work_area = WorkAreaOf(MonitorFromPoint(CenterOf(target), MONITOR_DEFAULTTONEAREST));
  const int tallest = Height(work_area) - (ContentInsets().Height() - band().Height());
  if (scroll_view_->layout_params().y.max != tallest) {
    scroll_view_->EditLayoutParams().y.max = tallest;
  }

  CDPIScaleIgnoreHelper device_pixels;
  const SIZE body = SizeOf(Deflate(GetRect(), band()));
  RECT area = work_area;
  if (RECT window{};
      (placement == MenuPlacement::kAboveCentered || placement == MenuPlacement::kBelowCentered) &&
      opening_->owner && GetWindowRect(GetAncestor(opening_->owner, GA_ROOT), &window)) {
    area = CenteredMenuArea(body, work_area, window);
  }
  SetPosition(PlaceMenu(body, target, placement, area) - POINT{band().left, band().top});
}

void Menu::Conceal() {
  const Held<> held(this);
  concealed_ = true;
  submenu_timer_.Stop();
  owner_watch_.reset();
  if (Menu* submenu = expanded_ ? expanded_->submenu() : nullptr) submenu->Conceal();
  SetHidden(true);
}

void Menu::Close(int /*code*/) {
  if (!IsOpen()) return;
  const Held<> held(this);
  const Held<Menu> parent = std::exchange(opening_, std::nullopt)->parent;
  if (parent && parent->expanded_ && parent->expanded_->submenu() == this) parent->expanded_ = {};
  Conceal();
  Highlight(nullptr);
  FollowHighlight();
  if (hwnd()) native().SetOwner(resting_owner_);

  FireEvent(event::kMenuClosed);
  FireEvent(event::kMenuHidden);
  if (transient_) FinalDestroy();
}

void Menu::WaitUntilClosed() {
  const Held<> held(this);
  RunLoopUntil([this] { return !IsOpen(); });
}

Menu* Menu::FirstOfChain() {
  return IsOpen() && opening_->parent ? opening_->parent->FirstOfChain() : this;
}

bool Menu::OnPressOutside(POINT screen_point) {
  if (!IsOpen() || opening_->parent) return false;
  const bool on_toggle = hv::Contains(opening_->toggle, screen_point);
  Close();
  return on_toggle;
}

void Menu::OnAbandoned() {
  if (!concealed_) FirstOfChain()->Close();
}

void Menu::OnDestroy() {
  opening_.reset();
  submenu_timer_.Stop();
  owner_watch_.reset();
  highlighted_ = expanded_ = {};
  PopupWindow::OnDestroy();
}

// ---- Input --------------------------------------------------------------------------------------

void Menu::HandleMessage(Message& message) {
  PopupWindow::HandleMessage(message);
  if (!IsOpen() || concealed_) return;

  if (IsKeyMessage(message.id)) {
    message.handled = true;
    if (message.id == MessageId::kKeyDown) OnKeyDown(message.key);
    if (message.id == MessageId::kSysKeyDown) FirstOfChain()->Close();
  } else if (message.id == MessageId::kPointerMove && opening_->parent) {
    opening_->parent->Highlight(opening_->parent->expanded_);
  } else if (From(message.sender) == this) {
    if (message.id == MessageId::kSizeChanged) Place();
    if (message.id == MessageId::kHiddenChanged && !message.shown) Close();
  }
}

void Menu::OnKeyDown(UINT key) {
  switch (key) {
    case VK_HOME:
    case VK_END:
      Highlight(nullptr);
      return Step(key == VK_HOME ? 1 : -1);
    case VK_DOWN:
      return Step(1);
    case VK_UP:
      return Step(-1);
    case VK_RIGHT:
      return EnterSubmenu();
    case VK_LEFT:
      if (opening_->parent) Close();
      return;
    case VK_ESCAPE:
      return Close();
    case VK_TAB:
      return FirstOfChain()->Close();
    case VK_RETURN:
    case VK_SPACE:
      if (!highlighted_) return;
      return highlighted_->submenu() ? EnterSubmenu() : Choose(*highlighted_);
  }
}

void Menu::Step(int direction) {
  auto items = Items();
  std::erase_if(items, [](MenuItem* item) { return !item->IsChoosable(); });
  if (items.empty()) return;
  if (direction < 0) std::ranges::reverse(items);
  auto next = std::ranges::find(items, highlighted_.get(), &Held<MenuItem>::get);
  if (next == items.end()) {
    next = items.begin();
  } else if (++next == items.end()) {
    next = stops_at_ends_ ? std::prev(next) : items.begin();
  }
  MoveTo(*next);
}

void Menu::MoveTo(MenuItem* item) {
  const Held<> held(this);
  Highlight(item);
  scroll_view_->ScrollIntoView(*Held<>(item));
}

void Menu::OnPointerAt(MenuItem& item) {
  MenuItem* const target = item.IsChoosable() ? &item : nullptr;
  if (!IsOpen() || concealed_ || target == highlighted_) return;
  Highlight(target);
  submenu_timer_.StartOnce(kSubmenuDelayMs, [this] { FollowHighlight(); });
}

void Menu::OnPointerLeft(MenuItem& item) {
  if (highlighted_ == &item) Highlight(expanded_);
}

void Menu::Highlight(MenuItem* item) {
  submenu_timer_.Stop();
  if (highlighted_) highlighted_->SetState(kFocused, false);
  highlighted_ = item;
  if (highlighted_) highlighted_->SetState(kFocused, true);
}

void Menu::FollowHighlight() {
  if (expanded_.get() == highlighted_.get()) return;
  const Held<> held(this);
  const Held<MenuItem> collapsed = std::exchange(expanded_, {});
  if (Menu* submenu = collapsed ? collapsed->submenu() : nullptr) submenu->Close();

  Menu* const submenu = highlighted_ ? highlighted_->submenu() : nullptr;
  if (!submenu || submenu->IsOpen() || !IsOpen()) return;
  expanded_ = highlighted_;
  // Its first item lies level with this one.
  const int padding = submenu->ContentInsets().top - submenu->band().top;
  submenu->Open({.target = Offset(expanded_->GetScreenRect(), {0, -padding}),
                 .placement = MenuPlacement::kBeside,
                 .owner = hwnd(),
                 .parent = this});
}

void Menu::EnterSubmenu() {
  const Held<> held(this);
  FollowHighlight();
  if (Menu* submenu = expanded_ ? expanded_->submenu() : nullptr) submenu->Step(1);
}

void Menu::Choose(MenuItem& item) {
  if (!IsOpen() || concealed_ || !item.IsChoosable()) return;
  const Held<> held(this);
  const Held<> held_item(&item);
  if (item.submenu()) {
    Highlight(&item);
    FollowHighlight();
    return item.RaiseChosen(*this);
  }

  // A listener may run a dialog, which must not find the menu on top and holding the keyboard.
  const Held<Menu> first = FirstOfChain();
  first->Conceal();
  item.RaiseChosen(*this);
  if (first->concealed_) first->Close();
}

}  // namespace hv

void Util::HV::CloseAllPopupMenu() {
  for (const auto& window : hv::Window::All()) {
    if (auto* menu = dynamic_cast<hv::Menu*>(window.get())) menu->Close();
  }
}
