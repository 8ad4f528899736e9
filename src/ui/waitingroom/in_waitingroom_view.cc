#include "ui/waitingroom/in_waitingroom_view.h"

#include "contract/waiting_room.h"
#include "pages/controller_manager.h"
#include "util/log.h"

namespace {

using contract::waiting_room::Action;
using contract::waiting_room::Property;

struct Binding {
  const wchar_t* element;
  const char* key;
};

constexpr Binding kCaptions[] = {
    {L"start_time_label", "title_start_time"},
    {L"content_theme_label", "title_theme"},
    {L"VideoSwitch", "title_checkbox_open_camera"},
    {L"AudioSwitch", "title_checkbox_connect_audio"},
    {L"TestAudioAndVideo", "title_button_test"},
    {L"LeaveWaitingRoom", "title_button_leave_meeting"},
};

constexpr Binding kVisibilities[] = {
    {L"title_theme", "visible_of_waiting_wording"},
    {L"content_theme", "visible_of_theme"},
    {L"VideoSwitch", "visible_of_checkbox_open_camera"},
    {L"AudioSwitch", "visible_of_checkbox_connect_audio"},
    {L"TestAudioAndVideo", "visible_of_button_test"},
    {L"LeaveWaitingRoom", "visible_of_button_leave"},
};

constexpr hv::Insets kSeparatorMargin = {0, 40, 0, 10};
constexpr hv::Insets kSeparatorMarginWithoutTime = {0, 40, 0, 70};

}  // namespace

InWaitingRoomView::InWaitingRoomView() {
  ORVANE_LOG(Trace) << "New InWaitingRoom view, address: " << this;
}

InWaitingRoomView::~InWaitingRoomView() {
  ORVANE_LOG(Trace) << "Destroy InWaitingRoom view, address: " << this;
}

void InWaitingRoomView::ShowWaitingRoom(bool hides_start_time) {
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
  if (view_model()) view_model()->Stop();
}

void InWaitingRoomView::OnCaptionsChanged(const Variant& captions) {
  if (!captions.IsObject()) return;
  for (const auto& [element, key] : kCaptions) {
    Find<IHVStatic>(element)->SetText(captions.GetWStr(key));
  }
}

void InWaitingRoomView::OnSwitchesChanged(const Variant& switches) {
  // Each switch echoes its change to the model, which may publish again meanwhile.
  const bool camera = switches.GetBool("check_state_open_camera");
  const bool audio = switches.GetBool("check_state_connect_audio");
  camera_switch_->SetChecked(camera);
  audio_switch_->SetChecked(audio);
}

void InWaitingRoomView::OnLayoutChanged(const Variant& layout) {
  Find<IHVStatic>(L"title_theme")->SetText(layout.GetWStr("content_waiting_wording"));
  for (const auto& [element, key] : kVisibilities) Find(element)->SetHidden(!layout.GetBool(key));
  if (!start_time_locked_) SetStartTimeShown(layout.GetBool("visible_of_start_time"));
}

void InWaitingRoomView::SetStartTimeShown(bool shown) {
  Find(L"statictime")->SetHidden(!shown);
  Find(L"staticcontent")->SetContentAlignment(shown ? L"TOPLEFT" : L"CENTER");
  Find(L"seperatorbottom")->SetMargin(shown ? kSeparatorMargin : kSeparatorMarginWithoutTime);
}

void InWaitingRoomView::OnMeetingChanged(const Variant& meeting) {
  Find<IHVStatic>(L"start_time")->SetText(meeting.GetWStr("content_start_time"));
  const hv::Ref<IHVStatic> subject = Find<IHVStatic>(L"content_theme");
  subject->SetText(meeting.GetWStr("content_theme"));
  subject->SetToolTip(meeting.GetWStr("content_theme"));
}

void InWaitingRoomView::OnClose() {
  ORVANE_LOG(Trace) << "Dispose in meeting view, address: " << this;
  DestroyFrame();
  CallPage(contract::page::kInMeeting, contract::command::kClose);
}
