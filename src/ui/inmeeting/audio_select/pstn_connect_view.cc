/*
 * Runs the call-me page as two layouts, pre-call and calling, and switches between them as the
 * model enters its states. User input leaves through SendPhoneAction with the number and both
 * forms of the country code; what comes of it arrives as a state with data, which OnStateEntered
 * turns into a layout, captions and error texts. There are two number fields, so most handlers ask
 * ActivePhoneFrame and ActivePhoneEdit which one is in use. BuildFrame must have found the
 * controls before the other methods run.
 */
#include "ui/inmeeting/audio_select/pstn_connect_view.h"

#include "contract/theme.h"
#include "hv/events.h"
#include "hv/theme.h"
#include "ui/inmeeting/audio_select/audio_select_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

namespace {

using namespace contract::call_me;
using framework::Variant;

constexpr wchar_t kSkin[] = L"platformxtml:AudioSelectWnd.xml|pstnTabFrame";
constexpr wchar_t kFailedIcon[] = L"res:app\\audio_select_wnd\\call_failed.png";
constexpr wchar_t kConnectedIcon[] = L"res:app\\audio_select_wnd\\call_success.png";

// Returns null when the data names no style or one without a case here. UpdateCallButtons takes
// null as "keep the present style", so a missing style must not turn into a default one.
const wchar_t* StyleOf(const Variant& data) {
  if (!data.Has(kButtonStyle)) return nullptr;
  switch (data.GetEnum<ButtonStyle>(kButtonStyle)) {
    case ButtonStyle::kMain:
      return L"button_main_opt";
    case ButtonStyle::kRed:
      return L"app-textButton-red";
    case ButtonStyle::kGreen:
      return L"app-textButton-green";
  }
  return nullptr;
}

}  // namespace

hv::Ref<IHVFrame> PstnConnectView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> page = LoadSkin(kSkin, host);
  if (!page) return nullptr;
  pre_call_frame_ = Find(L"preCallFrame");
  calling_frame_ = Find(L"callingFrame");
  meeting_room_number_frame_ = Find(L"meetingRoomPhoneNumberFrame");
  normal_number_frame_ = Find(L"normalPhoneNumberFrame");
  waiting_animation_ = Find(L"waitingLoading");
  calling_animation_ = Find(L"pstnCallLoading");
  call_button_ = Find<IHVButton>(L"phoneCallButton");
  cancel_button_ = Find<IHVButton>(L"cancelCallButton");
  back_button_ = Find<IHVButton>(L"backButton");
  recall_button_ = Find<IHVButton>(L"reCallButton");
  result_icon_ = Find<IHVImage>(L"phoneCallLoadingIcon");
  normal_number_edit_ = Find<IHVEdit>(L"normalPhoneNumberEdit");
  meeting_room_number_edit_ = Find<IHVEdit>(L"meetingRoomPhoneNumberEdit");
  normal_number_edit_->SetFocus();

  // The country code is made inside the normal number's frame, so hiding that frame hides it too,
  // though SendPhoneAction still sends its codes.
  country_code_ =
      MakeChild<PstnCountrySearchView>(contract::country_search::kModelId, normal_number_frame_);
  return page;
}

void PstnConnectView::SubscribeProperties(Model* model) {
  BindText(model, Property::kPhoneText, L"phoneNumStatic");
  Subscribe(model, Property::kPrefill, &PstnConnectView::OnPhonePrefill);
  BindText(model, Property::kDescription, L"descriptionText");
  BindText(model, Property::kRecommend, L"recommendText");
}

void PstnConnectView::OnActivate() {
  OnClick(call_button_, [this] { SendPhoneAction(Action::kCall); });
  OnClick(recall_button_, [this] { SendPhoneAction(Action::kCall); });
  OnClick(cancel_button_, [this] { SendAction(Action::kCall); });
  OnClick(back_button_, [this] { SendAction(Action::kBack); });
  // Both fields get the same handlers, which look up the active field themselves, so this code
  // works whichever of the two is shown.
  for (const hv::Ref<IHVEdit>& edit : {normal_number_edit_, meeting_room_number_edit_}) {
    On(edit, hv::event::kTextChanged, &PstnConnectView::OnPhoneNumberChanged);
    On(edit, hv::event::kEditKeyUp, &PstnConnectView::OnPhoneEditKey);
  }
  // The meeting room field has no check on leaving it; its number goes out with kCall.
  On(normal_number_edit_, hv::event::kFocusChanged, &PstnConnectView::OnPhoneEditFocusChanged);
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kHiddenChanged,
                              &PstnConnectView::OnTabFrameMessage);

  // Run once by hand, so that the call button and the error line fit the field's present text
  // before the first key is pressed.
  OnPhoneNumberChanged();
  if (!view_model()) return;
  // Catches up with a state entered before this point: a page opened while a call is running has
  // to start in the calling layout.
  const framework::ModelState current = view_model()->GetCurrentState();
  OnStateEntered(static_cast<State>(current.state), current.data);
}

