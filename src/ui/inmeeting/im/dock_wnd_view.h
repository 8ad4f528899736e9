#pragma once

#include <array>
#include <functional>
#include <memory>

#include "contract/dock.h"
#include "ui/inmeeting/im/dock_geometry.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

// Where the chat and the member panel live while a meeting runs: docked in a column of the meeting
// window beside the meeting, the member list above the chat with a bar between them, or each in a
// window of its own. It owns both panels and moves their root elements between the dock and those
// windows, widens the meeting window as the dock opens and narrows it as the dock closes, and
// reports the windows' places, the split and the dock's width to its model, which hands them back
// in its window descriptions. It has no skin: it works on elements of the meeting window, its host.
class DockWndView : public ViewOf<contract::dock::Contract> {
 public:
  using WndType = contract::dock::WndType;

  // Makes the panels. The client's own make the member panel; a test makes others.
  struct Panels {
    // Builds the panel of a window type in `container`, as a child of `dock`, and activates it;
    // null for one that the client lacks.
    std::function<std::shared_ptr<AppBaseView>(AppBaseView& dock, WndType type, IHVFrame* container,
                                               const Variant& params)>
        make;
    // The member panel is to show a tab of contract::dock::MembersTab.
    std::function<void(AppBaseView& member_panel, const Variant& tab)> switch_tab;
    // The panel of a window closes as by its own close button.
    std::function<void(AppBaseView& panel)> close;
  };
  static Panels ClientPanels();

  explicit DockWndView(Panels panels = ClientPanels());
  ~DockWndView() override;

  // The meeting window enters or leaves full screen.
  void OnFullScreenChanged(bool full_screen);

 private:
  // A chat or a member list, and where it is.
  struct Slot {
    WndType type;
    const wchar_t* container;  // Its container in the dock.
    const wchar_t* window_skin;
    // What the log says of it.
    const char* unknown_state;
    const char* no_container;
    const char* place_not_kept;
    bool docked = false;
    hv::Ref<IHVStandardWin> window;  // While it floats.
    ViewHolder<AppBaseView> view;
  };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  Slot& SlotOf(WndType type);
  Slot& OtherSlot(const Slot& slot);

  void OnWndInfoUpdate(const Variant& descriptions);
  void OnSwitchTab(const Variant& tab);
  void ShowWnd(Slot& slot, const dock::DockWndInfo& info);
  void FloatWnd(Slot& slot, const dock::DockWndInfo& info);
  void DockWnd(Slot& slot, const dock::DockWndInfo& info);
  // The other panel, when it floats, moves aside if the meeting window has widened under it.
  void MoveFloatingAside(const Slot& docked);
  void SplitDock(int height, double splitter_pos);
  void CreateDockPanel();
  void AddToContainer(Slot& slot, IHVFrame* container);
  void RemoveWnd(Slot& slot);
  void RemoveFromDock(Slot& slot);
  void SaveSplitterPos();
  void CollapseDock();
  void SaveWndPosIfNeeded();
  void SaveWndPos(const Slot& slot);

  // The meeting window.
  RECT MeetingMonitor();
  // A size of the model's, no larger than the meeting's monitor.
  SIZE WithinMonitor(double width, double height);
  dock::Ratio CalcRatioFromPos(const RECT& screen_rect, SIZE logical_size);
  POINT CalcWndPosFromRatio(dock::Ratio ratio, SIZE logical_size);
  POINT PlaceBesideMeeting(const Slot& slot, POINT placed, SIZE device_size);
  void SetMeetingMinSize(double width, double height);
  bool IsMeetingWindowNormal();
  void WidenMeetingWindow(int by);
  void NarrowMeetingWindow(int by);
  void KeepWndInMonitor();
  void KeepButtonsFromPointer();
  void FitWndToMonitor();

  void OnDockViewSizeChanged();
  void OnSysCommand(const hv::Message& message);
  void OnAsyncCall(ZRTimerId id);

  const Panels panels_;
  bool maximised_ = false;
  bool minimised_ = false;
  dock::DockWndInfo info_;
  bool can_dock_ = false;
  bool widened_ = false;  // The dock made the meeting window wider as it opened.
  // The skin's width of the dock, to which the user can always narrow it back.
  int default_dock_width_ = 0;
  hv::Ref<IHVWin> meeting_wnd_;
  hv::Ref<IHVStackPanel> dock_panel_;
  hv::Ref<IHVFrame> dock_splitter_;
  hv::Ref<IHVSplitter> main_splitter_;
  hv::Ref<IHVFrame> dock_view_;
  std::array<Slot, 2> slots_;
  CZRAsyncCallbackPtr<DockWndView> deferred_{this, &DockWndView::OnAsyncCall};
};
