/*
 * Carries out what the dock's model publishes about the chat and the member list, moving each
 * between a container in the dock and a window of its own. Each has a Slot with its view, its
 * window and whether it is docked; the view is made once and its root frame changes parents, so a
 * move keeps the panel's content. OnWndInfoUpdate leads through ShowWnd to DockWnd or FloatWnd, or
 * to RemoveWnd. The first panel to dock opens the dock and the last to leave collapses it. Places,
 * the dock's width and the split go back to the model as actions, sent before the windows or
 * heights they describe are gone.
 */
#include "ui/inmeeting/im/dock_wnd_view.h"

#include <algorithm>
#include <utility>

#include "ui/inmeeting/im/chat_panel/chat_panel_view.h"
#include "ui/inmeeting/view/members/members_view.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

namespace key = contract::dock;
using contract::dock::Action;
using contract::dock::Property;
using contract::dock::WndState;
using WndType = DockWndView::WndType;

// Ids of calls posted to deferred_, which OnAsyncCall carries out.
constexpr ZRTimerId kReportRestore = 1;
// After the window's close request, which the window is still handling.
constexpr ZRTimerId kCloseChat = 2;
constexpr ZRTimerId kCloseMemberList = 3;
// Windows uses the low four bits of a system command for itself, so they are cleared before
// comparing: 0xF032 becomes 0xF030, SC_MAXIMIZE.
constexpr UINT kSystemCommandMask = 0xFFF0;

// The chat's window takes no least size from the model.
constexpr SIZE kChatMinSize = {380, 280};

// Drops the fraction towards zero. Sizes from a description were already held to about a million
// either way by ParseDockWndInfo, so they fit an int.
int Truncated(double value) { return static_cast<int>(value); }

// A slot can still refer to a window that has been destroyed, so a reference that is not null is
// not enough to use it.
bool Floats(const hv::Ref<IHVStandardWin>& window) { return window && !window->IsDestroyed(); }

}  // namespace

// The places where the dock depends on the two concrete panel classes; the rest of its code
// handles them as AppBaseView.
DockWndView::Panels DockWndView::ClientPanels() {
  return {
      .make = [](AppBaseView& dock, WndType type, IHVFrame* container,
                 const Variant& params) -> std::shared_ptr<AppBaseView> {
        if (type == WndType::kChat) {
          return MakeChildOf<ChatPanelView>(dock, contract::chat_panel::kModelId, container,
                                            params);
        }
        return MakeChildOf<MembersView>(dock, contract::members::kModelId, container, params);
      },
      .switch_tab =
          [](AppBaseView& member_panel, const Variant& tab) {
            // The cast relies on OnSwitchTab, which passes the view of the member list's slot.
            static_cast<MembersView&>(member_panel).OnSwitchTab(tab);
          },
      .close =
          [](AppBaseView& panel) {
            if (auto* const chat = dynamic_cast<ChatPanelView*>(&panel)) return chat->Close();
            // Whatever is not the chat must be a MembersView, as `make` above creates no third
            // kind.
            static_cast<MembersView&>(panel).Close();
          },
  };
}

// The order of the slots is fixed, since SlotOf and OtherSlot find them by index: the chat first,
// the member list second.
DockWndView::DockWndView(Panels panels)
    : panels_(std::move(panels)),
      slots_{Slot{.type = WndType::kChat,
                  .container = L"containerBottom",
                  .window_skin = L"platformxtml:IMWnd.xml|imWnd",
                  .unknown_state = "Show Im Wnd Error!!!",
                  .no_container = "container_bottom is nil",
                  .place_not_kept = "im_wnd_ maxmized or minimized."},
             Slot{.type = WndType::kMemberList,
                  .container = L"containerTop",
                  .window_skin = L"platformxtml:MemberListWnd.xml|memberListWnd",
                  .unknown_state = "Show Member List Wnd Error!!!",
                  .no_container = "container_top is nil",
                  .place_not_kept = "member_list_wnd_ maxmized or minimized."}} {}

// Deferred calls go first, so that none runs on a panel being torn down. Unlike RemoveWnd, this
// neither saves a place nor reports to the model.
DockWndView::~DockWndView() {
  deferred_.EraseAll();
  for (Slot& slot : slots_) {
    slot.view.Reset();
    if (Floats(slot.window)) slot.window->Close(0);
  }
}

// ---- Life ---------------------------------------------------------------------------------------

