#include "ui/inmeeting/in_meeting_children.h"

#include "contract/bullet_chat.h"
#include "contract/dock.h"
#include "contract/greeting.h"
#include "contract/handsup.h"
#include "contract/interpretation.h"
#include "contract/noise_tips.h"
#include "contract/record.h"
#include "contract/toolbar.h"
#include "contract/waiting_room.h"
#include "contract/waiting_room_notice.h"
#include "ui/inmeeting/im/dock_wnd_view.h"
#include "ui/inmeeting/im/emoji_float_wnd_view.h"
#include "ui/inmeeting/im/solicitude_float_wnd_view.h"
#include "ui/inmeeting/simultaneous/simultaneous_speak_switch_view.h"
#include "ui/inmeeting/tips/waiting_room_notify_view.h"
#include "ui/inmeeting/view/handsup/handsup_tips_view.h"
#include "ui/inmeeting/view/record/record_status_bar_view.h"
#include "ui/inmeeting/view/toolbar/noise_tips_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_view.h"
#include "ui/waitingroom/in_waitingroom_view.h"

using framework::Variant;

InMeetingChildren::InMeetingChildren() = default;

InMeetingChildren::~InMeetingChildren() = default;

void InMeetingChildren::Build(AppView& owner, IHVWin* share_window, const Variant& params) {
  const std::weak_ptr<AppBaseView> parent = owner.weak_from_this();
  const hv::Ref<IHVFrame> window = owner.root_frame();

  toolbar =
      MakeView<ToolbarView>(orvane::GetAppViewModel(contract::toolbar::kModelId), share_window);
  toolbar->Init(parent, window, params);

  handsup_tips =
      MakeView<HandsupTipsView>(orvane::GetAppViewModel(contract::handsup::kModelId), share_window);
  handsup_tips->Init(parent, window, params);

  waiting_room =
      MakeView<InWaitingRoomView>(orvane::GetAppViewModel(contract::waiting_room::kModelId));
  waiting_room->Init(parent, FindChildFrame(window, L"WaitingRoomStackPannel"));
  waiting_room->HideWaitingRoom();

  noise_tips = MakeView<NoiseTipsView>(orvane::GetAppViewModel(contract::noise_tips::kModelId),
                                       share_window);
  noise_tips->Init(parent, window);

  const auto record_bar =
      MakeView<RecordStatusBarView>(orvane::GetAppViewModel(contract::record_status::kModelId));
  record_status_bar = record_bar;
  record_bar->Init(parent, window);

  waiting_member_notice = MakeView<WaitingRoomNotifyView>(
      orvane::GetAppViewModel(contract::waiting_room_notice::kModelId),
      FindChildFrame(window, L"rootView"));
  waiting_member_notice->Init(parent, WaitingRoomNotifyView::CreateHostWindow(window));

  dock = MakeView<DockWndView>(orvane::GetAppViewModel(contract::dock::kModelId));
  dock->Init(parent, window, params);

  interpretation_switch = MakeView<SimultaneousSpeakSwitchView>(
      orvane::GetAppViewModel(contract::interpretation::kSwitchModelId));
  interpretation_switch->Init(parent, FindChildFrame(window, L"rootView"));

  bullets = MakeView<EmojiFloatWndView>(orvane::GetAppViewModel(contract::bullet_chat::kModelId));
  // Each in a window of its own over the video.
  bullets->Init(parent, FindChildFrame(window, L"rootView"));
  sharing_bullets =
      MakeView<EmojiFloatWndView>(orvane::GetAppViewModel(contract::bullet_chat::kModelId),
                                  EmojiFloatWndView::Place::kOnMonitor);
  sharing_bullets->Init(parent, window);

  greeting = MakeView<SolicitudeWndView>(orvane::GetAppViewModel(contract::greeting::kModelId));
  greeting->Init(parent, FindChildFrame(window, L"rootView"));
}

void InMeetingChildren::Dispose() {
  toolbar.Reset();
  handsup_tips.Reset();
  waiting_member_notice.Reset();
  waiting_room.Reset();
  noise_tips.Reset();
  record_status_bar.Reset();
  interpretation_switch.Reset();
  dock.Reset();
  bullets.Reset();
  sharing_bullets.Reset();
  greeting.Reset();
}

void InMeetingChildren::SendToolbarAction(contract::toolbar::Action action,
                                          const Variant& argument) {
  if (toolbar) toolbar->SendToolbarAction(action, argument);
}
