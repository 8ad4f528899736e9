/*
 * Carries user input from a whiteboard toolbar to its model as actions, and the model's property
 * changes back to the buttons and pop-ups. BuildToolbar must have set `toolbar_` before the
 * property handlers can touch a button; until then they leave the buttons alone. The clear menu,
 * the brush pop-up and the save dialog each have one member, which is emptied before the old
 * pop-up is disposed of. Saving goes out through the dialog and back into SaveImage, where `kind_`
 * decides who makes the picture. The rest moves the keyboard focus along the tools and back to the
 * window it came from.
 */
#include "ui/whiteboard/whiteboard_toolbar_base_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/toolbar_menus.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/window.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"
#include "ui/whiteboard/screen_image.h"
#include "ui/whiteboard/whiteboard_brush_state_tips.h"
#include "ui/whiteboard/whiteboard_save_img_dialog.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace tb = contract::whiteboard::toolbar;
using Item = tb::Item;

constexpr wchar_t kIconFolder[] = L"platformres:app\\WhiteboardWnd\\";
// The labels are black, blue where a tool is chosen or a button pressed, and grey when disabled.
constexpr hv::Color kText = 0xFF000000;
constexpr hv::Color kSelectedText = 0xFF006FFF;
constexpr hv::Color kDisabledText = 0xFFC8CACC;

// Ties each item to its button's name in the layout and to its two pictures, plain and selected.
// Empty pictures mean that SetItemSelected leaves the button alone; undo and redo get theirs from
// StyleHistoryButton.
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

// Sets the label's colour for the three pointer states. A spent undo or redo button gets the same
// grey for all three, so that hovering or pressing does not light it up.
void SetTextColors(IHVButton* button, hv::Color normal, hv::Color hover, hv::Color pressed) {
  button->SetStateTextColor(hv::PointerState::kNormal, normal);
  button->SetStateTextColor(hv::PointerState::kHover, hover);
  button->SetStateTextColor(hv::PointerState::kPressed, pressed);
}

}  // namespace

// The pointer leads into the constant table, so it stays valid and the caller owns nothing. An
// item without a row gives null.
const WhiteboardToolButton* FindWhiteboardToolButton(contract::whiteboard::toolbar::Item id) {
  for (const WhiteboardToolButton& button : kButtons) {
    if (button.item == id) return &button;
  }
  return nullptr;
}

// The pop-ups hold callbacks that capture `this`, so they are taken down while the members still
// exist. If the save dialog's closed callback runs from here, its weak reference can no longer be
// locked, and the task it posts does nothing.
WhiteboardToolbarBaseView::~WhiteboardToolbarBaseView() {
  if (clear_menu_) clear_menu_->Dispose();
  if (save_dialog_) save_dialog_->Dispose();
  HideBrushStateTips();
}

// Connects each model property to its handler. Two of them work as a pair: kSaveImage opens the
// save dialog, and kSaveResult brings the model's answer while SaveImage is still inside its kSave
// action.
void WhiteboardToolbarBaseView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kBrushState, &WhiteboardToolbarBaseView::OnBrushStateChanged);
  Subscribe(model, Property::kUndoEnabled, &WhiteboardToolbarBaseView::OnUndoEnabled);
  Subscribe(model, Property::kRedoEnabled, &WhiteboardToolbarBaseView::OnRedoEnabled);
  Subscribe(model, Property::kToolbarHidden, &WhiteboardToolbarBaseView::OnToolbarHidden);
  Subscribe(model, Property::kSelection, &WhiteboardToolbarBaseView::OnSelectionChanged);
  Subscribe(model, Property::kItems, [this](const Variant& items) { SetupToolbarItems(items); });
  Subscribe(model, Property::kClearMenu, &WhiteboardToolbarBaseView::OnClearMenu);
  Subscribe(model, Property::kBrushOptions, &WhiteboardToolbarBaseView::OnBrushOptionEnable);
  Subscribe(model, Property::kSaveImage, &WhiteboardToolbarBaseView::OnSaveImageRequest);
  Subscribe(model, Property::kSaveResult, &WhiteboardToolbarBaseView::OnSaveResult);
}

