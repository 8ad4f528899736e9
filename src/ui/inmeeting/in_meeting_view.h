/*
 * Ties the main meeting window to its model and to the helpers that do parts of its work. Window
 * messages, model properties and state changes come in through the overrides, while events of
 * child windows and prompts come in through OnChildEvent and OnPromptEvent. The join flow keeps
 * the questions asked before a join, and the share mode works on the same children_ as the view.
 * The join flow keeps a reference back to this view, so it must not outlive it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contract/toolbar.h"
#include "ui/inmeeting/desktop_watch.h"
#include "ui/inmeeting/in_meeting_base_view.h"
#include "ui/inmeeting/in_meeting_children.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/meeting_join_flow.h"
#include "ui/inmeeting/quality_tips_window.h"
#include "ui/inmeeting/screen_share_mode.h"
#include "ui/toast/join_prompt_view.h"
#include "uikit/view/view_of.h"

class AlertNotice;
class FloatSpeakingWnd;

// The main meeting window. It starts the join when it is shown, and from then on follows its model
// through the waiting room, the meeting and screen sharing. It never closes by itself: closing is a
// request to the toolbar's model, which asks the user.
class InMeetingView : public ViewOf<contract::in_meeting::Contract, InMeetingBaseView> {
 public:
  explicit InMeetingView(std::string pmi_code);
  ~InMeetingView() override;

  // `params` are those of contract/in_meeting.h.
  void Show(bool show, Variant params);
  void BringToTop(bool activate);

  // True while the nickname or the password prompt has a frame; the password dialog does not
  // count.
  bool IsEditViewShown() const { return join_flow_.IsEditViewShown(); }
  // Dereferences in_meeting_wnd_ without a check, so call it only while the window exists.
  HWND GetWindowHandle() const { return in_meeting_wnd_->GetHwnd(); }
  // An empty object unless the layout is the presenter's.
  Variant GetBigVideoFrameRect() const;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameCreated(IHVFrame* root) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnCooperationToolBarVisible(const Variant& visible) override;
  void OnCloseBtnClicked() override;
  void OnCloseRequest() override;
  void OnKeyDown(const hv::Message& message) override;
  bool CanMaximize() const override { return maximize_allowed_; }
  void OnDisplayChange() override;
  void OnHotKey() override;
  void OnPosChanging(WINDOWPOS& pending) override;
  void OnEnterFullScreen() override;
  void OnExitFullScreen() override;

  void OnChildEvent(in_meeting_event::Window event, const Variant& argument);
  void OnPromptEvent(JoinPromptView::Event event, const Variant& argument);

  void ShowWnd(bool show, Variant params);
  void DoJoinMeeting();
  void OnMeetingEntered();
  void EnterWaitingRoom();
  void LeaveWaitingRoom();
  void OnProcessMeetingMutex(const Variant& conflict);

  void RequestLeave(contract::toolbar::LeaveReason reason);
  void OnCloseApplication();
  void OnDisposeInMeetingView(const Variant& close);
  void HandleLockScreen(bool locked);

  void OnMeetingModeChanged(const Variant& mode);
  void OnToolbarsHidden(const Variant& hidden);
  void ReportPointerOnToolbar(bool inside);
  void BringToolbarsBack();
  void ReserveRoomForFloatingButtons();
  void OnInMeetMaxButtonShow(const Variant& allowed);
  void OnAlertNotice(const Variant& notice);
  void OnShowSecondaryView(const Variant& show);
  void CreateFloatSpeakingWnd(bool as_child);
  void DestroyFloatSpeakingWnd();

  std::string pmi_code_;
  bool maximize_allowed_ = true;
  bool closes_application_ = false;  // The client ends with the meeting.
  InMeetingChildren children_;
  // Built while the view itself is still under construction, so the flow's constructor may store
  // the reference but not call into the view.
  MeetingJoinFlow join_flow_{*this};
  // Takes a reference to children_ and so has to stay declared below it: members are constructed
  // in order of declaration and destroyed in reverse, which keeps children_ alive for as long as
  // the share mode.
  ScreenShareMode share_mode_{*this, children_};
  QualityTipsWindow quality_tips_{*this};
  // Starts empty, unlike the helpers above, which exist as long as the view does.
  std::optional<DesktopWatch> desktop_watch_;
  std::shared_ptr<AlertNotice> alert_notify_;
  ViewHolder<AppView> secondary_window_;
  ViewHolder<FloatSpeakingWnd> float_speaking_wnd_;
};
