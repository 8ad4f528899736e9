#include "ui/whiteboard/whiteboard_toolbar_base_view.h"

#include <array>
#include <string>

#include "contract/toolbar_menus.h"
#include "hv/button.h"
#include "hv/window.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

namespace {

namespace tb = contract::whiteboard::toolbar;
using Item = tb::Item;

constexpr wchar_t kIconFolder[] = L"platformres:app\\WhiteboardWnd\\";
constexpr hv::Color kSelectedText = 0xFF006FFF;
constexpr hv::Color kText = 0xFF323650;
constexpr hv::Color kDisabledText = 0xFFC8CACC;

constexpr std::array kButtons = {
    WhiteboardToolButton{Item::kChoice, L"choiceButton", L"icon_whiteboard_toolbar_choice.png",
                         L"icon_whiteboard_toolbar_choice_hover.png"},
    WhiteboardToolButton{Item::kLaser, L"laserButton", L"icon_whiteboard_toolbar_laser_pen.png",
                         L"icon_whiteboard_toolbar_laser_pen_hover.png"},
    WhiteboardToolButton{Item::kBrush, L"brushButton", L"icon_whiteboard_pen_normal.png",
                         L"icon_whiteboard_pen_selected.png"},
    WhiteboardToolButton{Item::kHighlighter, L"fluorescentButton",
                         L"icon_whiteboard_hightlighter_normal.png",
                         L"icon_whiteboard_hightlighter_selected.png"},
    WhiteboardToolButton{Item::kText, L"textButton", L"icon_whiteboard_text_normal.png",
                         L"icon_whiteboard_text_selected.png"},
    WhiteboardToolButton{Item::kShape, L"graphicalButton", L"icon_whiteboard_graphical_normal.png",
                         L"icon_whiteboard_graphical_selected.png"},
    WhiteboardToolButton{Item::kEraser, L"eraserButton", L"icon_whiteboard_eraser_normal.png",
                         L"icon_whiteboard_eraser_selected.png"},
    WhiteboardToolButton{Item::kUndo, L"undoButton", L"", L""},
    WhiteboardToolButton{Item::kRedo, L"redoButton", L"", L""},
    WhiteboardToolButton{Item::kSave, L"saveButton", L"", L""},
    WhiteboardToolButton{Item::kClear, L"clearButton", L"icon_whiteboard_empty_normal.png",
                         L"icon_whiteboard_empty_selected.png"},
    WhiteboardToolButton{Item::kMouse, L"mouseButton", L"icon_whiteboard_toolbar_mouse.png",
                         L"icon_whiteboard_toolbar_mouse_hover.png"},
    WhiteboardToolButton{Item::kClose, L"closeButton", L"", L""},
    WhiteboardToolButton{Item::kCooperation, L"cooperationButton",
                         L"icon_whiteboard_cooperate_setting.png",
                         L"icon_whiteboard_cooperate_setting_selected.png"},
};

// The mouse and close buttons are the subclasses' to bind.
constexpr Item kBoundHere[] = {Item::kChoice, Item::kBrush, Item::kLaser,  Item::kHighlighter,
                               Item::kText,   Item::kShape, Item::kEraser, Item::kUndo,
                               Item::kRedo,   Item::kClear, Item::kSave,   Item::kCooperation};

std::wstring IconPath(const wchar_t* file) { return std::wstring(kIconFolder) + file; }

void SetTextColors(IHVButton* button, hv::Color normal, hv::Color hover, hv::Color pressed) {
  button->SetStateTextColor(hv::PointerState::kNormal, normal);
  button->SetStateTextColor(hv::PointerState::kHover, hover);
  button->SetStateTextColor(hv::PointerState::kPressed, pressed);
}

}  // namespace

const WhiteboardToolButton* FindWhiteboardToolButton(int id) {
  for (const WhiteboardToolButton& button : kButtons) {
    if (static_cast<int>(button.item) == id) return &button;
  }
  return nullptr;
}