hv::Ref<IHVFrame> WhiteboardToolbarBaseView::BuildToolbar(IHVFrame* host) {
  toolbar_ =
      CreateHVFrameByXtml(L"platformxtml:WhiteboardToolbarView.xml|whiteboardToolbarFrame", host);
  // The panel's children are the tools that the keyboard code walks through. Hiding the toolbar
  // hides this panel and leaves the outer frame as it is.
  stack_panel_ = FindChild<IHVFrame>(toolbar_, L"whiteboardToolbarStackPanel");
  return toolbar_;
}

void WhiteboardToolbarBaseView::OnActivate() {
  BindClicks();
  messages_.AddListener(root_frame(), &WhiteboardToolbarBaseView::OnToolbarMessage);
}

void WhiteboardToolbarBaseView::BindClicks() {
  for (const Item item : kBoundHere) {
    // The result is used unchecked, so an item added to `kBoundHere` needs a row in `kButtons`
    // too.
    const WhiteboardToolButton* button = FindWhiteboardToolButton(item);
    OnClick(FindChild<IHVButton>(toolbar_, button->name), [this, item] { SendItemClick(item); });
  }
}

void WhiteboardToolbarBaseView::OnDeactivate() {
  ResetShiftState();
  // The pop-up goes before the model is stopped, since its callbacks send actions.
  HideBrushStateTips();
  if (Model* model = view_model()) model->Stop();
}

void WhiteboardToolbarBaseView::SendItemClick(Item item) {
  // The flags decide here because a spent button is merely painted grey and still reports its
  // clicks.
  if (item == Item::kUndo && !undo_enabled_) return;
  if (item == Item::kRedo && !redo_enabled_) return;
  SendAction(Action::kItem, Variant::Object({{tb::kId, static_cast<int>(item)}}));
  // Saving an annotation also chooses the mouse, as if its button had been clicked. The nested
  // call ends there, because kMouse is not kSave.
  if (item == Item::kSave && kind_ == Kind::kAnnotation) SendItemClick(Item::kMouse);
}

void WhiteboardToolbarBaseView::SendShiftState(bool down) {
  SendAction(Action::kShiftState, Variant::Object({{tb::kShiftDown, down}}));
}

void WhiteboardToolbarBaseView::OnToolbarMessage(hv::Message& message) {
  // The navigation keys come first, and a key they used goes no further. The others fall through,
  // and of those just Shift is reported to the model.
  if (message.id == hv::MessageId::kKeyDown && OnToolbarKey(message.key)) {
    message.handled = true;
    return;
  }
  if (message.key != VK_SHIFT) return;
  // With Alt held, Windows sends a press as a system key message, so both kinds count as down. A
  // release matches neither and reports false.
  const bool key_down =
      message.id == hv::MessageId::kKeyDown || message.id == hv::MessageId::kSysKeyDown;
  // GetKeyState sets the top bit of its result for a key that is held, which makes the value
  // negative.
  SendShiftState(key_down && GetKeyState(VK_SHIFT) < 0);
}

// A later, shorter list hides nothing; only the close button follows every list.
void WhiteboardToolbarBaseView::SetupToolbarItems(const Variant& items) {
  if (!toolbar_) return;
  // Given a list of undo and close, then one of save alone, undo stays visible, save appears and
  // close is hidden. An empty list hides close as well.
  bool close_listed = false;
  for (const Variant& item : items.AsArray()) {
    const auto id = item.GetEnum<Item>(tb::kId);
    if (id == Item::kClose) {
      close_listed = true;
      continue;
    }
    const WhiteboardToolButton* button = FindWhiteboardToolButton(id);
    // An id without a table row, or a button that this layout lacks, is passed over, and the rest
    // of the list still applies.
    if (!button) continue;
    const auto element = FindChild<IHVButton>(toolbar_, button->name);
    if (!element) continue;
    element->SetText(item.GetWStr(tb::kTitle));
    element->SetHidden(false);
  }
  hv::helper::SetChildHidden(toolbar_, L"closeButton", !close_listed);
  toolbar_->UpdateLayout();
}