hv::Ref<IHVFrame> DockWndView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // The dock makes no frame of its own, hence the null result; it works on frames that the meeting
  // window already has. The dock's width is noted here, before DockWnd changes it, and later
  // bounds the splitter's least extent.
  meeting_wnd_ = ATL::QueryAs<IHVWin>(host);
  dock_view_ = FindChildFrame(host, L"dockView");
  default_dock_width_ = dock_view_->GetWidth();
  main_splitter_ = FindChild<IHVSplitter>(host, L"inMeetingMainSplitter");
  return nullptr;
}

void DockWndView::SubscribeProperties(Model* model) {
  // Kept for AddToContainer, which hands it to the chat panel as it makes one.
  Subscribe(model, Property::kCanDock, [this](const Variant& can) { can_dock_ = can.AsBool(); });
  Subscribe(model, Property::kWndInfo, &DockWndView::OnWndInfoUpdate);
  Subscribe(model, Property::kMembersTab, &DockWndView::OnSwitchTab);
}

void DockWndView::OnActivate() {
  messages_.AddMessageHandler(dock_view_, hv::MessageId::kSizeChanged,
                              &DockWndView::OnDockViewSizeChanged);
  messages_.AddMessageHandler(meeting_wnd_, hv::MessageId::kSystemCommand,
                              &DockWndView::OnSysCommand);
}

void DockWndView::OnDeactivate() {
  // Docked panels are reported but stay in the dock. A slot has no window while it is docked, so
  // the second loop reports the others and no panel is reported twice.
  for (const Slot& slot : slots_) {
    if (slot.docked) SendAction(Action::kPanelDeactivated, static_cast<int>(slot.type));
  }
  for (Slot& slot : slots_) {
    if (!slot.window) continue;
    // Also saves the window's place, so it has to come while the window is still open.
    RemoveWnd(slot);
    SendAction(Action::kPanelDeactivated, static_cast<int>(slot.type));
  }
  messages_.Clear();
  deferred_.EraseAll();
}

DockWndView::Slot& DockWndView::SlotOf(WndType type) {
  // Any type other than kChat lands in the member list's slot.
  return type == WndType::kChat ? slots_[0] : slots_[1];
}

DockWndView::Slot& DockWndView::OtherSlot(const Slot& slot) {
  return &slot == &slots_[0] ? slots_[1] : slots_[0];
}

// ---- What the model asks for --------------------------------------------------------------------

void DockWndView::OnWndInfoUpdate(const Variant& descriptions) {
  for (const Variant& description : descriptions.AsArray()) {
    Slot& slot = SlotOf(description.GetEnum<WndType>(key::kWndType));
    // Stored before the panel is shown or removed, because removing the last docked panel reaches
    // CollapseDock, which takes the meeting's least size from info_. With several descriptions,
    // the last one stays.
    info_ = dock::ParseDockWndInfo(description);
    if (description.GetBool(key::kShow)) {
      ShowWnd(slot, info_);
    } else {
      RemoveWnd(slot);
    }
  }
}

void DockWndView::OnSwitchTab(const Variant& tab) {
  // Without a member list the tab is dropped; nothing here keeps it for a later one.
  if (AppBaseView* const members = SlotOf(WndType::kMemberList).view.get()) {
    panels_.switch_tab(*members, tab);
  }
}

void DockWndView::ShowWnd(Slot& slot, const dock::DockWndInfo& info) {
  switch (info.wnd_state) {
    case WndState::kDocked: {
      // Asked before DockWnd, which unhides the dock: the window is moved from under the pointer
      // only when this call opened it.
      const bool opens = dock_view_->IsHidden();
      // After the widening, which the least size would otherwise take in advance.
      DockWnd(slot, info);
      SetMeetingMinSize(info.in_meeting_dock_min_width, info.in_meeting_dock_min_height);
      slot.docked = true;
      // The docked least size may have made the window wider than its monitor, so the fit comes
      // after it.
      FitWndToMonitor();
      if (opens) KeepButtonsFromPointer();
      // The meeting window may have grown or moved over the other panel's window, which is then
      // placed anew.
      return MoveFloatingAside(slot);
    }
    case WndState::kFloating:
      return FloatWnd(slot, info);
  }
  ORVANE_LOG(Error) << slot.unknown_state << " wnd_state = " << static_cast<int>(info.wnd_state);
}