WhiteboardToolbarBaseView::~WhiteboardToolbarBaseView() {
  if (clear_menu_) clear_menu_->Dispose();
}

void WhiteboardToolbarBaseView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUndoEnabled, &WhiteboardToolbarBaseView::OnUndoEnabled);
  Subscribe(model, Property::kRedoEnabled, &WhiteboardToolbarBaseView::OnRedoEnabled);
  Subscribe(model, Property::kToolbarHidden, &WhiteboardToolbarBaseView::OnToolbarHidden);
  Subscribe(model, Property::kSelection, &WhiteboardToolbarBaseView::OnSelectionChanged);
  Subscribe(model, Property::kItems, [this](const Variant& items) { SetupToolbarItems(items); });
  Subscribe(model, Property::kClearMenu, &WhiteboardToolbarBaseView::OnClearMenu);
}

hv::Ref<IHVFrame> WhiteboardToolbarBaseView::BuildToolbar(IHVFrame* host) {
  toolbar_ =
      CreateHVFrameByXtml(L"platformxtml:WhiteboardToolbarView.xml|whiteboardToolbarFrame", host);
  stack_panel_ = FindChild<IHVFrame>(toolbar_, L"whiteboardToolbarStackPanel");
  return toolbar_;
}

void WhiteboardToolbarBaseView::OnActivate() {
  BindClicks();
  messages_.AddListener(root_frame(), &WhiteboardToolbarBaseView::OnToolbarMessage);
}

void WhiteboardToolbarBaseView::BindClicks() {
  for (const Item item : kBoundHere) {
    const WhiteboardToolButton* button = FindWhiteboardToolButton(static_cast<int>(item));
    OnClick(FindChild<IHVButton>(toolbar_, button->name), [this, item] { SendItemClick(item); });
  }
}

void WhiteboardToolbarBaseView::OnDeactivate() {
  ResetShiftState();
  if (Model* model = view_model()) model->Stop();
}

void WhiteboardToolbarBaseView::SendItemClick(Item item) {
  if (item == Item::kUndo && !undo_enabled_) return;
  if (item == Item::kRedo && !redo_enabled_) return;
  SendAction(Action::kItem, Variant::Object({{tb::kId, static_cast<int>(item)}}));
  if (item == Item::kSave && kind_ == Kind::kAnnotation) SendItemClick(Item::kMouse);
}

void WhiteboardToolbarBaseView::ActivateToolbarWindow() {
  const HWND window = root_frame() ? root_frame()->GetHwnd() : nullptr;
  if (window && window != GetFocus()) SetForegroundWindow(window);
}

void WhiteboardToolbarBaseView::FitWindowToToolbar(IHVWin* window) {
  if (window) window->UpdateLayout();
}

void WhiteboardToolbarBaseView::SendShiftState(bool down) {
  SendAction(Action::kShiftState, Variant::Object({{tb::kShiftDown, down}}));
}

void WhiteboardToolbarBaseView::OnToolbarMessage(hv::Message& message) {
  if (message.key != VK_SHIFT) return;
  const bool key_down =
      message.id == hv::MessageId::kKeyDown || message.id == hv::MessageId::kSysKeyDown;
  SendShiftState(key_down && GetKeyState(VK_SHIFT) < 0);
}

// A later, shorter list hides nothing; only the close button follows every list.
void WhiteboardToolbarBaseView::SetupToolbarItems(const Variant& items) {
  if (!toolbar_) return;
  bool close_listed = false;
  for (const Variant& item : items.AsArray()) {
    const int id = item.GetInt32(tb::kId);
    if (id == static_cast<int>(Item::kClose)) {
      close_listed = true;
      continue;
    }
    const WhiteboardToolButton* button = FindWhiteboardToolButton(id);
    if (!button) continue;
    const auto element = FindChild<IHVButton>(toolbar_, button->name);
    if (!element) continue;
    element->SetText(item.GetWStr(tb::kTitle));
    element->SetHidden(false);
  }
  hv::helper::SetChildHidden(toolbar_, L"closeButton", !close_listed);
  toolbar_->UpdateLayout();
}

