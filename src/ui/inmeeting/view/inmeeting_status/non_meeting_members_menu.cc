/*
 * Runs a popup window with two entries under a button. Init must come first, as it creates the
 * window and attaches the click and message handlers. A choice, the Escape key and a loss of focus
 * all end in Close, which releases the button and tells the owner.
 */
#include "ui/inmeeting/view/inmeeting_status/non_meeting_members_menu.h"

#include "contract/no_video_members.h"
#include "ui/inmeeting/view/inmeeting_status/drop_down.h"
#include "ui/inmeeting/view/inmeeting_status/no_video_meeting_view.h"
#include "uikit/view/topmost_windows.h"

namespace {

constexpr int kReach = 155;

}  // namespace

// The listener comes off first, so that messages sent while the window is being destroyed no
// longer reach OnMessage.
NonMeetingMembersMenu::~NonMeetingMembersMenu() {
  messages_.Clear();
  window_.Reset();
}

void NonMeetingMembersMenu::Init(IHVFrame* button) {
  button_ = button;
  window_.Reset(
      CreateHVPopupWinByXtml(L"platformxtml:InmeetingWnd.xml|NonMeetingMembersMenu", button));
  events_.AddEventHandlerByName(window_, L"ShowNonMembersBtn", hv::event::kClick,
                                [this] { Choose(Item::kShowMembers); });
  events_.AddEventHandlerByName(window_, L"ManageMembersBtn", hv::event::kClick,
                                [this] { Choose(Item::kManageMembers); });
  messages_.AddListener(window_, &NonMeetingMembersMenu::OnMessage);
}

void NonMeetingMembersMenu::SetTexts(const framework::Variant& texts) {
  using namespace contract::no_video_members;
  SetChildStaticTextFromVariant(window_, texts, L"ShowNonMembersBtnStatic", kShowText);
  SetChildStaticTextFromVariant(window_, texts, L"ManageMembersStatic", kManageText);
}

void NonMeetingMembersMenu::Show() {
  if (!window_) return;
  // Set before the window appears, since Close does nothing while this is false.
  open_ = true;
  owner_.SetButtonPressed(true);
  SetOwnedWindowTopmost(window_, true);
  ShowDropDown(window_, button_, kReach);
}

void NonMeetingMembersMenu::Choose(Item item) {
  // The model may answer by ending the meeting.
  const auto owner = owner_.shared_from_this();
  owner_.OnMenuItemClicked(item);
  Close();
}

void NonMeetingMembersMenu::Close() {
  // Hiding the window takes the focus from it, which leads here again.
  if (!std::exchange(open_, false)) return;
  SetOwnedWindowTopmost(window_, false);
  window_->Show(SW_HIDE);
  owner_.SetButtonPressed(false);
  owner_.OnMenuHidden();
}

// Escape closes the menu at once. A loss of focus counts only if it is the menu's own window that
// lost it and the pointer is outside the menu's frame; with the pointer inside, the menu stays
// open, so a click on an entry can still arrive.
void NonMeetingMembersMenu::OnMessage(hv::Message& message) {
  const bool escaped = message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE;
  const bool left = message.id == hv::MessageId::kFocusChanged && !message.active &&
                    message.sender == window_.Get() && !IsPointerInside();
  if (escaped || left) Close();
}

bool NonMeetingMembersMenu::IsPointerInside() const {
  // Both values are in screen coordinates, so they can be compared directly.
  return hv::Contains(FindChildFrame(window_, L"NonMeetingMembersFrame")->GetScreenRect(),
                      hv::CursorPosition());
}