// Takes the panel out of the dock, if it is there, and puts it in its own window at the place the
// model remembers. A window that is already open is left as it stands unless the description
// forces activation; with it, the window is sized, placed and raised again.
void DockWndView::FloatWnd(Slot& slot, const dock::DockWndInfo& info) {
  RemoveFromDock(slot);
  if (Floats(slot.window) && !info.force_activate) {
    slot.docked = false;
    return;
  }
  if (!Floats(slot.window)) {
    slot.window = CreateHVStandardWinByXtml(slot.window_skin, meeting_wnd_);
    // The system's closing, as Alt+F4, is the panel's own close, which the model carries out:
    // closing the window itself would lose the panel.
    messages_.AddMessageHandler(
        slot.window, hv::MessageId::kCloseRequest, [this, type = slot.type](hv::Message& message) {
          message.handled = true;
          deferred_.Post(type == WndType::kChat ? kCloseChat : kCloseMemberList);
        });
  }
  // `size` is in 96 dpi pixels, as SetSize takes it here; the place and the scaled size below are
  // in device pixels.
  const SIZE size = WithinMonitor(info.width, info.height);
  slot.window->SetSize(size);
  slot.window->SetMinSize(
      slot.type == WndType::kChat ? kChatMinSize : WithinMonitor(info.min_width, info.min_height));
  AddToContainer(slot, slot.window);
  // The frame may come from the dock's container, so it is told to fill its new parent.
  if (slot.view) slot.view->root_frame()->SetFillParent();

  const POINT place = PlaceBesideMeeting(
      slot, CalcWndPosFromRatio({info.center_x, info.center_y}, size), hv::dpi::Scaled(size));
  {
    // The inner scope ends the helper's effect before the window is raised, so that only the
    // position and the showing go without scaling.
    const CDPIScaleIgnoreHelper device_pixels;
    slot.window->SetPosition(place);
    slot.window->Show(SW_SHOW);
  }
  BringFrameWindowToTop(slot.window);
  slot.docked = false;
}

void DockWndView::DockWnd(Slot& slot, const dock::DockWndInfo& info) {
  // The panel's own window is closed at the end, and its place could not be read after that.
  SaveWndPosIfNeeded();
  if (dock_view_->IsHidden()) {
    // The window grows by the dock's width before the dock appears, so the meeting keeps its room:
    // a meeting 960 wide with a dock of 340 becomes 1300. A dock that is already open skips this
    // block and keeps the width it has.
    WidenMeetingWindow(WithinMonitor(info.dock_width, 0).cx);
    KeepWndInMonitor();
    // The width that it opens at may be one that the user widened it to.
    main_splitter_->SetMinExtent(std::min(Truncated(info.dock_width), default_dock_width_));
    main_splitter_->SetMaxExtent(Truncated(info.dock_max_width));
    dock_view_->SetWidth(Truncated(info.dock_width));
    dock_view_->SetHidden(false);
    main_splitter_->SetHidden(false);
  }
  CreateDockPanel();

  const hv::Ref<IHVFrame> own = FindChildFrame(dock_panel_, slot.container);
  const hv::Ref<IHVFrame> other = FindChildFrame(dock_panel_, OtherSlot(slot).container);
  // Moves the view out of its floating window before that window is closed below, which would
  // otherwise take the view's frame with it.
  AddToContainer(slot, own);
  own->SetHidden(false);
  dock_splitter_->SetHidden(other->IsHidden());

  const int height = dock_panel_->GetHeight();
  if (other->IsHidden()) {
    own->SetHeight(height);
  } else {
    SplitDock(height, info.splitter_pos);
  }
  if (Floats(slot.window)) slot.window->Close(0);
  slot.window = nullptr;
}

void DockWndView::MoveFloatingAside(const Slot& docked) {
  const Slot& other = OtherSlot(docked);
  if (!Floats(other.window) || !other.window->IsVisible()) return;
  const RECT rect = other.window->GetScreenRect();
  // The current place comes back unchanged if it is clear of the meeting window, so a window that
  // is not in the way does not move.
  const POINT place = PlaceBesideMeeting(other, hv::OriginOf(rect), hv::SizeOf(rect));
  const CDPIScaleIgnoreHelper device_pixels;
  other.window->SetPosition(place);
}

// The bar can be dragged only as far as both keep their least heights.
void DockWndView::SplitDock(int height, double splitter_pos) {
  const dock::DockSplit split = dock::SplitDockHeight(height, splitter_pos);
  FindChildFrame(dock_panel_, L"containerTop")->SetHeight(split.top);
  FindChildFrame(dock_panel_, L"containerBottom")->SetHeight(split.bottom);
  if (const auto bar = ATL::QueryAs<IHVSplitter>(dock_splitter_.Get())) {
    // The extents are those of the chat below the bar. At a height of 800 split in half, the chat
    // has 399 and can range from 248 to 446, which leaves the list 352. At 300 it has 123, and
    // both limits become 123, so the bar cannot move.
    bar->SetMinExtent(std::min(dock::kLeastChatHeight, split.bottom));
    bar->SetMaxExtent(std::max(height - 2 - dock::kLeastMemberListHeight, split.bottom));
  }
}