void WhiteboardToolbarBaseView::OnSelectionChanged(const Variant& selection) {
  SetItemSelected(selection.GetInt32(tb::kSelectedItemId), true);
  SetItemSelected(selection.GetInt32(tb::kUnselectedItemId), false);
}

void WhiteboardToolbarBaseView::SetItemSelected(int id, bool selected) {
  if (id <= 0 || !toolbar_) return;
  const WhiteboardToolButton* button = FindWhiteboardToolButton(id);
  if (!button || !*button->icon) return;
  const auto element = FindChild<IHVButton>(toolbar_, button->name);
  if (!element) return;
  element->SetIcon(IconPath(selected ? button->selected_icon : button->icon));
  const hv::Color color = selected ? kSelectedText : kText;
  SetTextColors(element, color, color, kSelectedText);
  element->SetToggled(selected);
}

void WhiteboardToolbarBaseView::OnUndoEnabled(const Variant& enabled) {
  undo_enabled_ = enabled.AsBool();
  StyleHistoryButton(Item::kUndo, undo_enabled_);
}

void WhiteboardToolbarBaseView::OnRedoEnabled(const Variant& enabled) {
  redo_enabled_ = enabled.AsBool();
  StyleHistoryButton(Item::kRedo, redo_enabled_);
}

// Spent, a button greys out, and its clicks are dropped.
void WhiteboardToolbarBaseView::StyleHistoryButton(Item item, bool enabled) {
  if (!toolbar_) return;
  const bool undo = item == Item::kUndo;
  const auto button = FindChild<IHVButton>(toolbar_, undo ? L"undoButton" : L"redoButton");
  if (!button) return;
  const std::wstring stem = undo ? L"icon_whiteboard_undo_" : L"icon_whiteboard_redo_";
  if (enabled) {
    button->SetIcon(IconPath((stem + L"normal.png").c_str()));
    SetTextColors(button, kText, kText, kSelectedText);
  } else {
    button->SetIcon(IconPath((stem + L"disable.png").c_str()));
    SetTextColors(button, kDisabledText, kDisabledText, kDisabledText);
  }
}

void WhiteboardToolbarBaseView::OnToolbarHidden(const Variant& hidden) {
  if (stack_panel_) stack_panel_->SetHidden(hidden.GetBool(tb::kToolbarHidden));
}

void WhiteboardToolbarBaseView::OnClearMenu(const Variant& menu) {
  if (!menu.GetBool(tb::kShow) || !menu.Has(tb::kClearTypeList) || !toolbar_) return;
  if (const auto previous = std::exchange(clear_menu_, nullptr)) previous->Dispose();
  using Kind = contract::toolbar_item_menu::Kind;
  clear_menu_ = MakeView<ToolbarItemMenuView>(nullptr, Kind::kBoardClear);
  clear_menu_->Build(weak_from_this(), toolbar_, contract::toolbar_menu::MenuType::kBottom);
  clear_menu_->CreateItemFrame(menu[tb::kClearTypeList]);
  clear_menu_->NotifyParent();
}

bool WhiteboardToolbarBaseView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument,
                                            Variant*) {
  const auto from_menu = event.As<ToolbarEvent>();
  if (!from_menu) return false;
  if (*from_menu == ToolbarEvent::kBoardClearChosen) {
    SendAction(Action::kClear,
               Variant::Object(
                   {{tb::kClearType, argument.GetInt32(contract::toolbar_menu::kSelectedId)}}));
  } else if (*from_menu == ToolbarEvent::kBoardClearClosed) {
    SendItemClick(Item::kClear);
  } else if (*from_menu == ToolbarEvent::kItemMenuClosed && clear_menu_) {
    const auto closing = std::exchange(clear_menu_, nullptr);
    closing->Dispose();
  }
  return true;
}
