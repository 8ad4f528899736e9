/*
 * Builds the views that accompany the main meeting window and takes them down again. Build gets
 * the root frame from the owner and gives MakeChildOf that frame, or a named frame inside it,
 * together with the model id of the view. The toolbar, the raised-hands badge and the noise badge
 * are also handed the share window, so that window has to exist before Build runs. The holders
 * stay filled until Dispose, and SendToolbarAction checks the toolbar's holder before it forwards
 * anything.
 */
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

// The header merely forward-declares the view types. Their definitions are included here, so the
// holders are constructed and destroyed where the types are complete.
InMeetingChildren::InMeetingChildren() = default;

InMeetingChildren::~InMeetingChildren() = default;

void InMeetingChildren::Build(AppView& owner, IHVWin* share_window, const Variant& params) {
  const hv::Ref<IHVFrame> window = owner.root_frame();

  toolbar =
      MakeChildOf<ToolbarView>(owner, contract::toolbar::kModelId, window, params, share_window);
  handsup_tips = MakeChildOf<HandsupTipsView>(owner, contract::handsup::kModelId, window, params,
                                              share_window);
  waiting_room = MakeChildOf<InWaitingRoomView>(owner, contract::waiting_room::kModelId,
                                                FindChildFrame(window, L"WaitingRoomStackPannel"));
  // The window starts on its meeting page. InMeetingView::EnterWaitingRoom shows this view once
  // the model reports the waiting room.
  waiting_room->HideWaitingRoom();
  noise_tips =
      MakeChildOf<NoiseTipsView>(owner, contract::noise_tips::kModelId, window, {}, share_window);
  record_status_bar =
      MakeChildOf<RecordStatusBarView>(owner, contract::record_status::kModelId, window);
  // Unlike its neighbours, the notice sits in a host window that is created for it, and gets
  // "rootView" as a separate argument.
  waiting_member_notice = MakeChildOf<WaitingRoomNotifyView>(
      owner, contract::waiting_room_notice::kModelId,
      WaitingRoomNotifyView::CreateHostWindow(window), {}, FindChildFrame(window, L"rootView"));
  dock = MakeChildOf<DockWndView>(owner, contract::dock::kModelId, window, params);
  interpretation_switch = MakeChildOf<SimultaneousSpeakSwitchView>(
      owner, contract::interpretation::kSwitchModelId, FindChildFrame(window, L"rootView"));
  // Each in a window of its own over the video.
  bullets = MakeChildOf<EmojiFloatWndView>(owner, contract::bullet_chat::kModelId,
                                           FindChildFrame(window, L"rootView"));
  // Same type and model id as `bullets`, but hosted by the root frame and placed with kOnMonitor.
  sharing_bullets = MakeChildOf<EmojiFloatWndView>(owner, contract::bullet_chat::kModelId, window,
                                                   {}, EmojiFloatWndView::Place::kOnMonitor);
  greeting = MakeChildOf<SolicitudeWndView>(owner, contract::greeting::kModelId,
                                            FindChildFrame(window, L"rootView"));
}

// InMeetingView::OnDeactivate calls this after it has stopped its own model.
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
