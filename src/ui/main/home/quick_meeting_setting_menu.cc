/*
 * Runs a pop-up menu in one of two modes, told apart by keyboard_. Under the pointer, a short
 * delay leads to ShowPopup, and a repeating timer then hides the menu once the cursor is off both
 * it and the anchor. OpenForKeyboard stops both timers and lets the window take the focus;
 * OnMenuKey then serves the keys, while OnAnchorWindowKey serves them in the other mode. Both
 * modes end in Hide, which stops the timers and goes back to the pointer mode.
 */
#include "ui/main/home/quick_meeting_setting_menu.h"

#include <iterator>
#include <utility>

#include "hv/dpi.h"
#include "hv/text.h"
#include "uikit/element/element_helpers.h"

using namespace contract::quick_meeting_setting;

namespace {

constexpr int kIntervalMs = 100;

struct Row {
  const wchar_t* button;
  const wchar_t* label;
  const char* text_key;
  Action entry;
};

constexpr Row kRows[] = {
    {L"CopyPmiBtn", L"CopyPmiStatic", kCopyIdText, Action::kPersonalIdCopied},
    {L"CopyInvitationBtn", L"CopyInvitationStatic", kCopyInvitationText, Action::kCopyInvitation},
    {L"EditPmiBtn", L"EditPmiStatic", kEditText, Action::kEditPersonalMeeting},
};

bool IsCursorOutside(IHVFrame* frame, POINT cursor) {
  if (!frame) return true;
  RECT rect = frame->GetScreenRect();
  // The edge itself counts as inside.
  InflateRect(&rect, 1, 1);
  // PtInRect leaves out the right and bottom edges: a frame from 10 to 20 becomes 9 to 21, which
  // takes in 9 up to 20.
  return !PtInRect(&rect, cursor);
}

}  // namespace

QuickMeetingSettingMenu::QuickMeetingSettingMenu(IHVFrame* anchor,
                                                 std::function<void(Entry)> on_chosen)
    : anchor_(anchor),
      popup_(CreateByXtml<IHVWin>(
          L"platformxtml:QuickMeetingSettingView.xml|QuickMeetingSettingMenu", anchor)) {
  messages_.AddMessageHandler(anchor, hv::MessageId::kPointerEnter, [this](hv::Message&) {
    hover_delay_.StartOnce(kIntervalMs, [this] { ShowPopup(SW_SHOW); });
  });
  messages_.AddMessageHandler(anchor, hv::MessageId::kPointerLeave,
                              [this](hv::Message&) { hover_delay_.Stop(); });
  for (const Row& row : kRows) {
    // Each handler keeps its own copy of on_chosen, since the parameter ends with the constructor.
    events_.AddEventHandler(FindChild<IHVFrame>(popup_, row.button), hv::event::kClick,
                            [on_chosen, entry = row.entry] { on_chosen(entry); });
  }
  events_.AddEventHandler(anchor, hv::event::kClick, [this] { OpenForKeyboard(); });
  messages_.AddTunneling(popup_, [this](hv::Message& message) { OnMenuKey(message); });
  messages_.AddMessageHandler(popup_, hv::MessageId::kWindowDeactivated, [this](hv::Message&) {
    if (keyboard_) Hide();
  });
  if (IHVWin* const window = anchor->GetWindow()) {
    messages_.AddTunneling(window, [this](hv::Message& message) { OnAnchorWindowKey(message); });
  }
}

// Resets the window ahead of the members; in their reverse order it would outlive the timers and
// the listeners bound to it.
QuickMeetingSettingMenu::~QuickMeetingSettingMenu() { popup_.Reset(); }

void QuickMeetingSettingMenu::UpdateTexts(const framework::Variant& texts) {
  for (const Row& row : kRows) {
    FindChild<IHVStatic>(popup_, row.label)->SetText(texts.GetWStr(row.text_key));
  }
}

HWND QuickMeetingSettingMenu::GetPopupWindowHandle() const { return popup_->GetHwnd(); }

void QuickMeetingSettingMenu::ShowPopup(int show_command) {
  // A hover delay must not turn a menu held by the keyboard back into one that the pointer closes.
  if (keyboard_ && show_command == SW_SHOW) return;
  if (show_command != SW_SHOW || IsCursorOutside(/*anchor_only=*/true)) return Hide();
  PlacePopup();
  leave_watch_.StartRepeating(kIntervalMs, [this] {
    if (IsCursorOutside(/*anchor_only=*/false)) Hide();
  });
  popup_->Show(SW_SHOW);
  popup_->SetTopMost(true);
}

