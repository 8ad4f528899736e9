#include "ui/schedule/window/schedule_view.h"

#include <utility>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_form.h"
#include "contract/theme.h"
#include "hv/image.h"
#include "pages/controller_manager.h"
#include "ui/schedule/window/outlook_export.h"
#include "uikit/dialog/title_content_buttons_dialog.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using framework::Variant;
using namespace contract::schedule;
namespace page = contract::page;
namespace command = contract::command;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:ScheduleWnd.xml|scheduleWnd";
constexpr wchar_t kFormFrame[] = L"ScheduleView";
constexpr wchar_t kCardFrame[] = L"scheduleCompleteView";
constexpr wchar_t kCardPage[] = L"scheduleCompletePage";
constexpr wchar_t kCardSkin[] = L"platformxtml:ScheduleComplete.xml|scheduleCompleteView";
constexpr wchar_t kErrorIcon[] = L"platformres:app\\UIKit\\Button\\error_normal.png";
constexpr int kWaitingIntervalMs = 100;
constexpr SIZE kWaitingSize = {20, 20};
// Closing the page once the form has handed over to another.
constexpr ZRTimerId kClosePage = 1;
// Raising the window once the input that opened it is over, which may give the focus back to the
// window where it happened, as the press of a double click does.
constexpr ZRTimerId kRaiseWindow = 2;
// Asking whether a modification may give way to a meeting's card, once the window is raised.
constexpr ZRTimerId kAskToLeaveTheForm = 3;

bool ShowsCard(const Variant& params) {
  namespace card = contract::schedule_complete;
  const std::string from = params.GetStr(card::kFromWhere);
  return from == card::kFromHomeList || from == card::kFromMeeting;
}

}  // namespace

ScheduleView::ScheduleView(std::shared_ptr<ScheduleMeetingView> form,
                           std::shared_ptr<ScheduleCompleteView> card)
    : form_(std::move(form)), card_(std::move(card)) {}

ScheduleView::~ScheduleView() {
  if (root_frame()) ORVANE_LOG(Trace) << "schedule_view_wnd_ is not nullptr.";
}

void ScheduleView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kWindowTitle, &ScheduleView::OnWindowTitleChanged);
}

void ScheduleView::OnWindowTitleChanged(const Variant& title) {
  model_title_ = title.AsWStr();
  SetTitle(model_title_);
}

void ScheduleView::SetTitle(const std::wstring& title) {
  if (const hv::Ref<IHVWin> own = window()) own->SetTitle(title);
  SetChildStaticText(root_frame(), L"title", basalt::ToUtf8(title));
}

hv::Ref<IHVFrame> ScheduleView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const hv::Ref<IHVFrame> wnd = LoadSkin(kSkin, nullptr);
  if (!wnd) {
    ORVANE_LOG(Failure) << "create wnd err";
    return nullptr;
  }
  if (const hv::Ref<IHVWin> own = window()) hv::helper::CenterWindow(own);
  if (form_) form_->Init(weak_from_this(), wnd);
  form_frame_ = Find(kFormFrame);
  mask_frame_ = Find(L"MaskFrame");
  if (mask_frame_) mask_frame_->SetHidden(true);
  return wnd;
}

void ScheduleView::OnActivate() {
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kNative, &ScheduleView::OnWindowMessage);
  OnClick(L"closebutton", &ScheduleView::OnCloseBtnClick);
  // The page closes, through its controller, rather than the window by itself.
  On(Find(L"sysButton"), hv::event::kSysClose,
     [](IZRData* command) { command->SetBool(hv::event::kCancelCommand, true); });
}

void ScheduleView::OnDeactivate() {
  deferred_.EraseAll();
  timeout_.EraseAll();
  card_asked_for_ = Variant();
  form_.Reset();
  card_.Reset();
  form_frame_.Reset();
  card_frame_.Reset();
  card_page_.Reset();
  mask_frame_.Reset();
  waiting_.Reset();
  loading_icon_.Reset();
  loading_text_.Reset();
}

void ScheduleView::ShowWnd(bool show, const Variant& params) {
  const hv::Ref<IHVWin> own = window();
  if (!own) {
    ORVANE_LOG(Error) << "schedule_view_wnd_ is nullptr.";
    return;
  }
  own->Show(show ? SW_SHOW : SW_HIDE);
  if (show) {
    own->Restore();
    own->BringToTop();
    deferred_.Post(kRaiseWindow);
  }
  if (!ShowsCard(params)) return ShowScheduleView(params);
  if (!ModifiesAMeetingInView()) return ShowCompleteView(params);
  // The user is asked once the window is in front.
  card_asked_for_ = params;
  deferred_.Post(kAskToLeaveTheForm);
}

