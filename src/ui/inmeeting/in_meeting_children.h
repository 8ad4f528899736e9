#pragma once

#include "contract/toolbar.h"
#include "uikit/view/app_view.h"

class DockWndView;
class EmojiFloatWndView;
class HandsupTipsView;
class InWaitingRoomView;
class SolicitudeWndView;
class ToolbarView;
class WaitingRoomNotifyView;

// The views that live and die with the main meeting window.
struct InMeetingChildren {
  InMeetingChildren();
  ~InMeetingChildren();

  // Makes and builds them. The toolbar and its badges also have elements in `share_window`.
  void Build(AppView& owner, IHVWin* share_window, const framework::Variant& params);
  void Dispose();

  // Harmless without a toolbar.
  void SendToolbarAction(contract::toolbar::Action action, const framework::Variant& argument = {});

  ViewHolder<ToolbarView> toolbar;
  ViewHolder<HandsupTipsView> handsup_tips;
  ViewHolder<WaitingRoomNotifyView> waiting_member_notice;
  ViewHolder<InWaitingRoomView> waiting_room;
  ViewHolder<DockWndView> dock;
  ViewHolder<EmojiFloatWndView> bullets;
  ViewHolder<EmojiFloatWndView> sharing_bullets;  // On the monitor while the user shares.
  ViewHolder<SolicitudeWndView> greeting;

  ViewHolder<AppView> noise_tips;
  ViewHolder<AppView> record_status_bar;
  ViewHolder<AppView> interpretation_switch;
};