bool PstnConnectView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                                  Variant* /*reply*/) {
  if (!event.Is(PstnCountrySearchView::Event::kValidityChanged)) return false;
  // Uses the validity that came with the event instead of asking the country view again. A valid
  // code is not enough: with an empty number the button stays disabled.
  call_button_->SetEnabled(argument.AsBool() && !ActivePhoneEdit()->GetText().empty());
  return false;
}

hv::Ref<IHVFrame> PstnConnectView::ActivePhoneFrame() const {
  return normal_number_frame_->IsHidden() ? meeting_room_number_frame_ : normal_number_frame_;
}

hv::Ref<IHVEdit> PstnConnectView::ActivePhoneEdit() const {
  return normal_number_frame_->IsHidden() ? meeting_room_number_edit_ : normal_number_edit_;
}

// ---- From the user ----------------------------------------------------------------------------

void PstnConnectView::OnPhoneNumberChanged() {
  // The pattern names what has to go, so "555-0142" becomes "5550142". Filtering comes before the
  // button check because "abc" leaves an empty field, which must disable the button.
  hv::helper::FilterEditText(ActivePhoneEdit(), L"[^0-9]");
  UpdateCallButtonEnabled();
  const hv::Ref<IHVFrame> frame = ActivePhoneFrame();
  // Any edit withdraws the complaint about the former number; the model complains again if the new
  // one is bad too.
  SetLineError(frame, false);
  SetChildStaticText(frame, L"PhoneNumberErrorStatic", " ");
  FindChildFrame(frame, L"PhoneNumberErrorStatic")->SetHidden(true);
}

void PstnConnectView::OnPhoneEditFocusChanged(IZRData* event) {
  // An event without bFocus counts as gaining the focus and sends nothing.
  if (!event->GetBool(L"bFocus", true)) SendPhoneAction(Action::kCheck);
}

void PstnConnectView::OnPhoneEditKey(IZRData* event) {
  if (event->GetInt(L"key") == VK_RETURN) SendPhoneAction(Action::kCall);
}

void PstnConnectView::OnTabFrameMessage(hv::Message& message) {
  // BuildFrame sets the focus when the page is made; this does it when the user comes back to the
  // tab.
  if (message.shown) normal_number_edit_->SetFocus();
}

// The country code and the number travel apart: the model joins them.
void PstnConnectView::SendPhoneAction(Action action) {
  // Without a country view both codes go out as empty strings, and the number is sent all the
  // same.
  SendAction(action,
             Variant::Object({
                 {kPhoneNumber, hv::helper::GetEditText(ActivePhoneEdit())},
                 {kCountryCode, country_code_ ? country_code_->GetDialCountryCode() : ""},
                 {kShownCountryCode, country_code_ ? country_code_->GetShowCountryCode() : ""},
             }));
}

// ---- From the model ---------------------------------------------------------------------------

void PstnConnectView::OnPhonePrefill(const Variant& prefill) {
  // A null prefill keeps what the fields hold.
  if (!root_frame() || prefill.IsNull()) return;
  country_code_->SetCountryCode(
      Variant::Object({{contract::country_search::kShowCode, prefill.GetStr(kPrefillCountryCode)},
                       {contract::country_search::kDialCode, prefill.GetStr(kDialCountryCode)}}));
  ActivePhoneEdit()->SetText(prefill.GetWStr(kPhoneNumber));
}

