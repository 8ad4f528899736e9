#include <utility>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "edit/clipboard.h"
#include "edit/edit_base.h"
#include "menu/menu.h"

namespace hv {
namespace {

constexpr int kDragScrollIntervalMs = 50;

struct MenuEntry {
  Verb verb;
  const wchar_t* name;
  const wchar_t* text_id;
  bool writes;
};

constexpr MenuEntry kContextMenu[] = {
    {Verb::kUndo, L"undo", L"IDS_EDIT_UNDO", true},
    {Verb::kCut, L"cut", L"IDS_EDIT_CUT", true},
    {Verb::kCopy, L"copy", L"IDS_EDIT_COPY", false},
    {Verb::kPaste, L"paste", L"IDS_EDIT_PASTE", true},
    {Verb::kSelectAll, L"selectAll", L"IDS_EDIT_SELECT_ALL", false},
};

bool IsContextMenuKey(UINT key) {
  return key == VK_APPS || (key == VK_F10 && Modifiers::Current().shift);
}

}  // namespace

void EditBase::HandleMessage(Message& message) {
  if (message.id == MessageId::kWheel && scroll_bar_) {
    message.handled = scroll_bar_->ScrollByWheel(message.wheel_delta);
  }
  if (From(message.sender) != this) return;

  switch (message.id) {
    case MessageId::kFocusChanged:
      return OnFocusChanged(message.active);
    case MessageId::kKeyDown:
    case MessageId::kSysKeyDown:
      if (OnKeyDown(message.key)) message.handled = true;
      return;
    case MessageId::kKeyUp:
      FireKeyEvent(event::kEditKeyUp, message.key);
      return;
    case MessageId::kChar:
      if (OnChar(static_cast<wchar_t>(message.key))) message.handled = true;
      return;
    case MessageId::kLeftDown:
      return OnPress(message.point);
    case MessageId::kDoubleClick:
      return OnDoubleClick(message.point);
    case MessageId::kPointerMove:
      if (drag_timer_.IsRunning()) OnDrag(message.point);
      return;
    case MessageId::kLeftUp:
    case MessageId::kCaptureLost:
      return drag_timer_.Stop();
    case MessageId::kRightClick:
      return ShowContextMenu(message.point);
    default:
      return;
  }
}

void EditBase::OnFocusChanged(bool focused) {
  if (IsDestroyed() || std::exchange(focused_, focused) == focused) return;
  drag_timer_.Stop();
  if (!multi_line()) {
    if (focused && GetKeyState(VK_TAB) < 0) model_.Select(0, model_.text().size());
    if (!focused) viewport_.ScrollTo({});
    if (focused && GetKeyState(VK_LBUTTON) >= 0) viewport().Reveal(model_.caret());
  }
  RestartBlinking();
  Invalidate();
  FireEvent(focused ? event::kEditFocusGained : event::kEditFocusLost);
}

bool EditBase::OnKeyDown(UINT key) {
  if (FireKeyEvent(event::kEditKeyDown, key) || IsDestroyed()) return true;
  if (key == VK_ESCAPE) FireEvent(event::kEditCancelled);
  if (IsContextMenuKey(key)) {
    const RECT caret = viewport().CaretRect(model_.caret());
    ShowContextMenu(OriginOf(GetScreenRect()) + POINT{caret.left, caret.bottom});
    return true;
  }

  const auto command = CommandForKey(key, Modifiers::Current(), multi_line());
  if (command) Execute(*command);
  return command.has_value();
}

bool EditBase::OnChar(wchar_t unit) {
  const wchar_t high = std::exchange(high_surrogate_, 0);
  // Ctrl+M gives a carriage return too, and Ctrl+Enter a line feed.
  const bool line_break = unit == L'\r' && multi_line() && !Modifiers::Current().control;
  if (read_only_ || (unit < L' ' && !line_break)) return false;

  if (IS_HIGH_SURROGATE(unit)) {
    high_surrogate_ = unit;
  } else if (!IS_LOW_SURROGATE(unit)) {
    AfterUserChange(model_.Type(std::wstring{unit}));
  } else if (high) {
    AfterUserChange(model_.Type(std::wstring{high, unit}));
  }
  return true;
}

bool EditBase::FireKeyEvent(int id, UINT key) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(L"key", static_cast<int>(key));
  FireEvent(id, data);
  return data->GetBool(L"handle");
}