// One change names both the newly chosen tool and the one given up. If both ids are the same, the
// second call wins and the tool ends up unselected.
void WhiteboardToolbarBaseView::OnSelectionChanged(const Variant& selection) {
  SetItemSelected(selection.GetInt32(tb::kSelectedItemId), true);
  SetItemSelected(selection.GetInt32(tb::kUnselectedItemId), false);
}

void WhiteboardToolbarBaseView::SetItemSelected(int id, bool selected) {
  // An id of zero or less stands for no tool, so a selection can fill in one side alone.
  if (id <= 0 || !toolbar_) return;
  const WhiteboardToolButton* button = FindWhiteboardToolButton(static_cast<Item>(id));
  if (!button || !*button->icon) return;
  const auto element = FindChild<IHVButton>(toolbar_, button->name);
  if (!element) return;
  element->SetIcon(IconPath(selected ? button->selected_icon : button->icon));
  const hv::Color color = selected ? kSelectedText : kText;
  // The pressed colour is blue in either state; the other two follow the selection.
  SetTextColors(element, color, color, kSelectedText);
  element->SetToggled(selected);
}

void WhiteboardToolbarBaseView::OnUndoEnabled(const Variant& enabled) {
  // Stored before the styling, which may return early, so that SendItemClick has the current value
  // even without a toolbar.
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
  // Just pictures and label colours change here. Hover shares the normal picture, and a spent
  // button shows one picture in all its states.
  if (enabled) {
    const std::wstring normal = IconPath((stem + L"normal.png").c_str());
    hv::helper::SetButtonImages(button, normal, normal, IconPath((stem + L"selected.png").c_str()));
    SetTextColors(button, kText, kText, kSelectedText);
  } else {
    const std::wstring spent = IconPath((stem + L"disable.png").c_str());
    hv::helper::SetButtonImages(button, spent, spent, spent);
    SetTextColors(button, kDisabledText, kDisabledText, kDisabledText);
  }
}

void WhiteboardToolbarBaseView::OnToolbarHidden(const Variant& hidden) {
  if (stack_panel_) stack_panel_->SetHidden(hidden.GetBool(tb::kToolbarHidden));
}

void WhiteboardToolbarBaseView::OnClearMenu(const Variant& menu) {
  // A request not to show does not close an open menu; that happens through kItemMenuClosed in
  // OnViewEvent.
  if (!menu.GetBool(tb::kShow) || !menu.Has(tb::kClearTypeList) || !toolbar_) return;
  // The member is empty before Dispose runs, so a closing event sent from inside it finds no menu
  // to dispose of a second time.
  if (const auto previous = std::exchange(clear_menu_, nullptr)) previous->Dispose();
  using Kind = contract::toolbar_item_menu::Kind;
  clear_menu_ = MakeChild<ToolbarItemMenuView>(
      nullptr, toolbar_,
      ToolbarItemMenuView::ParamsOf(Kind::kBoardClear, contract::toolbar_menu::MenuType::kBottom),
      Kind::kBoardClear);
  clear_menu_->CreateItemFrame(menu[tb::kClearTypeList]);
  clear_menu_->NotifyParent();
}

// Receives what the clear menu reports. False leaves an event of another type unclaimed, while any
// ToolbarEvent counts as handled, even one that none of the branches acts on.
bool WhiteboardToolbarBaseView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument,
                                            Variant*) {
  const auto from_menu = event.As<ToolbarEvent>();
  if (!from_menu) return false;
  if (*from_menu == ToolbarEvent::kBoardClearChosen) {
    SendAction(Action::kClear,
               Variant::Object(
                   {{tb::kClearType, argument.GetInt32(contract::toolbar_menu::kSelectedId)}}));
  } else if (*from_menu == ToolbarEvent::kBoardClearClosed) {
    // The menu's closing is sent to the model as the same action as a click on the clear button.
    SendItemClick(Item::kClear);
  } else if (*from_menu == ToolbarEvent::kItemMenuClosed && clear_menu_) {
    // The local reference keeps the menu alive until its Dispose has returned, although the member
    // has already let go of it.
    const auto closing = std::exchange(clear_menu_, nullptr);
    closing->Dispose();
  }
  return true;
}