bool ScheduleView::ModifiesAMeetingInView() const {
  return form_ && form_->modify_mode() && form_frame_ && !form_frame_->IsHidden();
}

// A meeting's card in place of a form that modifies a meeting would drop what the user changed
// there, so the user is asked first, over the form, which stays as it is unless they discard it.
// A card asked for meanwhile takes the place of the first.
void ScheduleView::AskToLeaveTheForm() {
  if (asking_ || card_asked_for_.IsNull()) return;
  const auto alive = shared_from_this();
  if (ModifiesAMeetingInView()) {
    asking_ = true;
    const auto answer = TitleContentButtonsDialog::ShowModal(
        ZRLoadString(L"IDS_SCHEDULE_DISCARD_CHANGES_TITLE"),
        ZRLoadString(L"IDS_SCHEDULE_DISCARD_CHANGES_TEXT"),
        ZRLoadString(L"IDS_SCHEDULE_KEEP_EDITING"), ZRLoadString(L"IDS_SCHEDULE_DISCARD_CHANGES"),
        root_frame(), basalt::ToWide(contract::theme::kDangerStyle));
    asking_ = false;
    if (answer != CustomDialog::Result::kPositive) card_asked_for_ = Variant();
  }
  const Variant card = std::exchange(card_asked_for_, Variant());
  if (!card.IsNull() && root_frame()) ShowCompleteView(card);
}

// A form that modifies a meeting titles the window itself once it has the meeting.
void ScheduleView::ShowScheduleView(const Variant& params) {
  if (card_page_ && !card_page_->IsHidden()) {
    SetTitle(model_title_.empty() ? ZRLoadString(L"IDS_SCHEDULE_WINDOW_TITLE") : model_title_);
  }
  if (form_frame_) form_frame_->SetHidden(false);
  CallPage(page::kPstnNumbers, command::kClose);
  SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kShow, params);
  if (!card_frame_) return;
  card_page_->SetHidden(true);
  card_frame_->SetHidden(true);
  SendViewEventTo(card_.get(), ScheduleCompleteView::Event::kHide);
}

// The card shows its own frame when it has its meeting.
void ScheduleView::ShowCompleteView(const Variant& params) {
  SetTitle(ZRLoadString(L"IDS_SCHEDULE_CARD_WINDOW_TITLE"));
  BuildCard();
  if (card_page_) card_page_->SetHidden(false);
  if (form_frame_) form_frame_->SetHidden(true);
  SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kHide);
  SendViewEventTo(card_.get(), ScheduleCompleteView::Event::kShow, params);
}

bool ScheduleView::ShowsCardOverAMeetingsForm() const {
  return card_page_ && !card_page_->IsHidden() && form_ && !form_->meeting_param().IsNull();
}

// Most windows only ever show the form, which then opens sooner.
void ScheduleView::BuildCard() {
  if (!card_ || card_frame_) return;
  const hv::Ref<IHVFrame> page = Find(kCardPage);
  if (!page || !CreateByXtml<IHVFrame>(kCardSkin, page)) {
    ORVANE_LOG(Failure) << "the card's page could not be built";
    return;
  }
  card_->Init(weak_from_this(), root_frame());
  card_frame_ = Find(kCardFrame);
  if (card_frame_) card_page_ = page;
}

void ScheduleView::UpdateModifyFrom(const Variant& params) {
  if (form_ && params.Has(contract::schedule_form::kModifyFrom))
    form_->set_modify_from(params.GetInt32(contract::schedule_form::kModifyFrom));
}

void ScheduleView::UpdateWatermark(const Variant& params) {
  if (form_ && params.Has(contract::schedule_form::kWatermarkType))
    form_->set_watermark_type(params.GetUint32(contract::schedule_form::kWatermarkType));
}

void ScheduleView::UpdateDocList(const Variant& params) {
  if (form_) form_->UpdateDocList(params);
}

void ScheduleView::UpdatePermission(const Variant& params) {
  if (form_) form_->SetCheckButtonChecked(L"DocumentUpdateBtn", params.AsBool());
}

void ScheduleView::SetDoModal(bool modal) {
  if (!form_) return;
  hv::helper::SetChildHidden(root_frame(), L"scheduleDoModalView", !modal);
}