void EditBase::OnPress(POINT screen_point) {
  const auto double_click = std::exchange(double_click_, std::nullopt);
  if (double_click && basalt::NowMs() - double_click->time_ms < GetDoubleClickTime() &&
      std::abs(screen_point.x - double_click->point.x) <= GetSystemMetrics(SM_CXDOUBLECLK)) {
    return Execute({Verb::kSelectAll});
  }

  model_.MoveCaret(viewport().PositionAt(ScreenToLocal(screen_point)), Modifiers::Current().shift);
  OnSelectionChanged();
  // A pointer that rests outside sends no moves, yet the text has to scroll on.
  drag_timer_.StartRepeating(kDragScrollIntervalMs, [this] {
    POINT pointer;
    if (GetCursorPos(&pointer) && !hv::Contains(GetScreenRect(), pointer)) OnDrag(pointer);
  });
}

void EditBase::OnDoubleClick(POINT screen_point) {
  drag_timer_.Stop();
  double_click_ = {basalt::NowMs(), screen_point};
  if (masked_) return Execute({Verb::kSelectAll});
  model_.SelectWordAt(viewport().CharacterAt(ScreenToLocal(screen_point)));
  OnSelectionChanged();
}

void EditBase::OnDrag(POINT screen_point) {
  // A press that code has sent is never released.
  if (GetKeyState(VK_LBUTTON) >= 0) return drag_timer_.Stop();
  model_.MoveCaret(viewport().PositionAt(ScreenToLocal(screen_point)), /*extend=*/true);
  OnSelectionChanged();
}

void EditBase::ShowContextMenu(POINT screen_point) {
  const Held<> held(this);
  SetFocus();
  const Held<Menu> menu = IsDestroyed() ? nullptr : Menu::MakeTransient(this);
  if (!menu) return;
  for (const MenuEntry& entry : kContextMenu) {
    if (read_only_ && entry.writes) continue;
    if (entry.verb == Verb::kSelectAll && !read_only_) menu->AppendSeparator();
    MenuItem* item = menu->AddItem(entry.name, ZRLoadString(entry.text_id));
    item->SetEnabled(CanExecute(entry.verb));
    item->SetAction([this, verb = entry.verb] { Execute({verb}); });
  }
  menu->PopupAtPoint(screen_point);
}

bool EditBase::CanExecute(Verb verb) const {
  const bool can_copy = model_.HasSelection() && !masked_;
  switch (verb) {
    case Verb::kMove:
    case Verb::kExtend:
      return true;
    case Verb::kSelectAll:
      return !model_.text().empty();
    case Verb::kCopy:
      return can_copy;
    case Verb::kCut:
      return !read_only_ && can_copy;
    case Verb::kPaste:
      return !read_only_ && clipboard::HasText();
    case Verb::kUndo:
      return !read_only_ && model_.CanUndo();
    case Verb::kErase:
    case Verb::kRedo:
      return !read_only_;
  }
  return false;
}

void EditBase::Execute(EditCommand command) {
  if (CanExecute(command.verb)) AfterUserChange(ApplyToModel(command));
}

bool EditBase::ApplyToModel(EditCommand command) {
  switch (command.verb) {
    case Verb::kMove:
      MoveCaret(command.motion);
      return false;
    case Verb::kExtend:
      model_.MoveCaret(Step(command.motion), /*extend=*/true);
      return false;
    case Verb::kErase:
      return model_.Erase(Step(command.motion));
    case Verb::kSelectAll:
      model_.Select(0, model_.text().size());
      return false;
    case Verb::kCut:
      return CopySelection() && model_.Erase(model_.caret());
    case Verb::kCopy:
      CopySelection();
      return false;
    case Verb::kPaste:
      return model_.Paste(clipboard::ReadText(GetHwnd()));
    case Verb::kUndo:
      return model_.Undo();
    case Verb::kRedo:
      return model_.Redo();
  }
  return false;
}

void EditBase::MoveCaret(Motion motion) {
  size_t target = Step(motion);
  if (model_.HasSelection() && motion == Motion::kLeft) target = model_.selection_start();
  if (model_.HasSelection() && motion == Motion::kRight) target = model_.selection_end();
  model_.MoveCaret(target, /*extend=*/false);
}

bool EditBase::CopySelection() {
  return clipboard::WriteText(GetHwnd(), basalt::Replace(model_.SelectedText(), L"\r", L"\r\n"));
}

void EditBase::AfterUserChange(bool text_changed) {
  const Held<> held(this);
  OnSelectionChanged();
  if (text_changed) OnTextChanged();
  const std::optional<Refused> refused = model_.TakeRefusal();
  if (!refused || IsDestroyed()) return;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(event::kRefusedWhat, static_cast<int>(*refused));
  FireEvent(event::kInputRefused, data);
}

}  // namespace hv