void WhiteboardToolbarBaseView::OnBrushStateChanged(const Variant& state) {
  if (state.IsNull()) return;
  if (!state.GetBool(tb::kShow)) return HideBrushStateTips();
  current_item_ = state.GetEnum<Item>(tb::kCurrentItemId);
  // The brush button is the fallback: kText anchors at "textButton", while an item without a line
  // below, such as kLaser, anchors here.
  const wchar_t* anchor = L"brushButton";
  if (current_item_ == Item::kHighlighter) anchor = L"fluorescentButton";
  if (current_item_ == Item::kShape) anchor = L"graphicalButton";
  if (current_item_ == Item::kText) anchor = L"textButton";
  ShowBrushStateTips(anchor, state);
}

// A new pop-up for each showing; a minimised toolbar shows none.
void WhiteboardToolbarBaseView::ShowBrushStateTips(std::wstring_view anchor, const Variant& state) {
  // Comes before the checks below, so a toolbar that is minimised or has no window also loses the
  // pop-up it had.
  HideBrushStateTips();
  const hv::Ref<IHVWin> toolbar_window = window();
  if (!toolbar_window || !toolbar_window->GetHwnd()) return;
  if (toolbar_window->GetWindowState() == hv::WindowState::kMinimized) return;

  const bool highlighter = anchor == L"fluorescentButton";
  brush_tips_ = MakeChild<WhiteboardBrushStateTips>(
      nullptr, root_frame(), Variant::Object({{tb::kIsHighLight, highlighter}}));
  // Builds a callback for one setting: the chosen number is sent with the given action, under the
  // given key. The inner lambda copies both, as it outlives this call.
  const auto send = [this](Action action, const char* key) {
    return [this, action, key](int value) { SendAction(action, Variant::Object({{key, value}})); };
  };
  brush_tips_->SetColorCallback(send(Action::kColor, contract::whiteboard::kColorInt));
  brush_tips_->SetThicknessCallback(send(Action::kThickness, tb::kThickness));
  brush_tips_->SetDrawStyleCallback(send(Action::kDrawStyle, tb::kDrawStyle));
  brush_tips_->SetShapeCallback(send(Action::kShape, tb::kShapeType));
  brush_tips_->SetFontSizeCallback(send(Action::kFontSize, contract::whiteboard::kFontSize));
  brush_tips_->SetDeactivatedCallback([this] { SendAction(Action::kBrushStateClosed); });

  // The pop-up gets its content and the remembered option flags before it is placed and shown.
  brush_tips_->SetBrushState(state, draw_style_enabled_, thickness_enabled_, current_item_);
  {
    // The helper's scope covers both the reading of the button's rectangle and the placing of the
    // pop-up, so the two use the same units.
    const CDPIScaleIgnoreHelper device_pixels;
    const auto button = FindChild<IHVFrame>(toolbar_, anchor);
    // A button from 300 to 340 gives a left edge of 300 and a width of 40. If the button is
    // missing, the position and the width are all zero.
    const RECT rect = button ? button->GetScreenRect() : RECT{};
    const POINT at{rect.left, rect.top};
    brush_tips_->UpdatePosition(&at, rect.right - rect.left);
  }
  brush_tips_->Show(toolbar_window->IsTopMost());
}

void WhiteboardToolbarBaseView::HideBrushStateTips() {
  // Dispose can set off the deactivated callback, and the model may answer it by asking to hide
  // again; that second call finds the member empty.
  if (const auto tips = std::exchange(brush_tips_, nullptr)) tips->Dispose();
}

void WhiteboardToolbarBaseView::OnBrushOptionEnable(const Variant& options) {
  if (options.IsNull()) return;
  // Kept for the next pop-up as well as applied to the open one, since each showing creates a new
  // pop-up that must be told again.
  draw_style_enabled_ = options.GetBool(tb::kDrawStyleEnabled);
  thickness_enabled_ = options.GetBool(tb::kThicknessEnabled);
  if (brush_tips_) brush_tips_->SetEnableFlags(draw_style_enabled_, thickness_enabled_);
}

