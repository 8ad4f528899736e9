/*
 * Builds the leave button's pop-up, places it at the anchor and reports the user's choice to the
 * parent view. BuildFrame creates the window and hooks its entries, OnActivate adds the focus and
 * key handlers, and Show makes it visible. Pointer and keyboard lead to the same two events, and a
 * choice is sent before Dispose, while the view is still up. OnDeactivate has to run before
 * destruction, since it is what releases the window; the destructor logs an error if the window is
 * still held.
 */
#include "ui/inmeeting/menu/leave_menu/leave_menu_view.h"

#include <algorithm>
#include <vector>

#include "contract/leave_menu.h"
#include "hv/dpi.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::leave_menu;
using hv::MessageId;

constexpr wchar_t kSkin[] = L"platformxtml:menuWnd.xml|leaveMenuWnd";
constexpr wchar_t kLeaveFrame[] = L"LeaveFrame";
constexpr wchar_t kDisposeFrame[] = L"DisposeFrame";
constexpr wchar_t kLeaveStatic[] = L"LeaveStatic";
constexpr wchar_t kDisposeStatic[] = L"DisposeStatic";

// The entries' looks under the pointer and away from it. Ending stays red in both.
constexpr hv::Color kHoveredBackground = 0xFFF8F8F8;
constexpr hv::Color kBackground = 0xFFFFFFFF;
constexpr hv::Color kHoveredLeaveText = 0xFF0006FF;
constexpr hv::Color kLeaveText = 0xFF323650;
constexpr hv::Color kEndText = 0xFFFF5F43;

}  // namespace

// With the anchor at (500, 800), a window of 200 by 100 and a scaled half button of 20, the
// centred origin is (420, 700). An area from 0 to 600 moves x to 400, so that the right edge ends
// at 600.
POINT LeaveMenuOrigin(POINT anchor, SIZE window, float dpi_scale, const RECT& area) {
  const int half_button = hv::dpi::Scaled(kAnchorHalfWidth, dpi_scale);
  const POINT centred = {anchor.x - window.cx / 2 + half_button, anchor.y - window.cy};
  // The area counts only when the anchor lies in it horizontally, its right edge excluded. The
  // default, empty area leaves the menu centred.
  if (IsRectEmpty(&area) || anchor.x < area.left || anchor.x >= area.right) return centred;
  // The left side is applied last and so wins when the menu is too wide: for an area from 450 to
  // 600 and a width of 200, the right side gives 400 and the left side raises it to 450.
  return {std::max(std::min(centred.x, area.right - window.cx), area.left), centred.y};
}

LeaveMenuView::~LeaveMenuView() {
  if (leave_menu_wnd_) ORVANE_LOG(Error) << "leave_menu_wnd_ is not nullptr.";
}

hv::Ref<IHVFrame> LeaveMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  // Sizes and positions below are device pixels, as the anchor is.
  const CDPIScaleIgnoreHelper device_pixels;
  // Placed only when the window has just been created; a window that exists already keeps its
  // position.
  if (!leave_menu_wnd_ && CreateMenuWindow(params)) PlaceMenuWindow(params);
  for (const wchar_t* entry : {kLeaveFrame, kDisposeFrame}) {
    entry_messages_.AddPreListener(FindChildFrame(leave_menu_wnd_, entry),
                                   &LeaveMenuView::OnEntryMessage);
  }
  return leave_menu_wnd_;
}

bool LeaveMenuView::CreateMenuWindow(const Variant& params) {
  leave_menu_wnd_ = CreateStandardWnd(kSkin);
  if (!leave_menu_wnd_) {
    ORVANE_LOG(Failure) << "failed to create the leave menu";
    return false;
  }
  // A member cannot end the meeting for the others.
  hv::helper::SetChildHidden(leave_menu_wnd_, kDisposeFrame, !params.GetBool(kCanEnd, true));
  // Above a meeting window that is in full screen, or shares.
  leave_menu_wnd_->SetTopMost(true);
  return true;
}

// Over the part of the meeting window that asked for it, the video's, and not over a panel docked
// beside it.
void LeaveMenuView::PlaceMenuWindow(const Variant& params) {
  const POINT anchor = {params.GetInt32(kPointX), params.GetInt32(kPointY)};
  // Without a parent frame the area is empty, which LeaveMenuOrigin takes as no limit.
  const RECT area = parent_frame() ? parent_frame()->GetScreenRect() : RECT{};
  leave_menu_wnd_->SetPosition(LeaveMenuOrigin(anchor, hv::SizeOf(leave_menu_wnd_->GetRect()),
                                               Util::HV::DPI::GetDPIScale(), area));
}