void QuickMeetingSettingMenu::Hide() {
  hover_delay_.Stop();
  leave_watch_.Stop();
  popup_->SetTopMost(false);
  popup_->Show(SW_HIDE);
  // Only the keyboard mode let the window activate, so only its end takes that back.
  if (std::exchange(keyboard_, false)) popup_->SetNoActivate(true);
}

void QuickMeetingSettingMenu::OpenForKeyboard() {
  hover_delay_.Stop();
  leave_watch_.Stop();
  keyboard_ = true;
  PlacePopup();
  // Shown for the pointer, it was shown as a window that does not activate; a window manager takes
  // it as such until it is shown anew.
  if (popup_->IsVisible()) popup_->Show(SW_HIDE);
  popup_->SetNoActivate(false);
  popup_->Show(SW_SHOW);
  popup_->SetTopMost(true);
  popup_->BringToTop();
  FindChild<IHVFrame>(popup_, kRows[0].button)->SetFocus();
}

// Enter and Space press the focused entry as on any button. Escape and Left go back one level, to
// the row that the menu belongs to.
void QuickMeetingSettingMenu::OnMenuKey(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown || !keyboard_) return;
  if (message.key == VK_ESCAPE || message.key == VK_LEFT) {
    message.handled = true;
    Hide();
    if (IHVWin* const window = anchor_->GetWindow()) window->BringToTop();
    anchor_->SetFocus();
    return;
  }
  if (message.key != VK_DOWN && message.key != VK_UP) return;
  message.handled = true;
  constexpr int kCount = static_cast<int>(std::size(kRows));
  int focused = -1;
  for (int index = 0; index < kCount; ++index) {
    if (FindChild<IHVFrame>(popup_, kRows[index].button)->HasFocus()) focused = index;
  }
  // Adding kCount - 1 goes back by one without a negative remainder: with three entries, Up from 0
  // gives (0 + 2) % 3 = 2, the last one.
  const int step = message.key == VK_DOWN ? 1 : kCount - 1;
  const int next = focused < 0 ? 0 : (focused + step) % kCount;
  FindChild<IHVFrame>(popup_, kRows[next].button)->SetFocus();
}

// Down on the anchor opens the menu, as on a list to choose from, and Right, as on an entry with a
// submenu; so do Down and Up while the pointer holds it open, wherever the keyboard is in the
// anchor's window.
void QuickMeetingSettingMenu::OnAnchorWindowKey(hv::Message& message) {
  // While keyboard_ is set, the keys belong to OnMenuKey.
  if (message.id != hv::MessageId::kKeyDown || keyboard_) return;
  const bool open = popup_->IsVisible();
  const bool down = message.key == VK_DOWN;
  if ((down || message.key == VK_RIGHT) && anchor_->HasFocus()) {
    message.handled = true;
    return OpenForKeyboard();
  }
  // With the menu closed, the key stays unhandled for the rest of the window.
  if (!open) return;
  if (down || message.key == VK_UP) {
    message.handled = true;
    OpenForKeyboard();
  } else if (message.key == VK_ESCAPE) {
    message.handled = true;
    Hide();
  }
}

bool QuickMeetingSettingMenu::IsCursorOutside(bool anchor_only) const {
  const POINT cursor = hv::CursorPosition();
  if (!anchor_) return true;
  // A cursor on the anchor is inside in both cases, so the menu matters only once the cursor has
  // left it.
  if (!::IsCursorOutside(anchor_, cursor)) return false;
  return anchor_only || ::IsCursorOutside(popup_, cursor);
}

void QuickMeetingSettingMenu::PlacePopup() {
  constexpr int kOverlap = 6;
  const CDPIScaleIgnoreHelper device_pixels;
  const int overlap = Util::HV::DPI::Scale(kOverlap);
  const RECT anchor = anchor_->GetScreenRect();
  const hv::Insets shadow = popup_->GetBorderInsets();
  // The shadow is part of the window, so its insets are taken off to place the visible edge: an
  // anchor right of 500, an overlap of 6 and a shadow of 10 give x = 484, with the edge at 494.
  // The overlap leaves no gap on the way to the menu in which leave_watch_ would hide it.
  popup_->SetPosition({anchor.right - overlap - shadow.left, anchor.top - overlap - shadow.top});
}
