/*
 * Runs the settings window: a bar of tabs, their pages and their badges. BuildFrame fills tabs_
 * with one entry for each Tab value, and the model's tab list then decides which are shown,
 * enabled and selected. Clicks and arrow keys become a select action for the model, whose answer
 * comes back through OnTabListChanged. Pages are made on demand by CreatePage and owned by tabs_.
 * Closing ends in OnWindowClosed, which disposes the view and then drops pages and badges.
 */
#include "ui/setting/setting_view.h"

#include <algorithm>
#include <array>

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "contract/red_dot.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "ui/red_dot/common_red_dot_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::setting;

constexpr wchar_t kSkin[] = L"platformxtml:SettingWnd.xml|SettingMainWnd";

// In the order of Tab, which is the order of the bar and of Up and Down.
constexpr std::array<const wchar_t*, kTabCount> kTabButtons = {
    L"TabButtonMeeting", L"TabButtonVideo",         L"TabButtonAudio",
    L"TabButtonRecord",  L"TabButtonLab",           L"TabButtonVirtualBackground",
    L"TabButtonAccount", L"TabButtonNetworkDetect", L"TabButtonQuality",
    L"TabButtonProxy",   L"TabButtonAboutUs"};

constexpr wchar_t kRedDotFrame[] = L"RedDotFrame";

}  // namespace

// Out of line, where the badge's class is whole.
SettingView::SettingView(SettingPages pages) : pages_(std::move(pages)) {}

SettingView::~SettingView() {
  // Pages and badges go before the window's render, which they may share.
  tabs_.clear();
}

// The tab is chosen before the window is shown, so it opens on the requested page.
bool SettingView::Show(const Variant& params) {
  SelectTabFromParams(params);
  return HVUIView::Show(params);
}

void SettingView::DoModal(Variant params) {
  // The window can close during RunModal, and OnWindowClosed then disposes this view; the extra
  // share keeps the object valid until the call returns.
  const auto alive = shared_from_this();
  SelectTabFromParams(params);
  const auto window = ATL::QueryAs<IHVStandardWin>(main_wnd_.Get());
  if (!window) {
    ORVANE_LOG(Error) << "main_wnd_ is nullptr.";
    return;
  }
  // The owner's view may have gone, or have no frame left: then the window has no owner.
  HWND owner = nullptr;
  if (const auto* parent = params.GetPtr<std::weak_ptr<AppBaseView>>(kParentView)) {
    if (const auto view = parent->lock(); view && view->root_frame()) {
      owner = view->root_frame()->GetHwnd();
    }
  }
  window->RunModal(owner);
}

hv::Ref<IHVFrame> SettingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // Over the window of whoever asked for it, else over the meeting's, when there is a meeting.
  IHVElement* parent = host ? host : parent_frame().Get();
  if (!parent) {
    parent = QueryPage(contract::page::kInMeeting, contract::query::kWindow).AsPtr<IHVWin>();
  }
  CreateMainWnd(kSkin, parent);
  const auto window = ATL::QueryAs<IHVStandardWin>(main_wnd_.Get());
  if (!window) return main_wnd_;
  // Removes no style and adds the one that gives a window its own taskbar button even when it has
  // an owner.
  window->ModifyExStyle(0, WS_EX_APPWINDOW);

  // The model's tab list arrives before activation.
  tab_ctrl_ = Find<IHVTabControl>(L"TabCtrlSetting");
  page_container_ = Find(L"PageContainer");
  lab_info_button_ = Find(L"ButtonLabInfo");
  new_hint_ = Find<IHVImage>(L"newHint");
  // Needs tab_ctrl_, where the buttons are looked up, and comes before the page factory is set
  // because CreatePage finds its tab in tabs_.
  for (int index = 0; index < kTabCount; ++index) AddTab(index, kTabButtons[index]);
  tab_ctrl_->SetPageContainer(page_container_);
  tab_ctrl_->SetPageFactory(page_factory_);
  return main_wnd_;
}

void SettingView::AddTab(int index, std::wstring_view button_name) {
  SettingTabInfo tab;
  tab.button = FindChildTabButton(tab_ctrl_, button_name);
  // A tab whose page this build lacks shows nowhere, whatever the model lists.
  tab.shown = HasPage(index);
  if (tab.button) tab.button->SetHidden(!tab.shown);
  // Stored even when the button is missing or hidden: GetNeighbourTabType steps through the
  // indices and takes a gap for the end of the bar.
  tabs_.emplace(index, std::move(tab));
}

void SettingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTabs, &SettingView::OnTabListChanged);
  Subscribe(model, Property::kClose, &SettingView::CloseWindow);
  Subscribe(model, Property::kTitle, &SettingView::SetWindowTitle);
}

