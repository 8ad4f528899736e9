/*
 * Shows the speakers' text and adapts its room and background to the microphone, the way back and
 * the state of the floating window around it. Model properties and the window's state changes are
 * stored in a few fields, from which UpdateTextLimit() and UpdateBackground() work out the look
 * afresh, so the order in which changes arrive does not matter. In the other direction, clicks and
 * the meeting window's messages become actions for the model. BuildFrame() has to run first, as
 * the handlers work on the controls it finds.
 */
#include "ui/inmeeting/floating/speaking_members_view.h"

#include "contract/floating.h"
#include "contract/mic_button.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "ui/inmeeting/floating/meeting_window_event.h"
#include "uikit/mic/float_mic_button_view.h"
#include "util/log.h"

namespace {

using namespace contract::speaking_members;
using contract::float_speaking::Mode;

// Where the text starts without the microphone button.
constexpr int kMicRoom = 34;

constexpr wchar_t kBackground[] = L"res:app\\SpeakingMembersView\\float_bkg.png";
constexpr wchar_t kBackgroundFull[] = L"res:app\\SpeakingMembersView\\float_bkg_full.png";
constexpr wchar_t kBackgroundNoLine[] = L"res:app\\SpeakingMembersView\\float_bkg_full_no_line.png";

}  // namespace

SpeakingMembersView::SpeakingMembersView() {
  ORVANE_LOG(Trace) << "New SpeakingMembersView, address: " << this;
}

SpeakingMembersView::~SpeakingMembersView() {
  ORVANE_LOG(Trace) << "Destroy SpeakingMembersView, address: " << this;
}

// The type of the value decides what it means: a bool sets the switch bar flag, an integer the
// mode. Just the mode affects the text's limits, but both affect the background. A value of
// another type changes neither field and merely sets the same background again.
void SpeakingMembersView::OnFloatWndStateChange(const Variant& state) {
  if (state.IsBool()) {
    float_flag_ = state.AsBool();
  } else if (state.IsInteger()) {
    float_mode_ = state.AsEnum<Mode>();
    UpdateTextLimit();
  }
  UpdateBackground();
}

void SpeakingMembersView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kSpeakers, &SpeakingMembersView::OnSpeakersChanged);
  Subscribe(model, Property::kReturn, &SpeakingMembersView::OnReturnChanged);
  Subscribe(model, Property::kMicVisible, &SpeakingMembersView::OnMicUiChange);
}

hv::Ref<IHVFrame> SpeakingMembersView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  ORVANE_LOG(Trace) << "SpeakingMembersView BuildFrame, address: " << this;
  // The view is built once. A second call leaves the existing frame and controls alone and returns
  // null.
  if (speaking_members_frame_) {
    ORVANE_LOG(Error) << "speaking_members_frame_ is not nullptr.";
    return nullptr;
  }
  speaking_members_frame_ = AdoptFrame(FindChildFrame(host, L"SpeakingMemebersView"));
  speaking_text_ = FindChildStatic(speaking_members_frame_, L"SpeakingMembersStatic");
  return_frame_ = FindChildFrame(speaking_members_frame_, L"ReturnFrame");
  return_button_ = FindChildButton(speaking_members_frame_, L"ReturnButton");
  mic_button_ = FindChildButton(speaking_members_frame_, L"MyMicButton");
  // Kept as the reference for OnMicUiChange(), which derives each later margin from it.
  text_margin_ = speaking_text_->GetMargin();

  float_mic_button_ = MakeChild<FloatMicButtonView>(contract::mic_button::kModelId, host);
  // The meeting window is reached through the parent view's own parent frame. Without a parent
  // view the reference stays null, and then messages read as kNone and the return button does
  // nothing.
  if (const auto parent = parent_view()) meeting_window_frame_ = parent->parent_frame();
  // No property is needed for this first picture: mic_visible_ starts false, which selects the one
  // without a line.
  UpdateBackground();
  return speaking_members_frame_;
}

void SpeakingMembersView::OnActivate() {
  ORVANE_LOG(Trace) << "OnActivate, address: " << this;
  messages_.AddListener(meeting_window_frame_, &SpeakingMembersView::OnInMeetingWndMessage);
  messages_.AddListener(mic_button_, &SpeakingMembersView::OnMicButtonMessage);
  OnClick(return_button_, &SpeakingMembersView::OnReturnButtonClick);
  OnClick(mic_button_, [this] { SendAction(Action::kMicClicked); });
}

void SpeakingMembersView::OnDeactivate() { ORVANE_LOG(Trace) << "OnDeactivate, address: " << this; }

// With the meeting window's reference gone, a late click on the return button ends at its null
// check.
void SpeakingMembersView::OnDispose() {
  float_mic_button_.Reset();
  meeting_window_frame_.Reset();
}

void SpeakingMembersView::OnSpeakersChanged(const Variant& speakers) {
  const std::string members = speakers.GetStr(kMembersText);
  SetChildStaticText(speaking_members_frame_, L"SpeakingMembersStatic",
                     speakers.GetStr(kTitle) + members);
  // The tooltip carries the members without the title, so names cut off in the line can still be
  // read. The Variant serves to turn the string into a wide one.
  speaking_text_->SetToolTip(Variant(members).AsWStr());
}