void WhiteboardToolbarBaseView::ActivateToolbarWindow() {
  const hv::Ref<IHVWin> toolbar_window = window();
  const HWND handle = toolbar_window ? toolbar_window->GetHwnd() : nullptr;
  // A window that already has the focus is left alone, so a focus inside it is not disturbed.
  if (handle && handle != GetFocus()) SetForegroundWindow(handle);
}

void WhiteboardToolbarBaseView::TakeKeyboardOnFirstTool() {
  if (!stack_panel_) return;
  for (const auto& tool : stack_panel_->GetChildren()) {
    if (tool->IsHidden() || !tool->IsEnabled()) continue;
    // Must be read before GiveKeyboardTo moves the focus, or Escape would lead back to the toolbar
    // itself. It is null when no window of this thread had the focus; then neither the second try
    // nor Escape does anything.
    keyboard_came_from_ = GetFocus();
    GiveKeyboardTo(tool);
    // A window manager answers the showing of the window later, and can hand the activation back
    // meanwhile.
    keyboard_settle_.StartOnce(hv::kMappingSettleMs, [this, tool] {
      // Tries again only if the focus is back where it came from. A user who has moved to another
      // window keeps it, and Escape clears the remembered window, so this does not undo it.
      if (keyboard_came_from_ && GetFocus() == keyboard_came_from_) GiveKeyboardTo(tool);
    });
    return;
  }
}

void WhiteboardToolbarBaseView::GiveKeyboardTo(IHVFrame* tool) {
  const hv::Ref<IHVWin> own = window();
  if (!own || own->IsHidden() || tool->IsHidden()) return;
  // The window is activated before the tool is focused, so that the focus lands in an active
  // window.
  own->Activate();
  hv::FocusByKeyboard(tool);
}

bool WhiteboardToolbarBaseView::OnToolbarKey(UINT key) {
  // Combinations with Ctrl or Alt are not for moving along the tools; false lets them pass on.
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      return FocusToolBeside(key == VK_RIGHT);
    case VK_ESCAPE: {
      // The pop-ups of the tools close first.
      const HWND back = keyboard_came_from_;
      // With a pop-up open, or no visible window to return to, the key is left unhandled.
      if (clear_menu_ || brush_tips_ || !back || !IsWindowVisible(back)) return false;
      // Forgotten before the focus moves, so a second Escape does not jump there again.
      keyboard_came_from_ = nullptr;
      SetForegroundWindow(back);
      SetFocus(back);
      return true;
    }
    default:
      return false;
  }
}