void SettingView::OnActivate() {
  On(tab_ctrl_, hv::event::kTabSelectionChanged, &SettingView::OnTabChanged);
  On(main_wnd_, hv::event::kWindowClosing, &SettingView::OnWindowClosed);
  if (lab_info_button_) {
    for (const auto id : {hv::MessageId::kPointerEnter, hv::MessageId::kPointerLeave}) {
      messages_.AddForSender(lab_info_button_, id,
                             [this](hv::Message& message) { OnLabInfoMessage(message); });
    }
  }
  messages_.AddTunneling(tab_ctrl_, [this](hv::Message& message) { OnTabCtrlPreMessage(message); });
}

void SettingView::OnDeactivate() {
  video_render_helper_.DestroyRender();
  // These handlers capture this view, so they must not outlast its active time.
  messages_.Clear();
}

void SettingView::SelectTabFromParams(const Variant& params) {
  if (!params.IsObject()) return;
  // The presence of the key counts, not its value. The flag is kept until the next object of
  // parameters and goes out with the virtual background action in OnTabChanged.
  opened_from_menu_ = params.Has(kSelectedTabFromMenu);
  // Parameters without an id ask for index 0, the first tab.
  const int index = params.GetInt32(kSelectedTabId, 0);
  const auto found = tabs_.find(index);
  // A tab that is not shown would leave an empty page: the selection stays.
  if (found == tabs_.end() || !found->second.shown) return;
  tab_ctrl_->SelectIndex(index);
  // Tested after the selection, which may be what creates the page. Without a page there is nobody
  // to take the parameters.
  if (!found->second.page) return;
  SendViewEventTo(found->second.page.get(), PageEvent::kShowParams, params);
}

void SettingView::OnTabListChanged(const Variant& list) {
  if (!list.IsArray() || !tab_ctrl_) return;
  // The list is complete, not a set of changes: a tab it does not name ends up hidden. The loop
  // below only records the new state; the one after it applies that to the buttons.
  for (auto& [index, tab] : tabs_) tab.shown = false;
  IHVTabButton* to_select = nullptr;
  for (const Variant& item : list.AsArray()) {
    if (!item.IsObject()) continue;
    // An item without a type gets -1, which no entry has, and is skipped like an unknown tab.
    const int type = item.GetInt32(kType, -1);
    const auto found = tabs_.find(type);
    if (found == tabs_.end() || !found->second.button) continue;
    SettingTabInfo& tab = found->second;
    tab.shown = true;
    tab.button->SetText(item.GetWStr(kName));
    tab.red_dot_path = item.GetStr(kRedDotPath);
    // Only remembered here, since the button may still be hidden from before. If several items are
    // marked, the last one wins.
    if (item.GetBool(kSelected)) to_select = tab.button;
    // For other tabs being listed is enough to be shown; this one carries its own flags for
    // visibility and support, so it can be listed and still hidden, or shown but disabled.
    if (static_cast<Tab>(type) == Tab::kVirtualBackground) {
      tab.shown = item.GetBool(kIsShow);
      tab.enabled = item.GetBool(kIsSupport);
      tab.tool_tip = item.GetBool(kNeedToolTips);
      tab.tool_tip_text = item.GetStr(kToolTips);
      if (new_hint_) new_hint_->SetHidden(!item.GetBool(kShowNewHint));
    }
  }
  for (auto& [index, tab] : tabs_) {
    if (!tab.button) continue;
    tab.shown = tab.shown && HasPage(index);
    tab.button->SetHidden(!tab.shown);
    tab.button->SetEnabled(tab.enabled);
    if (tab.tool_tip) tab.button->SetToolTip(util::Utf8ToUtf16(tab.tool_tip_text));
    ApplyRedDot(tab);
  }
  // Runs after the buttons have their new visibility, so a tab that was just hidden is not
  // selected and the selection stays.
  if (to_select && !to_select->IsHidden()) tab_ctrl_->SelectButton(to_select);
}

void SettingView::ApplyRedDot(SettingTabInfo& tab) {
  // Hides the frame but keeps the badge and its last path. With the paths "a", empty, "a", the
  // third call only shows the frame again, as red_dot_shown_path still equals "a".
  if (tab.red_dot_path.empty()) {
    if (tab.red_dot_frame) tab.red_dot_frame->SetHidden(true);
    return;
  }
  // Each button hosts its own badge; the window's frame serves a skin whose buttons have none.
  hv::Ref<IHVFrame> frame = FindOptionalChild<IHVFrame>(tab.button.Get(), kRedDotFrame);
  if (!frame) frame = Find(kRedDotFrame);
  if (!frame) return;
  tab.red_dot_frame = frame;
  frame->SetHidden(false);
  if (!tab.red_dot) {
    tab.red_dot = MakeChild<CommonRedDotView>(contract::red_dot::kModelId, frame);
    tab.red_dot->SetPath(tab.red_dot_path);
    tab.red_dot_shown_path = tab.red_dot_path;
  } else if (tab.red_dot_shown_path != tab.red_dot_path) {
    // A badge told its path once would go on showing the first one.
    tab.red_dot->SetPath(tab.red_dot_path);
    tab.red_dot_shown_path = tab.red_dot_path;
  }
}

