#include "uikit/control/scroll_menu.h"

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
  menu_wnd_ = CreateHVPopupWinByXtml(util::Utf8ToUtf16(skin_));
  if (!menu_wnd_) {
    ORVANE_LOG(Failure) << "create the scrollmenu wnd failed";
    return kFailed;
  }
  events_.AddEventHandler(menu_wnd_, hv::event::kWindowClosing, &ScrollMenu::OnMenuClose);
  // The window gives up the activation to its own bubbles without hiding.
  events_.AddEventHandler(menu_wnd_, hv::event::kPopupAutoHidden, &ScrollMenu::OnFocusChange);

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
  on_closed_ = std::move(on_closed);
  return 0;
}

int ScrollMenu::SetItems(const std::vector<std::shared_ptr<ScrollMenuItm>>& items) {
  if (!stack_panel_) return kFailed;
  for (const auto& child : stack_panel_->GetChildren()) stack_panel_->DelFrame(child);

  items_ = items;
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
  const hv::Ref<IHVPopupWin> window = menu_wnd_;
  window->SetRect(hv::Inflate(rect, window->GetPadding()));
  window->Show(SW_SHOW);
  window->BringToTop();
  return 0;
}

void ScrollMenu::OnFocusChange() {
  ORVANE_LOG(Trace) << "lost the focus of menu_wnd_";
  const hv::Ref<IHVPopupWin> window = menu_wnd_;
  window->SetHidden(true);
  window->Close(0);
}

void ScrollMenu::OnMenuClose() {
  events_.Clear();
  messages_.Clear();
  items_.clear();
  menu_wnd_.Reset();
  stack_panel_.Reset();
  if (const auto on_closed = std::exchange(on_closed_, nullptr)) on_closed();
}

void ScrollMenu::DestroyWindow() {
  events_.Clear();
  messages_.Clear();
  on_closed_ = nullptr;
  stack_panel_.Reset();
  if (const auto window = std::exchange(menu_wnd_, {})) window->FinalDestroy();
}
