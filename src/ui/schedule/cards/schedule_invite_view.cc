/*
 * Joins the compact meeting card, a QR code view and the calendar dialog in one window and carries
 * data between them and the model. BuildFrame keeps the meeting's code and id, which the first
 * labels need: they create the QR view and send kShow. A kUpdate state with the answer kDetails
 * fills the card. Adding to a calendar is a round trip: the button sends kAddToCalendar, the
 * dialog's choice goes back as kCalendarChosen, and kShareToCalendar starts the export, whose
 * outcome returns as a native window message.
 */
#include "ui/schedule/cards/schedule_invite_view.h"

#include "basalt/i18n.h"
#include "contract/invite.h"
#include "contract/pages.h"
#include "hv/events.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/premeeting/invite/invite_qrcode_view.h"
#include "ui/schedule/window/outlook_export.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

using namespace contract::schedule_complete;
using framework::Variant;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:ScheduleInviteWnd.xml|scheduleInviteWnd";

const PageRoute<ViewController<ScheduleInviteView, kModelId>> kRoute(
    contract::page::kScheduleInvite);

}  // namespace

// Out of line, where the QR view's class is whole.
ScheduleInviteView::ScheduleInviteView() = default;
ScheduleInviteView::~ScheduleInviteView() = default;

// The params are not read here; the meeting's code and id are taken in BuildFrame.
bool ScheduleInviteView::Show(const Variant& /*params*/) {
  HVUIView::Show();
  return false;
}

void ScheduleInviteView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kLabels, &ScheduleInviteView::OnInviteInfoUpdate);
  Subscribe(model, Property::kShowCalendarDialog, &ScheduleInviteView::OnShowCalendarView);
  Subscribe(model, Property::kShareToCalendar, &ScheduleInviteView::OnShareToCalendar);
  Subscribe(model, Property::kCloseCalendarDialog, [this] { calendar_.Close(); });
  Subscribe(model, Property::kCalendarLoading,
            [this](const Variant& loading) { calendar_.SetLoading(loading.AsBool()); });
  Subscribe(model, Property::kCalendarDialogData,
            [this](const Variant& data) { calendar_.SetData(data); });
}

hv::Ref<IHVFrame> ScheduleInviteView::BuildFrame(IHVFrame* host, const Variant& params) {
  if (!CreateMainWnd(kSkin, host)) {
    ORVANE_LOG(Failure) << "create wnd err";
    return nullptr;
  }
  meeting_code_ = params.GetStr(kMeetingCode);
  // Variant carries the id as a signed number. The cast here and the one back in
  // OnInviteInfoUpdate keep the same bits, so an id above the signed range survives the trip.
  meeting_id_ = static_cast<uint64_t>(params.GetInt64(kMeetingId));
  private_card_.BuildFrame(Find<IHVFrame>(L"meetinginfoCardspaceFrame"));
  // The weak pointer is tested before `this` is used, so a copy reported after the view is gone
  // sends nothing.
  private_card_.SetCopyCallback([weak = weak_from_this(), this](int) {
    if (!weak.expired()) SendAction(Action::kCodeCopied);
  });
  calendar_.Close();
  return root_frame();
}

void ScheduleInviteView::OnActivate() {
  On(L"privatemeetingDescTooltips", hv::event::kPointerEnter, [this] {
    // Sends one action for a stay of the pointer: a second enter without a leave finds hovering_
    // already true.
    if (!std::exchange(hovering_, true)) SendAction(Action::kDescriptionHovered);
  });
  On(L"privatemeetingDescTooltips", hv::event::kPointerLeave, [this] { hovering_ = false; });
  OnClick(L"addtoCalendarBtn", [this] {
    // The model also serves the full meeting card, so the action says which card it comes from.
    SendAction(Action::kAddToCalendar, Variant::Object({{kOperateFrom, OperateFrom::kInviteCard}}));
  });
  messages_.AddForSender(root_frame(), hv::MessageId::kNative,
                         [this](hv::Message& message) { OnMessage(message); });
}

void ScheduleInviteView::OnDeactivate() {
  // Listening stops first, so an export that ends later no longer reaches OnMessage. With qr_code_
  // reset, the next labels would make the QR view again.
  messages_.Clear();
  qr_code_.Reset();
  calendar_.Close();
}

void ScheduleInviteView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (state != State::kUpdate) {
    ORVANE_LOG(Failure) << "Unknown event type";
    return;
  }
  // Other answers of the shared model are passed over; the card is filled from kDetails alone.
  if (data.GetEnum<Answer>(kAction) == Answer::kDetails) private_card_.Update(data[kMeetingItem]);
}

void ScheduleInviteView::OnInviteInfoUpdate(const Variant& texts) {
  if (texts.Has(kPrivateHead)) {
    const Variant& head = texts[kPrivateHead];
    SetChildStaticTextFromVariant(root_frame(), head, L"StaticPrivateHeadSendInvite",
                                  kSendInviteText);
    SetChildStaticTextFromVariant(root_frame(), head, L"StaticPrivateHead", kFillInText);
  }
  SetChildStaticTextFromVariant(root_frame(), texts, L"title", kTitleText);
  SetChildStaticTextFromVariant(root_frame(), texts, L"meetingTitle", kPrivateMeetingTitle);
  // Labels may come more than once: the QR view is then kept, while kShow is sent again.
  CreateQrcodeView();
  SendAction(Action::kShow, Variant::Object({{kMeetingId, static_cast<int64_t>(meeting_id_)}}));
  SetChildButtonText(root_frame(), L"addtoCalendarBtn", texts.GetStr(kAddToCalendarLabel));
}

// Made once, on the first labels. It tells this window nothing.
void ScheduleInviteView::CreateQrcodeView() {
  if (qr_code_) return;
  namespace qrcode = contract::invite_qrcode;
  qr_code_ = MakeChild<InviteQrcodeView>(
      qrcode::kModelId, nullptr,
      Variant::Object(
          {{contract::param::kParentFrame, Find<IHVFrame>(L"InviteQRCodeSpaceFrame").Get()},
           {qrcode::kMeetingCode, meeting_code_},
           {contract::param::kFromWhere, contract::page::kScheduleInvite}}));
}

void ScheduleInviteView::OnShowCalendarView(const Variant& description) {
  calendar_.Show(root_frame(), description,
                 [this](const Variant& choice) { SendAction(Action::kCalendarChosen, choice); });
}

// Only Outlook needs the window; the other calendar opens the model's calendar file.
void ScheduleInviteView::OnShareToCalendar(const Variant& share) {
  if (schedule::OpenInOtherCalendar(*this, share)) return;
  const Variant entry = schedule::OutlookEntryOf(share);
  if (entry.IsNull() || !root_frame()) return;
  // An export that did not start will post no outcome, so the loading state is ended here. One
  // that did start reports to this window handle, and OnMessage takes over.
  if (!schedule::ExportToOutlook(entry, root_frame()->GetHwnd())) calendar_.SetLoading(false);
}

// The export reports back to this window.
void ScheduleInviteView::OnMessage(hv::Message& message) {
  // Success is told to the model and the user; the dialog's loading state is then left to the
  // model's properties. A failure ends it at once.
  if (message.code == schedule::kMsgOutlookExportDone) {
    SendAction(Action::kAppointmentMade);
    ShowToastText(ZRLoadString(L"IDS_SCHEDULE_CALENDAR_OUTLOOK_DONE"));
  } else if (message.code == schedule::kMsgOutlookExportFailed) {
    calendar_.SetLoading(false);
  }
}