// Along the row, going round, over the tools that are hidden or disabled.
bool WhiteboardToolbarBaseView::FocusToolBeside(bool forward) {
  if (!stack_panel_) return false;
  auto tools = stack_panel_->GetChildren();
  std::erase_if(tools, [](const auto& tool) { return tool->IsHidden() || !tool->IsEnabled(); });
  const auto focused =
      std::ranges::find_if(tools, [](const auto& tool) { return tool->HasFocus(); });
  // With none of the usable tools focused there is no place to start from, and the arrow key
  // passes on. Past this line the list has at least one entry, so the remainder below never
  // divides by zero.
  if (focused == tools.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(tools.size());
  const std::ptrdiff_t at = focused - tools.begin();
  // Going back adds count - 1 in place of subtracting 1, which keeps the index from turning
  // negative. With five tools, left from 0 gives (0 + 4) % 5 = 4, and right from 4 gives (4 + 1) %
  // 5 = 0.
  tools[(at + (forward ? 1 : count - 1)) % count]->SetFocus();
  return true;
}

IHVWin* WhiteboardToolbarBaseView::GetTopFrameWindow() {
  IHVWin* const board = parent_frame() ? parent_frame()->GetWindow() : nullptr;
  // A board that is hidden or missing cannot serve as the top window, so the base class chooses
  // then.
  return board && board->IsVisible() ? board : AppView::GetTopFrameWindow();
}

void WhiteboardToolbarBaseView::FitWindowToToolbar(IHVWin* window) {
  if (window && toolbar_) window->UpdateLayout();
}

void WhiteboardToolbarBaseView::OnSaveImageRequest(const Variant& request) {
  ShowSaveImgDialog(request.GetWStr(tb::kTitle), request.GetWStr(tb::kDefaultName));
}

void WhiteboardToolbarBaseView::ShowSaveImgDialog(const std::wstring& title,
                                                  const std::wstring& default_name) {
  // A request that comes while the dialog is up is dropped, which keeps the name the user is
  // typing. A dialog no longer shown is replaced by a new one.
  if (save_dialog_ && save_dialog_->IsShown()) return;
  // A cooperation toolbar puts the dialog over its own frame; the other kinds, or one without a
  // frame, use the parent's.
  IHVFrame* const over =
      kind_ == Kind::kCooperation && root_frame() ? root_frame().Get() : parent_frame().Get();
  if (const auto previous = std::exchange(save_dialog_, nullptr)) previous->Dispose();
  save_dialog_ = MakeChild<WhiteboardSaveImgDialog>(
      nullptr, nullptr, Variant::Object({{contract::param::kParentFrame, over}}));
  save_dialog_->set_modal(false);
  save_dialog_->SetTopMost(kind_ == Kind::kAnnotation);
  save_dialog_->SetTitle(title);
  save_dialog_->SetFileName(default_name);
  save_dialog_->SetPositiveCallback([this] { return SaveImage(); });
  // The window that the dialog leaves active can come over the toolbar, where the window manager
  // sees it, while the system still thinks the toolbar on top; only showing it again mends that.
  // The dialog belongs to the board, which it hands the activation to: from the keyboard, the
  // keyboard goes back to Save, where the user was.
  save_dialog_->SetClosedCallback([this, weak = weak_from_this()] {
    // Read while the window is closing, because the posted task runs later, when the last input
    // may have been another.
    const bool by_keyboard = hv::KeyboardIsInUse();
    basalt::Post([this, weak, by_keyboard] {
      // The toolbar may be gone by the time the task runs; `this` is used only once the lock has
      // succeeded.
      const auto alive = weak.lock();
      const hv::Ref<IHVWin> own = alive ? window() : nullptr;
      if (!own || own->IsHidden()) return;
      own->SetHidden(true);
      own->SetHidden(false);
      own->Raise();
      const auto save = FindChildFrame(toolbar_, L"saveButton");
      if (by_keyboard && save && !save->IsHidden()) GiveKeyboardTo(save);
    });
  });
  save_dialog_->Present();
}

// The whiteboard's own model draws its picture, and answers whether it wrote it before its action
// returns; a model that says nothing has taken it over. The others are copies of the screen.
bool WhiteboardToolbarBaseView::SaveImage() {
  if (!save_dialog_) return false;
  const std::wstring file = ImageFilePath(save_dialog_->GetDirPath(), save_dialog_->GetFileName());
  const std::string path = util::Utf16ToUtf8(file);
  ORVANE_LOG(Trace) << "save whiteboard image path:" << path;
  const Variant saved = Variant::Object({{contract::whiteboard::kFileName, path}});
  if (kind_ == Kind::kWhiteboard) {
    // Cleared first, so that an earlier refusal does not count against this save. OnSaveResult
    // sets it during the action if the model reports a failure; SaveImage then returns false, and
    // the dialog comes back with its error.
    save_refused_ = false;
    SendAction(Action::kSave, saved);
    return !std::exchange(save_refused_, false);
  }
  // The dialog has hidden itself before calling this. The model hears of either outcome: kSaved
  // with the path, or kSaveFailed.
  if (SaveScreenImage(file)) {
    SendAction(Action::kSaved, saved);
    return true;
  }
  SendAction(Action::kSaveFailed, false);
  return false;
}

void WhiteboardToolbarBaseView::OnSaveResult(const Variant& result) {
  // The default of true makes a result without the flag count as saved; an explicit false is what
  // marks a refusal.
  if (!result.GetBool(tb::kSaved, true)) save_refused_ = true;
}

bool WhiteboardToolbarBaseView::SaveScreenImage(const std::wstring& path) {
  // The leading :: picks the free function, which takes the area and the path. Without it the name
  // would mean this one-argument member, and the call would not compile.
  return ::SaveScreenImage(capture_rect_, std::filesystem::path(path));
}