void PstnConnectView::OnStateEntered(State state, const Variant& data) {
  if (!root_frame()) return;
  switch (state) {
    case State::kRefused:
      ShowPreCall(true);
      ShowNumberError(meeting_room_number_frame_->IsHidden() ? normal_number_frame_
                                                             : meeting_room_number_frame_,
                      data);
      return UpdateCallButtons(data);
    case State::kFailed:
      return ShowResult(data, /*connected=*/false);
    case State::kConnected:
      return ShowResult(data, /*connected=*/true);
    case State::kDialling:
      // Dialling does not change the layout: the animation stands in for the call button's
      // caption. kIdle and kRefused undo both, through ShowPreCall(true) and UpdateCallButtons.
      waiting_animation_->SetHidden(false);
      call_button_->SetText(L"");
      return;
    case State::kCalling:
      return ShowCallingLayout(data);
    case State::kBadNumber:
      // Unlike kRefused, this colours the line under the number and leaves layout and captions as
      // they are.
      SetLineError(ActivePhoneFrame(), true);
      return ShowNumberError(ActivePhoneFrame(), data);
    case State::kIdle:
    // A state without a case of its own is drawn as idle, with the error texts hidden.
    default:
      ShowPreCall(true);
      FindChildFrame(meeting_room_number_frame_, L"PhoneNumberErrorIcon")->SetHidden(true);
      FindChildFrame(meeting_room_number_frame_, L"PhoneNumberErrorStatic")->SetHidden(true);
      FindChildFrame(normal_number_frame_, L"PhoneNumberErrorStatic")->SetHidden(true);
      return UpdateCallButtons(data);
  }
}

void PstnConnectView::ShowPreCall(bool pre_call) {
  pre_call_frame_->SetHidden(!pre_call);
  calling_frame_->SetHidden(pre_call);
  // Ends the animation that kDialling started, so a refused call does not come back to a page that
  // still looks busy.
  if (pre_call) waiting_animation_->SetHidden(true);
}

void PstnConnectView::ShowCallingLayout(const Variant& data) {
  ShowPreCall(false);
  result_icon_->SetHidden(true);
  calling_animation_->SetHidden(false);
  back_button_->SetHidden(true);
  recall_button_->SetHidden(true);
  cancel_button_->SetHidden(false);
  UpdateCallButtons(data);
  UpdateStateTexts(data);
}

// Starts from the calling layout and then corrects it, so captions and texts are set in one place;
// in the opposite order ShowCallingLayout would wipe out the result. A connected call keeps
// cancel_button_ alone of the three, a failed one swaps it for back_button_ and recall_button_.
void PstnConnectView::ShowResult(const Variant& data, bool connected) {
  ShowCallingLayout(data);
  calling_animation_->SetHidden(true);
  // The picture is set while the icon is still hidden, so a success after a failed call does not
  // flash the failure icon.
  result_icon_->SetImagePath(MakePlatformResPath(connected ? kConnectedIcon : kFailedIcon));
  result_icon_->SetHidden(false);
  cancel_button_->SetHidden(!connected);
  back_button_->SetHidden(connected);
  recall_button_->SetHidden(connected);
}

void PstnConnectView::ShowNumberError(IHVFrame* frame, const Variant& data) {
  SetChildStaticText(frame, L"PhoneNumberErrorStatic", data.GetStr(kErrorMessage));
  FindChildFrame(frame, L"PhoneNumberErrorStatic")->SetHidden(false);
}

// Also clears the mark: with error false the line gets its hairline colour back.
void PstnConnectView::SetLineError(IHVFrame* frame, bool error) {
  hv::helper::SetBackgroundColor(
      FindChildFrame(frame, L"PhoneNumberLine"),
      hv::theme::GetColor(error ? contract::theme::kDanger : contract::theme::kHairline));
}

void PstnConnectView::UpdateCallButtons(const Variant& data) {
  SendViewEvent(AudioSelectEvent::kCallMeCaption, data.GetStr(contract::audio_select::kTitle));
  // The three buttons share one title whether they are shown or not; the layout methods choose
  // which of them is visible.
  for (const hv::Ref<IHVButton>& button : {cancel_button_, call_button_, recall_button_}) {
    button->SetText(data.GetWStr(kButtonTitle));
  }
  // The style goes to the two buttons of the calling layout; call_button_ keeps the one it has.
  if (const wchar_t* style = StyleOf(data)) {
    cancel_button_->SetStyle(style);
    recall_button_->SetStyle(style);
  }
}

void PstnConnectView::UpdateStateTexts(const Variant& data) {
  // This text is also bound to kPhoneText in SubscribeProperties, so whichever value arrives last
  // is the one shown.
  SetChildStaticText(root_frame(), L"phoneNumStatic", data.GetStr(kShowPhoneNumber));
  SetChildStaticText(root_frame(), L"waitingStatic", data.GetStr(kMainTitle));
  SetChildStaticText(root_frame(), L"connectingStatic", data.GetStr(kSubTitle));
}

void PstnConnectView::UpdateCallButtonEnabled() {
  // A missing country view counts as an invalid code, which keeps the button disabled until there
  // is one.
  const bool valid = country_code_ && country_code_->IsCountryCodeValid();
  call_button_->SetEnabled(valid && !ActivePhoneEdit()->GetText().empty());
}