void LeaveMenuView::OnActivate() {
  messages_.AddMessageHandler(leave_menu_wnd_, MessageId::kFocusChanged,
                              &LeaveMenuView::OnWindowFocusChanged);
  messages_.AddListener(leave_menu_wnd_, &LeaveMenuView::OnKeyDown);
}

// As any menu: the arrows go from entry to entry, Enter and Space choose, and Escape closes.
void LeaveMenuView::OnKeyDown(hv::Message& message) {
  if (message.id != MessageId::kKeyDown) return;
  if (message.key == VK_ESCAPE) return Dispose();
  std::vector<hv::Ref<IHVFrame>> entries;
  for (const wchar_t* name : {kLeaveFrame, kDisposeFrame}) {
    const hv::Ref<IHVFrame> entry = FindChildFrame(leave_menu_wnd_, name);
    // Hidden entries are left out, so the keyboard cannot reach the ending entry when the pointer
    // cannot.
    if (entry && !hv::helper::IsFrameHidden(entry)) entries.push_back(entry);
  }
  const auto focused =
      std::ranges::find_if(entries, [](const auto& entry) { return entry->HasFocus(); });
  if (message.key == VK_RETURN || message.key == VK_SPACE) {
    // With no entry focused there is nothing to choose, and the key stays unhandled.
    if (focused == entries.end()) return;
    message.handled = true;
    SendViewEvent(EntryOf(*focused) == Entry::kLeave ? Event::kLeave : Event::kEndForAll);
    return Dispose();
  }
  if ((message.key != VK_UP && message.key != VK_DOWN) || entries.empty()) return;
  message.handled = true;
  const auto count = static_cast<std::ptrdiff_t>(entries.size());
  const std::ptrdiff_t at = focused - entries.begin();
  // Wraps around at both ends: with two entries, Down from 1 gives 2 % 2 = 0, and Up from 0 gives
  // (0 + 2 - 1) % 2 = 1. With no focus, `at` equals count and is no valid index, so Down starts at
  // the first entry and Up at the last.
  const std::ptrdiff_t next = focused == entries.end() ? (message.key == VK_DOWN ? 0 : count - 1)
                              : message.key == VK_DOWN ? (at + 1) % count
                                                       : (at + count - 1) % count;
  entries[next]->SetFocus();
}

void LeaveMenuView::OnDeactivate() {
  // The listeners go first, then the parent is told, and the window is released last.
  entry_messages_.Clear();
  SendViewEvent(Event::kClosed);
  leave_menu_wnd_.Reset();
}

void LeaveMenuView::Show(bool show) {
  if (!leave_menu_wnd_) {
    ORVANE_LOG(Error) << "leave_menu_wnd_ is nullptr.";
    return;
  }
  if (!show) return leave_menu_wnd_->Show(SW_HIDE);
  leave_menu_wnd_->Show(SW_SHOW);
  leave_menu_wnd_->BringToTop();
  SendViewEvent(Event::kShown);
}

LeaveMenuView::Entry LeaveMenuView::EntryOf(IHVFrame* element) const {
  if (!element) return Entry::kOther;
  if (hv::helper::IsSameFrame(element, FindChildFrame(leave_menu_wnd_, kLeaveFrame)))
    return Entry::kLeave;
  if (hv::helper::IsSameFrame(element, FindChildFrame(leave_menu_wnd_, kDisposeFrame)))
    return Entry::kEnd;
  return Entry::kOther;
}

void LeaveMenuView::OnEntryMessage(hv::Message& message) {
  if (message.id != MessageId::kPointerEnter && message.id != MessageId::kPointerLeave &&
      message.id != MessageId::kClick) {
    return;
  }
  const Entry entry = EntryOf(message.sender);
  // From here on the entry is one of the two, so whatever is not kLeave below means ending.
  if (entry == Entry::kOther) return;

  if (message.id == MessageId::kClick) {
    ORVANE_LOG(Trace) << "[UI Click] " << (entry == Entry::kLeave ? "leave" : "end for all");
    SendViewEvent(entry == Entry::kLeave ? Event::kLeave : Event::kEndForAll);
    return Dispose();
  }
  const bool hovered = message.id == MessageId::kPointerEnter;
  hv::helper::SetBackgroundColor(message.sender, hovered ? kHoveredBackground : kBackground);
  if (entry == Entry::kLeave) {
    SetChildStaticTextColor(leave_menu_wnd_, kLeaveStatic,
                            hovered ? kHoveredLeaveText : kLeaveText);
  } else {
    SetChildStaticTextColor(leave_menu_wnd_, kDisposeStatic, kEndText);
  }
}

void LeaveMenuView::OnWindowFocusChanged(hv::Message& message) {
  if (!message.active) Dispose();
}