void DockWndView::CreateDockPanel() {
  // The stack and its bar are made at the first docking and then kept, hidden containers included,
  // so other methods test dock_panel_ before they look inside.
  if (dock_panel_) return;
  dock_panel_ =
      CreateByXtml<IHVStackPanel>(L"platformxtml:InmeetingWnd.xml|meetingDockPannel", dock_view_);
  dock_splitter_ = FindChildFrame(dock_panel_, L"meetingSplitter");
}

// Makes the slot's view inside `container` on first use, and afterwards moves the existing one
// there.
void DockWndView::AddToContainer(Slot& slot, IHVFrame* container) {
  if (dock_panel_) {
    const hv::Ref<IHVFrame> other = FindChildFrame(dock_panel_, OtherSlot(slot).container);
    // The other panel gets the full height for now; when this one is docking, DockWnd splits the
    // height again afterwards.
    if (!other->IsHidden()) other->SetHeight(dock_panel_->GetHeight());
  }
  if (!slot.view) {
    const Variant params = slot.type == WndType::kChat
                               ? Variant::Object({{key::kCanDockWnd, can_dock_}})
                               : this->params();
    slot.view = panels_.make(*this, slot.type, container, params);
    return;
  }
  const hv::Ref<IHVFrame> root = slot.view->root_frame();
  // The root is taken from its old parent before it is inserted, as it can have one parent at a
  // time.
  if (IHVFrame* const parent = root->GetParent()) parent->DelFrame(root);
  container->InsertFrame(root, 0);
}

void DockWndView::RemoveWnd(Slot& slot) {
  // Needs the view's root frame to detach it, so it runs before the view is released.
  RemoveFromDock(slot);
  slot.view.Reset();
  if (slot.window) {
    SaveWndPosIfNeeded();
    if (Floats(slot.window)) slot.window->Close(0);
    slot.window = nullptr;
  }
  slot.docked = false;
}

void DockWndView::RemoveFromDock(Slot& slot) {
  if (!dock_panel_) return;
  const hv::Ref<IHVFrame> own = FindChildFrame(dock_panel_, slot.container);
  if (!own) {
    ORVANE_LOG(Failure) << slot.no_container;
    return;
  }
  // Nothing to do for a panel that is not in the dock, which lets FloatWnd and RemoveWnd call this
  // without asking first.
  if (own->IsHidden() || dock_view_->IsHidden()) return;

  const hv::Ref<IHVFrame> other = FindChildFrame(dock_panel_, OtherSlot(slot).container);
  if (slot.view) own->DelFrame(slot.view->root_frame());
  own->SetHidden(true);
  dock_splitter_->SetHidden(true);
  if (other->IsHidden()) return CollapseDock();
  // Read before the other container takes the full height. If that one is the member list's, the
  // share saved afterwards would be that of a list with the dock to itself.
  SaveSplitterPos();
  other->SetHeight(dock_panel_->GetHeight());
}

// ---- What the dock reports ----------------------------------------------------------------------

void DockWndView::SaveSplitterPos() {
  const int height = dock_panel_->GetHeight();
  if (height <= 0) return;
  const hv::Ref<IHVFrame> top = FindChildFrame(dock_panel_, L"containerTop");
  const double top_height = top ? top->GetHeight()
                                : height - dock_splitter_->GetHeight() -
                                      FindChildFrame(dock_panel_, L"containerBottom")->GetHeight();
  // A share of zero is not sent, so a container without height does not replace the share the
  // model has.
  const double share = top_height / height;
  if (share > 0) SendAction(Action::kSaveSplitterPos, share);
}

void DockWndView::CollapseDock() {
  // The least size is lowered first, since the docked one would stop the narrowing: a window held
  // at 1300 could not go back to 960.
  SetMeetingMinSize(info_.in_meeting_min_width, info_.in_meeting_min_height);
  // The width is the one the dock has now, which the user may have dragged, and the window narrows
  // by exactly that. The same width is saved for the next opening.
  const int width = dock_view_->GetWidth();
  dock_view_->SetHidden(true);
  main_splitter_->SetHidden(true);
  NarrowMeetingWindow(width);
  SendAction(Action::kSaveDockWidth, static_cast<double>(width));
}

