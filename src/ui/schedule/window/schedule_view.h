#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contract/schedule_form.h"
#include "ui/schedule/cards/schedule_complete_view.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/element/timer_callback.h"
#include "uikit/loading/loading_frame.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

// The window of page::kSchedule. It holds two pages, the schedule form and the card of a scheduled
// meeting, and shows one of them (the card is built when it is first shown); it covers the form
// while a newly scheduled meeting is written to Outlook, and says so when that fails or takes too
// long. ScheduleController makes it with both children, which it builds into its own frames and
// owns from then on. It shares the form's model, of which it follows only the title, and sends it
// nothing.
class ScheduleView : public ViewOf<contract::schedule_form::Contract, AppView> {
 public:
  ScheduleView(std::shared_ptr<ScheduleMeetingView> form,
               std::shared_ptr<ScheduleCompleteView> card);
  ~ScheduleView() override;

  // Shows and restores the window, then the card for a meeting opened from home's list or from a
  // meeting (kFromWhere), else the form with `params`.
  void ShowWnd(bool show, const Variant& params);
  void ShowScheduleView(const Variant& params);
  void ShowCompleteView(const Variant& params);
  // A meeting's card, with a form behind it that was filled from a meeting.
  bool ShowsCardOverAMeetingsForm() const;

  // What the controller hands on to the form; nothing happens without one.
  void UpdateModifyFrom(const Variant& params);
  void UpdateWatermark(const Variant& params);
  void UpdateDocList(const Variant& params);
  void UpdatePermission(const Variant& params);
  // Covers the window while another page is modal over it.
  void SetDoModal(bool modal);

  // How long a form export may take before the window says it failed.
  static constexpr int kExportTimeoutMs = 60'000;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnWindowTitleChanged(const Variant& title);
  void SetTitle(const std::wstring& title);
  void OnCloseBtnClick();
  bool OnFormEvent(ScheduleMeetingView::WindowEvent event, const Variant& argument);
  bool OnCardEvent(ScheduleCompleteView::WindowEvent event, const Variant& argument);
  void OnWindowMessage(hv::Message& message);
  void OnExportDone();
  void OnExportFailed();
  void OnAsyncCall(ZRTimerId id);

  bool ModifiesAMeetingInView() const;
  void AskToLeaveTheForm();
  void BuildCard();
  void ExportToOutlook(const Variant& entry);
  void ShowLoading(bool show);
  void SetLoadingText(std::wstring_view text);
  void ShowErrorIcon();
  void ShowScheduleFailed();
  void CancelTimeout();
  void ClosePage();

  ViewHolder<ScheduleMeetingView> form_;
  ViewHolder<ScheduleCompleteView> card_;
  hv::Ref<IHVFrame> form_frame_;
  hv::Ref<IHVFrame> card_frame_;
  hv::Ref<IHVFrame> card_page_;  // Which holds the card's frame once it is built.
  hv::Ref<IHVFrame> mask_frame_;
  std::wstring model_title_;  // What the model last titled the window, for the form.
  hv::Ref<ILoadingFrame> waiting_;
  hv::Ref<IHVImage> loading_icon_;
  hv::Ref<IHVStatic> loading_text_;
  // Set while an export that the card asked for runs: its result goes to the card.
  bool card_export_ = false;
  // A meeting's card asked for over a modification, until the user has answered whether the
  // modification may be dropped.
  Variant card_asked_for_;
  bool asking_ = false;

  CZRTimerCallbackPtr<ScheduleView> timeout_{this, &ScheduleView::ShowScheduleFailed};
  CZRAsyncCallbackPtr<ScheduleView> deferred_{this, &ScheduleView::OnAsyncCall};
};