void SpeakingMembersView::OnReturnChanged(const Variant& state) {
  if (!speaking_members_frame_) return;
  const bool visible = state.GetBool(kVisible);
  // Has to come before UpdateTextLimit(), which reads the visibility back from this frame: 150
  // pixels of text while it shows, 175 while it is hidden.
  return_frame_->SetHidden(!visible);
  UpdateTextLimit();
  return_button_->SetToolTip(state.GetWStr(kHoverTips));
}

void SpeakingMembersView::OnMicUiChange(const Variant& state) {
  ORVANE_LOG(Trace) << state;
  // A null state is logged and dropped, so the microphone keeps its last look.
  if (state.IsNull()) {
    ORVANE_LOG(Error) << "prop is null !! ";
    return;
  }
  mic_visible_ = state.GetBool(kVisible);
  if (!float_mic_button_) {
    ORVANE_LOG(Error) << "floating mic btn is null !! ";
    return;
  }
  float_mic_button_->SetFloatView(state);
  // Starting from the built margin rather than the current one keeps repeated changes from adding
  // up. A built left margin of 40 becomes 6 without the microphone, however often that is
  // reported, and 40 again with it.
  hv::Insets margin = text_margin_;
  if (!mic_visible_) margin.left -= kMicRoom;
  speaking_text_->SetMargin(margin);
  UpdateBackground();
}

// The two modes that show a video above this line; it decides both the wrapping of the text and
// the background.
bool SpeakingMembersView::IsBelowVideo() const {
  return float_mode_ == Mode::kActiveSpeaker || float_mode_ == Mode::kVideoList;
}

// Recomputes both limits from the current state, so it can be called after a change to either the
// mode or the return frame. Before BuildFrame() there is no text control and the call does
// nothing; the stored mode is used by a later call.
void SpeakingMembersView::UpdateTextLimit() {
  if (!speaking_text_) return;
  const floating::SpeakingTextLayout layout =
      floating::SpeakingTextLayoutFor(!return_frame_->IsHidden(), IsBelowVideo());
  speaking_text_->SetMaxSize({layout.max_width, 0});
  speaking_text_->SetMultiLine(layout.wraps);
}

void SpeakingMembersView::UpdateBackground() {
  // The hidden microphone wins over everything else. With it visible, a video above or a shown
  // switch bar selects the full picture, and just the plain speaking mode without the bar gets
  // kBackground. The frame must exist by now.
  const wchar_t* picture = !mic_visible_                   ? kBackgroundNoLine
                           : IsBelowVideo() || float_flag_ ? kBackgroundFull
                                                           : kBackground;
  speaking_members_frame_->SetBackground(hv::MakeImageDrawing(MakePlatformResPath(picture)));
}

// Minimising and restoring share one action, told apart by the flag in its object; activation and
// leaving share another, which carries a bare bool. Messages from other senders are read as kNone
// and send nothing.
void SpeakingMembersView::OnInMeetingWndMessage(hv::Message& message) {
  using floating::MeetingWindowEvent;
  switch (floating::ReadMeetingWindowMessage(message, meeting_window_frame_)) {
    case MeetingWindowEvent::kMinimized:
      ORVANE_LOG(Trace) << "InMeetingView minimize, address: " << this;
      return SendAction(Action::kMeetingMinimized, Variant::Object({{kMinimized, true}}));
    case MeetingWindowEvent::kRestored:
      ORVANE_LOG(Trace) << "InMeetingView restore, address: " << this;
      return SendAction(Action::kMeetingMinimized, Variant::Object({{kMinimized, false}}));
    case MeetingWindowEvent::kActivated:
      return SendAction(Action::kMeetingActivated, true);
    case MeetingWindowEvent::kLeftForOtherProgram:
      return SendAction(Action::kMeetingActivated, false);
    case MeetingWindowEvent::kNone:
      return;
  }
}

// A press on the microphone that moves on is no drag of the window.
void SpeakingMembersView::OnMicButtonMessage(hv::Message& message) {
  switch (message.id) {
    case hv::MessageId::kLeftDown:
      mic_pressed_ = true;
      mic_press_point_ = message.point;
      return;
    case hv::MessageId::kLeftUp:
      mic_pressed_ = false;
      return;
    case hv::MessageId::kPointerMove:
      // A move that reports the press point itself is let through. After a press at (10, 8), a
      // move to (11, 8) is marked handled, and so is each further one away from that point until
      // the button is released.
      if (mic_pressed_ &&
          (message.point.x != mic_press_point_.x || message.point.y != mic_press_point_.y)) {
        message.handled = true;
      }
      return;
    default:
      return;
  }
}

void SpeakingMembersView::OnReturnButtonClick() {
  IHVWin* const window = meeting_window_frame_ ? meeting_window_frame_->GetWindow() : nullptr;
  if (!window) return;
  if (window->GetWindowState() == hv::WindowState::kMinimized) {
    window->Show(SW_RESTORE);
    // The message handler reports a restore for a system command; this one is made by a direct
    // call, so the model is told here. Bringing a window that is not minimised to the top sends no
    // action from here.
    SendAction(Action::kMeetingMinimized, Variant::Object({{kMinimized, false}}));
    ORVANE_LOG(Trace) << "InMeetingView restore, address: " << this;
  } else {
    window->BringToTop();
    ORVANE_LOG(Trace) << "InMeetingView foreground, address: " << this;
  }
}
