/*
 * Drives the waiting room's controls from its model and sends the user's choices back. BuildFrame
 * adopts the host frame and looks up the two switches, which the handlers in OnActivate and
 * OnSwitchesChanged then use. The model publishes captions, switch states, layout and meeting
 * details separately, and each property has its own handler here. Showing and hiding only toggles
 * the root frame, while a close from the model destroys it.
 */
#include "ui/waitingroom/in_waitingroom_view.h"

#include "contract/waiting_room.h"
#include "pages/controller_manager.h"
#include "util/log.h"

namespace {

using namespace contract::waiting_room;

// Pairs a skin element with the key of the model value that drives it, so that a further caption
// or visibility rule is one more table row.
struct Binding {
  const wchar_t* element;
  const char* key;
};

constexpr Binding kCaptions[] = {
    {L"start_time_label", kStartTimeCaption}, {L"content_theme_label", kSubjectCaption},
    {L"VideoSwitch", kCameraCaption},         {L"AudioSwitch", kAudioCaption},
    {L"TestAudioAndVideo", kTestCaption},     {L"LeaveWaitingRoom", kLeaveCaption},
};

// The values say "show", so OnLayoutChanged negates them for SetHidden.
constexpr Binding kVisibilities[] = {
    {L"title_theme", kShowWaitingWording},   {L"content_theme", kShowSubject},
    {L"VideoSwitch", kShowCameraSwitch},     {L"AudioSwitch", kShowAudioSwitch},
    {L"TestAudioAndVideo", kShowTestButton}, {L"LeaveWaitingRoom", kShowLeaveButton},
};

constexpr hv::Insets kSeparatorMargin = {0, 40, 0, 10};
// Used when the start time is hidden: the last inset grows from 10 to 70.
constexpr hv::Insets kSeparatorMarginWithoutTime = {0, 40, 0, 70};

}  // namespace

InWaitingRoomView::InWaitingRoomView() {
  ORVANE_LOG(Trace) << "New InWaitingRoom view, address: " << this;
}

InWaitingRoomView::~InWaitingRoomView() {
  ORVANE_LOG(Trace) << "Destroy InWaitingRoom view, address: " << this;
}

void InWaitingRoomView::ShowWaitingRoom(bool hides_start_time) {
  // Set anew by each call. After a call with false, the start time stays as it is until the next
  // layout arrives.
  start_time_locked_ = hides_start_time;
  if (hides_start_time) Find(L"statictime")->SetHidden(true);
  root_frame()->SetHidden(false);
}

void InWaitingRoomView::HideWaitingRoom() { root_frame()->SetHidden(true); }

void InWaitingRoomView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCaptions, &InWaitingRoomView::OnCaptionsChanged);
  Subscribe(model, Property::kSwitches, &InWaitingRoomView::OnSwitchesChanged);
  Subscribe(model, Property::kLayout, &InWaitingRoomView::OnLayoutChanged);
  Subscribe(model, Property::kMeeting, &InWaitingRoomView::OnMeetingChanged);
  Subscribe(model, Property::kClose, &InWaitingRoomView::OnClose);
}

hv::Ref<IHVFrame> InWaitingRoomView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(host);
  camera_switch_ = Find<IHVCheckButton>(L"VideoSwitch");
  audio_switch_ = Find<IHVCheckButton>(L"AudioSwitch");
  return root_frame();
}

void InWaitingRoomView::OnActivate() {
  ORVANE_LOG(Trace) << "OnActivate, address: " << this;
  On(camera_switch_, hv::event::kCheckChanged,
     [this] { SendAction(Action::kSetCamera, camera_switch_->IsChecked()); });
  On(audio_switch_, hv::event::kCheckChanged,
     [this] { SendAction(Action::kSetAudio, audio_switch_->IsChecked()); });
  OnClick(L"TestAudioAndVideo", [this] { SendAction(Action::kTestDevices); });
  OnClick(L"LeaveWaitingRoom", [this] { SendAction(Action::kLeave); });
}

void InWaitingRoomView::OnDeactivate() {
  ORVANE_LOG(Trace) << "OnDeactivate, address: " << this;
  // Tells the model to stop once the view is no longer active; there may be no model to tell.
  if (view_model()) view_model()->Stop();
}

void InWaitingRoomView::OnCaptionsChanged(const Variant& captions) {
  // Anything but an object is ignored, which keeps the captions that are already there.
  if (!captions.IsObject()) return;
  for (const auto& [element, key] : kCaptions) {
    Find<IHVStatic>(element)->SetText(captions.GetWStr(key));
  }
}

void InWaitingRoomView::OnSwitchesChanged(const Variant& switches) {
  // Each switch echoes its change to the model, which may publish again meanwhile.
  const bool camera = switches.GetBool(kCameraChecked);
  // Both values are read before the first SetChecked, or the audio switch could take a value
  // published during the camera's echo.
  const bool audio = switches.GetBool(kAudioChecked);
  camera_switch_->SetChecked(camera);
  audio_switch_->SetChecked(audio);
}

void InWaitingRoomView::OnLayoutChanged(const Variant& layout) {
  Find<IHVStatic>(L"title_theme")->SetText(layout.GetWStr(kWaitingWording));
  for (const auto& [element, key] : kVisibilities) Find(element)->SetHidden(!layout.GetBool(key));
  // Once ShowWaitingRoom has locked the start time, the layout's own wish for it is ignored, while
  // the other visibilities still follow the model.
  if (!start_time_locked_) SetStartTimeShown(layout.GetBool(kShowStartTime));
}

// The three settings belong together: without the time, the content is centred and the separator
// takes the larger margin. Changing just one would leave the layout of the other state half in
// place.
void InWaitingRoomView::SetStartTimeShown(bool shown) {
  Find(L"statictime")->SetHidden(!shown);
  Find(L"staticcontent")->SetContentAlignment(shown ? L"TOPLEFT" : L"CENTER");
  Find(L"seperatorbottom")->SetMargin(shown ? kSeparatorMargin : kSeparatorMarginWithoutTime);
}

void InWaitingRoomView::OnMeetingChanged(const Variant& meeting) {
  Find<IHVStatic>(L"start_time")->SetText(meeting.GetWStr(kStartTime));
  const hv::Ref<IHVStatic> subject = Find<IHVStatic>(L"content_theme");
  subject->SetText(meeting.GetWStr(kSubject));
  subject->SetToolTip(meeting.GetWStr(kSubject));
}

void InWaitingRoomView::OnClose() {
  ORVANE_LOG(Trace) << "Dispose in meeting view, address: " << this;
  // The view's frame is destroyed first, so the in-meeting page gets its close command when this
  // frame is already gone.
  DestroyFrame();
  CallPage(contract::page::kInMeeting, contract::command::kClose);
}