bool ScheduleView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                               Variant* /*reply*/) {
  if (const auto from_form = event.As<ScheduleMeetingView::WindowEvent>())
    return OnFormEvent(*from_form, argument);
  if (const auto from_card = event.As<ScheduleCompleteView::WindowEvent>())
    return OnCardEvent(*from_card, argument);
  return false;
}

bool ScheduleView::OnFormEvent(ScheduleMeetingView::WindowEvent event, const Variant& argument) {
  switch (event) {
    case ScheduleMeetingView::WindowEvent::kClose:
      ShowLoading(false);
      deferred_.Post(kClosePage);
      return true;
    case ScheduleMeetingView::WindowEvent::kCalendarShare:
      SetLoadingText(ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULING"));
      ShowLoading(true);
      timeout_.SetTimeout(kExportTimeoutMs);
      ExportToOutlook(argument);
      return true;
  }
  return false;
}

bool ScheduleView::OnCardEvent(ScheduleCompleteView::WindowEvent event, const Variant& argument) {
  switch (event) {
    case ScheduleCompleteView::WindowEvent::kModify:
      ShowScheduleView(argument);
      return true;
    case ScheduleCompleteView::WindowEvent::kClose:
      ClosePage();
      return true;
    case ScheduleCompleteView::WindowEvent::kAddAppointment:
      card_export_ = true;
      ExportToOutlook(argument);
      return true;
  }
  return false;
}

// Only the two results of an export end it: other messages of the application leave the flag.
void ScheduleView::OnWindowMessage(hv::Message& message) {
  if (message.code == schedule::kMsgOutlookExportDone) return OnExportDone();
  if (message.code == schedule::kMsgOutlookExportFailed) return OnExportFailed();
}

void ScheduleView::OnExportDone() {
  if (std::exchange(card_export_, false)) {
    SendViewEventTo(card_.get(), ScheduleCompleteView::Event::kAppointmentMade);
    return;
  }
  SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kCalendarDone);
  ShowLoading(false);
  ClosePage();
}

void ScheduleView::OnExportFailed() {
  if (std::exchange(card_export_, false)) {
    SendViewEventTo(card_.get(), ScheduleCompleteView::Event::kCalendarLoading, Variant(false));
    return;
  }
  CancelTimeout();
  ShowScheduleFailed();
}

void ScheduleView::OnAsyncCall(ZRTimerId id) {
  if (id == kClosePage) return ClosePage();
  if (id == kRaiseWindow && window()) window()->BringToTop();
  if (id == kAskToLeaveTheForm) AskToLeaveTheForm();
}

// An export that could not even be queued has failed at once.
void ScheduleView::ExportToOutlook(const Variant& entry) {
  const HWND notify = root_frame() ? root_frame()->GetHwnd() : nullptr;
  if (!schedule::ExportToOutlook(entry, notify)) OnExportFailed();
}

void ScheduleView::ShowLoading(bool show) {
  if (!waiting_) {
    waiting_ = CreateWaitingFrame(Find(L"LoadingAnimation"));
    if (waiting_) {
      waiting_->SetTime(kWaitingIntervalMs);
      waiting_->SetSize(kWaitingSize);
    }
    loading_icon_ = Find<IHVImage>(L"LoadingIcon");
  }
  if (waiting_) waiting_->SetHidden(!show);
  if (show && loading_icon_) loading_icon_->SetHidden(true);
  if (mask_frame_) mask_frame_->SetHidden(!show);
}

void ScheduleView::SetLoadingText(std::wstring_view text) {
  if (!loading_text_) loading_text_ = Find<IHVStatic>(L"LoadingStatic");
  if (loading_text_) loading_text_->SetText(text);
}

void ScheduleView::ShowErrorIcon() {
  if (waiting_) waiting_->SetHidden(true);
  if (!loading_icon_) return;
  loading_icon_->SetImagePath(kErrorIcon);
  loading_icon_->SetHidden(false);
}

// The cover stays: the user leaves the window by its close button.
void ScheduleView::ShowScheduleFailed() {
  ShowErrorIcon();
  SetLoadingText(ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULE_FAILED"));
}

void ScheduleView::CancelTimeout() { timeout_.EraseAll(); }

// The cover leaves this button usable, so that a failed export can be left.
void ScheduleView::OnCloseBtnClick() { ClosePage(); }

void ScheduleView::ClosePage() { CallPage(page::kSchedule, command::kClose); }