// A window that is minimised or maximised has no place of its own to keep; the other may still.
void DockWndView::SaveWndPosIfNeeded() {
  for (const Slot& slot : slots_) {
    if (!Floats(slot.window)) continue;
    if (slot.window->GetWindowState() != hv::WindowState::kRestored) {
      ORVANE_LOG(Trace) << slot.place_not_kept;
      continue;
    }
    SaveWndPos(slot);
  }
}

void DockWndView::SaveWndPos(const Slot& slot) {
  const RECT rect = slot.window->GetScreenRect();
  const float scale = hv::dpi::GetDPIScale();
  // The size is turned into 96 dpi pixels while the rectangle's corner stays in device pixels: at
  // a scale of 1.5, a window of 570 by 645 is saved as 380 by 430.
  const SIZE logical = {Truncated(hv::Width(rect) / scale), Truncated(hv::Height(rect) / scale)};
  // Too low to be of use, as a window that has not yet been laid out.
  if (logical.cy <= 100) return;
  const dock::Ratio ratio = CalcRatioFromPos(rect, logical);
  SendAction(Action::kSaveWndPos, Variant::Object({{key::kWndType, static_cast<int>(slot.type)},
                                                   {key::kCenterX, ratio.x},
                                                   {key::kCenterY, ratio.y},
                                                   {key::kWidth, double{logical.cx}},
                                                   {key::kHeight, double{logical.cy}}}));
}

// ---- The meeting window and its monitor ---------------------------------------------------------

RECT DockWndView::MeetingMonitor() {
  const RECT rect = meeting_wnd_->GetScreenRect();
  return hv::helper::GetMonitorRectFromPoint(hv::CenterOf(rect));
}

// A window newly opened beside the meeting window has been laid out by the time its neighbour
// opens, so the neighbour's own rectangle is the one to keep clear of.
POINT DockWndView::PlaceBesideMeeting(const Slot& slot, POINT placed, SIZE device_size) {
  constexpr int kGap = 8;
  std::vector<RECT> others;
  if (const Slot& other = OtherSlot(slot); Floats(other.window) && other.window->IsVisible()) {
    others.push_back(other.window->GetScreenRect());
  }
  const RECT meeting = meeting_wnd_->GetScreenRect();
  return dock::PlaceBesideMeeting(placed, device_size, meeting,
                                  hv::helper::GetMonitorRectFromPoint(hv::CenterOf(meeting)),
                                  others, hv::dpi::Scaled(kGap));
}

dock::Ratio DockWndView::CalcRatioFromPos(const RECT& screen_rect, SIZE logical_size) {
  // Measured against the meeting's monitor even if the panel stands on another, as
  // CalcWndPosFromRatio does in reverse.
  return dock::RatioFromWindowRect(screen_rect, logical_size, MeetingMonitor());
}

POINT DockWndView::CalcWndPosFromRatio(dock::Ratio ratio, SIZE logical_size) {
  const POINT place = dock::PlaceByRatio(ratio, logical_size, MeetingMonitor());
  // The monitor here is the one at the computed place, not the meeting's, so that a panel
  // remembered on a second screen is not pulled back to the first.
  return dock::KeepOnMonitor(place, hv::dpi::Scaled(logical_size),
                             hv::helper::GetMonitorRectFromPoint(place));
}

SIZE DockWndView::WithinMonitor(double width, double height) {
  const RECT monitor = MeetingMonitor();
  // The monitor is converted to 96 dpi pixels before the comparison: one 1920 wide at a scale of 2
  // allows 960, so a width of 1300 becomes 960.
  return {std::min(Truncated(width), hv::dpi::Unscale(hv::Width(monitor))),
          std::min(Truncated(height), hv::dpi::Unscale(hv::Height(monitor)))};
}

// Never larger than the monitor, which the window could then not fit.
void DockWndView::SetMeetingMinSize(double width, double height) {
  meeting_wnd_->SetMinSize(WithinMonitor(width, height));
}

// A maximised or full-screen window keeps its size, and the meeting gives the dock its room. So
// the window is narrowed again only if the dock widened it.
bool DockWndView::IsMeetingWindowNormal() {
  return meeting_wnd_->GetWindowState() == hv::WindowState::kRestored &&
         !meeting_wnd_->IsFullScreen();
}

