#pragma once

#include <functional>

#include "basalt/handles.h"
#include "contract/in_meeting.h"
#include "hv/owned.h"
#include "ui/inmeeting/in_meeting_children.h"
#include "ui/inmeeting/in_meeting_events.h"

// While the user shares, the meeting window gives way to a toolbar at the top of the primary
// screen. This owns that toolbar's window, whose buttons belong to the ToolbarView.
class ScreenShareMode {
 public:
  // `owner` is the main meeting window, which holds this object and `children`.
  ScreenShareMode(AppView& owner, InMeetingChildren& children);

  // The window stays hidden until the user shares.
  void CreateShareToolbar(std::function<void()> on_hot_key);
  void Close();

  void EnterScreenShareMode();
  void ExitScreenShareMode();
  // The visible half of the exit, which on Windows Vista and 7 waits for the model.
  void RestoreNormalLayout();

  // The small form is a strip that grows again under the pointer.
  void SetSmall(bool is_small);
  void AdjustScreenModeWndPos();
  // The monitors have changed.
  void OnDisplayChange();
  // The user has come back to the client: a toolbar minimised from the task bar comes back too.
  void ComeBack();

  void SetTitle(std::wstring_view title);
  void SetTime(std::wstring_view time, bool visible);
  void SetTimeToolTip(std::wstring_view text);

  const hv::Ref<IHVStandardWin>& window() const { return window_.ref(); }

 private:
  void NotifyBadges(in_meeting_event::Badge event);
  // The chat's bullets go with the meeting window, and a window of their own takes their place.
  void ShowBulletsOnMonitor(bool shown);
  void PlaceBulletsOnMonitor();
  // The waiting room's notice lies clear of the bar while it shows.
  void KeepNoticesClear();
  // The window's model hears both.
  void Send(contract::in_meeting::Action action, const framework::Variant& argument = {});
  void Send(contract::meeting_window::Action action, const framework::Variant& argument = {});

  void OnActivation(hv::Message& message);
  void OnCloseRequest(hv::Message& message);
  void OnToolbarMessage(hv::Message& message);
  void OnKeyDown(hv::Message& message);
  // While the user works the toolbar by keyboard it stays in its full form, as under the pointer.
  void HoldForKeyboard();
  void ReleaseForKeyboard();
  void OnPointerEnterSmallBar();
  void OnPointerLeaveSmallBar();

  AppView& owner_;
  InMeetingChildren& children_;
  bool active_ = false;
  bool keyboard_holds_ = false;
  hv::Owned<IHVStandardWin> window_;
  hv::Ref<IHVFrame> full_bar_;
  hv::Ref<IHVFrame> small_bar_;
  hv::Ref<IHVStatic> time_title_;
  basalt::UniqueHandle sharing_mutex_;  // Its existence tells other programs that the user shares.
  CHVMessageListenerHelper<ScreenShareMode> messages_{this};
};