void SettingView::OnTabChanged(IZRData* event) {
  const auto button = event->GetInterface<IHVTabButton>(L"pTabButton");
  if (!button) return;
  // Matches by button to get the tab's index, which is the type the model knows; a button of a tab
  // that is not shown is ignored.
  const auto found = std::ranges::find_if(tabs_, [&](const auto& entry) {
    return entry.second.shown && entry.second.button == button.Get();
  });
  if (found == tabs_.end()) return;
  const int type = found->first;
  if (found->second.red_dot) found->second.red_dot->NotifyClicked();
  // This tab sends one more action, ahead of the selection, that tells whether the window was
  // opened from the menu.
  if (static_cast<Tab>(type) == Tab::kVirtualBackground) {
    SendAction(Action::kVirtualBackgroundClicked,
               Variant::Object({{kFromWhere, opened_from_menu_ ? kFromMenu : kNotFromMenu}}));
  }
  SendAction(Action::kSelectTab, Variant::Object({{kType, type}}));
}

void SettingView::OnTabCtrlPreMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown) return;
  if (message.key != VK_DOWN && message.key != VK_UP) return;
  // At either end of the bar the target is the current tab; the key is still consumed and the same
  // selection is sent again.
  const int target = GetNeighbourTabType(message.key == VK_DOWN, tab_ctrl_->GetSelectedButton());
  SendAction(Action::kSelectTab, Variant::Object({{kType, target}}));
  // The bar moves when the model answers with the new selection.
  message.handled = true;
  message.result = 0;
}

// Steps over hidden tabs. With 0, 1 and 3 shown, Down from 1 passes 2 and returns 3. Up from 0
// looks for -1, finds no entry and returns 0; Down from the last shown tab runs to kTabCount and
// returns that tab. With no current tab shown, the answer is the meeting tab.
int SettingView::GetNeighbourTabType(bool forward, IHVTabButton* current) const {
  const auto found = std::ranges::find_if(tabs_, [&](const auto& entry) {
    return entry.second.shown && current && entry.second.button == current;
  });
  if (found == tabs_.end()) return static_cast<int>(Tab::kMeeting);
  const int step = forward ? 1 : -1;
  for (int index = found->first + step;; index += step) {
    const auto next = tabs_.find(index);
    if (next == tabs_.end()) return found->first;
    if (next->second.shown) return index;
  }
}

void SettingView::OnLabInfoMessage(hv::Message& message) {
  // Hiding does not depend on the window being active, so a bubble still goes away after the user
  // has switched to another window.
  if (message.id == hv::MessageId::kPointerLeave) {
    HideTipsBubble();
    return;
  }
  if (!hv::helper::IsFrameWindowActive(main_wnd_)) return;
  ShowTipsBubble(ZRLoadString(L"IDS_SETTING_TIP_BETA"), lab_info_button_,
                 {.only_in_foreground = true});
}

void SettingView::CloseWindow() {
  // Posted, not sent, so the model's notification returns before the window begins to close. It is
  // the command that the title bar's close button gives, so both take the same way out.
  if (const hv::Ref<IHVWin> window = this->window()) {
    ::PostMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void SettingView::SetWindowTitle(const Variant& title) {
  if (const hv::Ref<IHVWin> window = this->window()) window->SetTitle(title.AsWStr());
}

void SettingView::OnWindowClosed() {
  // Dispose may release the last share held elsewhere, and tabs_ is still used after it.
  const auto alive = shared_from_this();
  Dispose();
  tabs_.clear();
}

bool SettingView::HasPage(int type) const {
  // The range is checked before the cast, which would turn -1 into a huge index. The last term is
  // false for a tab with no maker registered.
  return type >= 0 && type < kTabCount && pages_[static_cast<size_t>(type)];
}

ATL::CComPtr<IHVFrame> SettingView::CreatePage(IHVTabButton* button, IHVFrame* container) {
  for (auto& [index, tab] : tabs_) {
    // A tab makes its page only once: when it already has one, the loop passes it by and the
    // result is null.
    if (!button || tab.button != button || tab.page) continue;
    if (!HasPage(index)) return nullptr;
    // If the maker fails, the entry stays without a page, so a later call tries again.
    tab.page = pages_[static_cast<size_t>(index)](*this, container);
    if (!tab.page) return nullptr;
    // The caller gets only the frame; the page object itself stays in tabs_ until the window
    // closes or the view is destroyed.
    return ATL::CComPtr<IHVFrame>(tab.page->root_frame().Get());
  }
  return nullptr;
}
