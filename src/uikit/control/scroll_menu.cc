/*
 * Shows a pop-up list of entries, lets the keyboard mark and choose among them, and reports when
 * it has closed. Create loads the window and finds the panel that SetItems fills, so the calls go
 * Create, SetItems, TrackMenu. Losing the activation hides and closes the window, and its closing
 * event then clears the listeners, entries and references before the callback runs. Creating the
 * menu again or destroying it drops the window without that callback.
 */
#include "uikit/control/scroll_menu.h"

#include <algorithm>
#include <utility>

#include "util/log.h"
#include "util/text.h"

namespace {

constexpr int kFailed = -1;

}  // namespace

// A window that is shown would otherwise stay, with nobody left to close it.
ScrollMenu::~ScrollMenu() { DestroyWindow(); }

int ScrollMenu::Create(std::string skin, std::function<void()> on_closed) {
  if (!skin.empty()) skin_ = std::move(skin);
  return Create(std::move(on_closed));
}

int ScrollMenu::Create(std::function<void()> on_closed) {
  DestroyWindow();
  menu_wnd_.Reset(CreateHVPopupWinByXtml(util::Utf8ToUtf16(skin_)));
  if (!menu_wnd_) {
    ORVANE_LOG(Failure) << "create the scrollmenu wnd failed";
    return kFailed;
  }
  events_.AddEventHandler(menu_wnd_, hv::event::kWindowClosing, &ScrollMenu::OnMenuClose);
  // The window gives up the activation to its own bubbles without hiding.
  events_.AddEventHandler(menu_wnd_, hv::event::kPopupAutoHidden, &ScrollMenu::OnFocusChange);
  messages_.AddPreListener(menu_wnd_, &ScrollMenu::OnKey);

  const auto scroll_view = FindChildScrollView(menu_wnd_, L"innerScrollView");
  if (!scroll_view) {
    ORVANE_LOG(Failure) << "get the innerScrollVieMenuWindoww failed";
    return kFailed;
  }
  stack_panel_ = FindChildStackPanel(scroll_view, L"innerStackPanel");
  if (!stack_panel_) {
    ORVANE_LOG(Failure) << "get the innerStackPanel failed";
    return kFailed;
  }
  // Stored only once all parts are found, so a Create that fails never calls it.
  on_closed_ = std::move(on_closed);
  return 0;
}

int ScrollMenu::SetItems(const std::vector<std::shared_ptr<ScrollMenuItm>>& items) {
  if (!stack_panel_) return kFailed;
  for (const auto& child : stack_panel_->GetChildren()) stack_panel_->DelFrame(child);

  items_ = items;
  // An index marked in the former list must not be applied to the new one.
  marked_ = -1;
  CreateHVFrameByXtml(L"platformxtml:scrollmenu.xml|firstFiller", stack_panel_);
  for (const auto& item : items_) stack_panel_->AddFrame(item->frame(), nullptr);
  CreateHVFrameByXtml(L"platformxtml:scrollmenu.xml|lastFiller", stack_panel_);
  return 0;
}

int ScrollMenu::TrackMenu(const RECT& rect) {
  if (!menu_wnd_) {
    ORVANE_LOG(Failure) << "the menu wnd is nullptr";
    return kFailed;
  }
  const hv::Ref<IHVPopupWin> window = menu_wnd_.ref();
  window->SetRect(hv::Inflate(rect, window->GetPadding()));
  window->Show(SW_SHOW);
  window->BringToTop();
  window->SetFocus();
  return 0;
}

void ScrollMenu::OnKey(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown || items_.empty()) return;
  const int count = static_cast<int>(items_.size());
  switch (message.key) {
    case VK_DOWN:
      // The mark stops at the ends and does not wrap. Of three entries, with none marked, Down
      // marks 0 and Up marks 2; from 2, Down stays at 2.
      Mark(marked_ < 0 ? 0 : std::min(marked_ + 1, count - 1));
      break;
    case VK_UP:
      Mark(marked_ < 0 ? count - 1 : std::max(marked_ - 1, 0));
      break;
    case VK_RETURN:
    case VK_SPACE: {
      // With nothing marked the key stays unhandled and goes on to the window.
      if (marked_ < 0) return;
      message.handled = true;
      // Choosing may close the menu and release it.
      const auto alive = shared_from_this();
      // A reference of its own, because closing clears items_ while Choose may still be running.
      const std::shared_ptr<ScrollMenuItm> chosen = items_[marked_];
      chosen->Choose();
      return;
    }
    default:
      return;
  }
  message.handled = true;
}

void ScrollMenu::Mark(int index) {
  if (marked_ == index) return;
  if (marked_ >= 0) items_[marked_]->SetMarked(false);
  marked_ = index;
  items_[marked_]->SetMarked(true);
}

void ScrollMenu::OnFocusChange() {
  ORVANE_LOG(Trace) << "lost the focus of menu_wnd_";
  // Close can lead to OnMenuClose, which empties menu_wnd_, so the window is reached through a
  // local reference.
  const hv::Ref<IHVPopupWin> window = menu_wnd_.ref();
  window->SetHidden(true);
  window->Close(0);
}

void ScrollMenu::OnMenuClose() {
  events_.Clear();
  messages_.Clear();
  items_.clear();
  menu_wnd_.Forget();
  stack_panel_.Reset();
  // Comes last and from a local copy, since the callback may release the menu: no member is
  // touched after it.
  if (const auto on_closed = std::exchange(on_closed_, nullptr)) on_closed();
}

void ScrollMenu::DestroyWindow() {
  // The listeners go first, so that releasing the window cannot come back through OnMenuClose.
  events_.Clear();
  messages_.Clear();
  on_closed_ = nullptr;
  stack_panel_.Reset();
  menu_wnd_.Reset();
}