void DockWndView::WidenMeetingWindow(int by) {
  widened_ = IsMeetingWindowNormal();
  if (widened_) meeting_wnd_->SetWidth(meeting_wnd_->GetWidth() + by);
}

void DockWndView::NarrowMeetingWindow(int by) {
  // The exchange stands first, so the flag is cleared even if the window is maximised by now and
  // keeps its width.
  if (std::exchange(widened_, false) && IsMeetingWindowNormal()) {
    meeting_wnd_->SetWidth(meeting_wnd_->GetWidth() - by);
  }
}

// The window widens under the pointer that pressed Merge on a panel's window beside it, which
// would then rest on its title bar's buttons.
void DockWndView::KeepButtonsFromPointer() {
  constexpr int kMargin = 8;
  const hv::Ref<IHVFrame> buttons = FindChildFrame(meeting_wnd_, L"sysButton");
  if (!buttons || !IsMeetingWindowNormal()) return;
  const RECT rect = meeting_wnd_->GetScreenRect();
  const POINT place = dock::KeepButtonsFromPointer(
      rect, buttons->GetScreenRect(), dock_view_->GetScreenRect(), hv::CursorPosition(),
      hv::helper::GetMonitorRectFromPoint(hv::CenterOf(rect)), hv::dpi::Scaled(kMargin));
  if (place.x == rect.left && place.y == rect.top) return;
  const CDPIScaleIgnoreHelper device_pixels;
  meeting_wnd_->SetPosition(place);
}

void DockWndView::KeepWndInMonitor() {
  const RECT rect = meeting_wnd_->GetScreenRect();
  // Found by the top left corner, since widening can carry the centre over to the next monitor.
  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::OriginOf(rect));
  if (rect.right > monitor.right) meeting_wnd_->Center();
}

void DockWndView::FitWndToMonitor() {
  const RECT rect = meeting_wnd_->GetScreenRect();
  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::OriginOf(rect));
  if (hv::Width(rect) <= hv::Width(monitor)) return;
  const CDPIScaleIgnoreHelper device_pixels;
  meeting_wnd_->SetSize({hv::Width(monitor), hv::Height(rect)});
  meeting_wnd_->Center();
}

// ---- Messages -----------------------------------------------------------------------------------

void DockWndView::OnDockViewSizeChanged() {
  // A resize can arrive before the first docking has made the stack.
  if (!dock_panel_) return;
  const int height = dock_panel_->GetHeight();
  const hv::Ref<IHVFrame> top = FindChildFrame(dock_panel_, L"containerTop");
  const hv::Ref<IHVFrame> bottom = FindChildFrame(dock_panel_, L"containerBottom");
  if (!top->IsHidden() && !bottom->IsHidden()) {
    SplitDock(height, 0.5);
  } else if (!top->IsHidden()) {
    top->SetHeight(height);
  } else if (!bottom->IsHidden()) {
    bottom->SetHeight(height);
  }
}

// Owned windows hide and come back with the meeting window by themselves.
void DockWndView::OnSysCommand(const hv::Message& message) {
  switch (message.code & kSystemCommandMask) {
    case SC_MAXIMIZE:
      SendAction(Action::kMeetingFilled);
      maximised_ = true;
      minimised_ = false;
      return;
    case SC_RESTORE:
      // The window has not acted on the command yet, so its state tells what it is being restored
      // from. Coming back from minimised, a maximised window is maximised again: maximised_ stays
      // set and nothing is reported.
      minimised_ = meeting_wnd_->GetWindowState() == hv::WindowState::kMinimized;
      if (maximised_ && !minimised_) {
        // Posted, so that the model hears of it after the window has handled the command.
        deferred_.Post(kReportRestore);
        maximised_ = false;
      }
      minimised_ = false;
      return;
    case SC_MINIMIZE:
      minimised_ = true;
      return;
  }
}

void DockWndView::OnAsyncCall(ZRTimerId id) {
  switch (id) {
    case kReportRestore:
      return SendAction(Action::kMeetingRestored);
    case kCloseChat:
    case kCloseMemberList: {
      const Slot& slot = SlotOf(id == kCloseChat ? WndType::kChat : WndType::kMemberList);
      // Checked again because the panel may have been docked or removed since the call was posted.
      if (slot.view && Floats(slot.window) && panels_.close) panels_.close(*slot.view.get());
      return;
    }
  }
}

void DockWndView::OnFullScreenChanged(bool full_screen) {
  // To the model, full screen counts the same as maximised.
  SendAction(full_screen ? Action::kMeetingFilled : Action::kMeetingRestored);
}
