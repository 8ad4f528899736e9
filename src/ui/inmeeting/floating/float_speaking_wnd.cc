/*
 * Shows the speaking line, the active speaker's video or the video list in a small topmost window,
 * as the model's mode says. A click on a mode button just sends kModeChosen; icons, contents and
 * size change when a mode arrives in OnModeChanged. The video views are made when first needed,
 * then hidden and deactivated rather than destroyed, and both take their render from
 * render_holder_. Messages of the window itself drive dragging, the switch bar and resizing, while
 * those of the meeting window are passed to the model as actions.
 */
#include "ui/inmeeting/floating/float_speaking_wnd.h"

#include "contract/floating.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "ui/inmeeting/floating/meeting_window_event.h"
#include "ui/inmeeting/floating/speaking_members_view.h"
#include "ui/inmeeting/floating/video_user_list_view.h"
#include "ui/inmeeting/floating/voice_activate_video_view.h"
#include "util/log.h"

namespace {

using namespace contract::float_speaking;

constexpr wchar_t kSkin[] = L"platformxtml:FloatSpeakingWnd.xml|FloatSpeakingWnd";

constexpr wchar_t kMode1Normal[] = L"res:app\\SpeakingMembersView\\icon_mode1_normal.png";
constexpr wchar_t kMode1Selected[] = L"res:app\\SpeakingMembersView\\icon_mode1_selected.png";
constexpr wchar_t kMode2Normal[] = L"res:app\\SpeakingMembersView\\icon_mode2_normal.png";
constexpr wchar_t kMode2Selected[] = L"res:app\\SpeakingMembersView\\icon_mode2_selected.png";
constexpr wchar_t kMode3Normal[] = L"res:app\\SpeakingMembersView\\icon_mode3_normal.png";
constexpr wchar_t kMode3Selected[] = L"res:app\\SpeakingMembersView\\icon_mode3_selected.png";

}  // namespace

FloatSpeakingWnd::FloatSpeakingWnd() {
  ORVANE_LOG(Trace) << "New FloatSpeakingWnd, address: " << this;
}

FloatSpeakingWnd::~FloatSpeakingWnd() {
  ORVANE_LOG(Trace) << "Destroy FloatSpeakingWnd, address: " << this;
}

// ---- Life ---------------------------------------------------------------------------------------

void FloatSpeakingWnd::SubscribeProperties(Model* model) {
  // The handlers use float_wnd_ and the buttons unchecked, so BuildFrame must have run before a
  // value reaches them.
  Subscribe(model, Property::kVisible, &FloatSpeakingWnd::OnVisible);
  Subscribe(model, Property::kInitialPosition, &FloatSpeakingWnd::OnInitialPosition);
  Subscribe(model, Property::kMode, &FloatSpeakingWnd::OnModeChanged);
  Subscribe(model, Property::kModeTips, &FloatSpeakingWnd::OnModeTips);
}

hv::Ref<IHVFrame> FloatSpeakingWnd::BuildFrame(IHVFrame* host, const Variant& params) {
  ORVANE_LOG(Trace) << "FloatSpeakingWnd BuildFrame, address: " << this;
  // A repeated call hands back the window already built, with its place and contents, instead of
  // loading the skin again.
  if (float_wnd_) return float_wnd_;
  // Without kAsChild the window is loaded with no host and stands on its own.
  float_wnd_ = LoadSkin<IHVStandardWin>(kSkin, params.GetBool(kAsChild) ? host : nullptr);
  float_wnd_->SetTopMost(true);
  speaking_members_button_ = Find<IHVButton>(L"SpeakingMembersMode");
  voice_activate_button_ = Find<IHVButton>(L"VoiceActivateMode");
  video_user_list_button_ = Find<IHVButton>(L"VideoUserList");
  switch_bar_ = Find(L"SpeakingModeSwitchBar");
  // Gives the window contents and a size before the first mode arrives. It has to follow LoadSkin,
  // since the child view is made on float_wnd_.
  ShowSpeakingMemberView();
  return float_wnd_;
}

void FloatSpeakingWnd::OnActivate() {
  ORVANE_LOG(Trace) << "OnActivate, address: " << this;
  messages_.AddListener(float_wnd_, &FloatSpeakingWnd::OnOwnWindowMessage);
  messages_.AddListener(parent_frame(), &FloatSpeakingWnd::OnInMeetingWndMessage);
  OnClick(speaking_members_button_, [this] {
    ORVANE_LOG(Trace) << "OnSpeakingMembersModeButtonClick";
    SendAction(Action::kModeChosen, Mode::kSpeakingMembers);
  });
  OnClick(voice_activate_button_,
          [this] { SendAction(Action::kModeChosen, Mode::kActiveSpeaker); });
  OnClick(video_user_list_button_, [this] { SendAction(Action::kModeChosen, Mode::kVideoList); });
}

void FloatSpeakingWnd::OnDeactivate() {
  ORVANE_LOG(Trace) << "OnDeactivate, address: " << this;
  // The render was created on float_wnd_, so it is destroyed before the window is let go.
  render_holder_.DestroyRender();
  float_wnd_.Reset();
}

void FloatSpeakingWnd::OnDispose() {
  speaking_members_view_.Reset();
  video_user_list_view_.Reset();
  voice_activate_user_view_.Reset();
}

// ---- Contents -----------------------------------------------------------------------------------

void FloatSpeakingWnd::CreateSpeakingMembersView() {
  speaking_members_view_ =
      MakeChild<SpeakingMembersView>(contract::speaking_members::kModelId, float_wnd_);
}

void FloatSpeakingWnd::CreateVideoUserListView() {
  const std::shared_ptr<VideoRender> render = render_holder_.CreateRenderWhenNeeded(float_wnd_);
  video_user_list_view_ =
      MakeChild<VideoUserListView>(contract::video_user_list::kModelId, float_wnd_, {}, render);
}

void FloatSpeakingWnd::CreateVoiceActivateVideoView() {
  const std::shared_ptr<VideoRender> render = render_holder_.CreateRenderWhenNeeded(float_wnd_);
  voice_activate_user_view_ =
      MakeChild<VoiceActivateVideoView>(contract::active_speaker::kModelId, float_wnd_, {}, render);
}

void FloatSpeakingWnd::ShowSpeakingMemberView() {
  if (!speaking_members_view_) CreateSpeakingMembersView();
  if (!speaking_members_view_) {
    ORVANE_LOG(Error) << "speaking_members_view_ is nullptr.";
    return;
  }
  // Done on each call, even when the view already existed, because a video mode may have left the
  // window at another size.
  ResizeToContent(*speaking_members_view_.get(), /*is_video=*/false);
}

void FloatSpeakingWnd::ShowVideoUserListView(bool show) {
  // Hiding a view that was not made yet must not make it: otherwise entering a speaking mode would
  // build the video list and ask for a render just to hide them.
  if (!video_user_list_view_ && !show) return;
  if (!video_user_list_view_) CreateVideoUserListView();
  if (!video_user_list_view_) {
    ORVANE_LOG(Error) << "video_user_list_view_ is nullptr.";
    return;
  }
  video_user_list_view_->root_frame()->SetHidden(!show);
  if (show) {
    video_user_list_view_->Reactivate();
    ResizeToContent(*video_user_list_view_.get(), /*is_video=*/true);
  } else {
    // The view object is kept, so the next show goes through Reactivate instead of building it
    // again.
    video_user_list_view_->Deactivate();
  }
  video_user_list_button_->SetIcon(MakePlatformResPath(show ? kMode3Selected : kMode3Normal));
}

void FloatSpeakingWnd::ShowVoiceActivateVideoView(bool show) {
  if (!voice_activate_user_view_ && !show) return;
  if (!voice_activate_user_view_) CreateVoiceActivateVideoView();
  if (!voice_activate_user_view_) {
    ORVANE_LOG(Error) << "voice_activate_user_view_ is nullptr.";
    return;
  }
  if (show) {
    voice_activate_user_view_->Reactivate();
  } else {
    voice_activate_user_view_->Deactivate();
  }
  voice_activate_user_view_->root_frame()->SetHidden(!show);
  // Only a view being shown may set the window's size. In kVideoList this view is hidden first and
  // the list then sizes the window; in kActiveSpeaker the list is hidden last and must leave this
  // view's size alone.
  if (show) ResizeToContent(*voice_activate_user_view_.get(), /*is_video=*/true);
  voice_activate_button_->SetIcon(MakePlatformResPath(show ? kMode2Selected : kMode2Normal));
}

void FloatSpeakingWnd::SetSpeakingMembersIcon(bool selected) {
  speaking_members_button_->SetIcon(MakePlatformResPath(selected ? kMode1Selected : kMode1Normal));
}

// Only the content's height is passed on; floating::WindowSizeFor works out the window's size from
// it and from whether the content is video.
void FloatSpeakingWnd::ResizeToContent(AppBaseView& content, bool is_video) {
  float_wnd_->SetSize(floating::WindowSizeFor(content.root_frame()->GetHeight(), is_video));
}

void FloatSpeakingWnd::SetSwitchBarVisible(bool show) {
  // Returns when the bar is already as asked: with show true and the bar visible, false == false.
  // The speaking view is thus told of changes, not of each pointer message.
  if (!switch_bar_ || switch_bar_->IsHidden() == !show) return;
  switch_bar_->SetHidden(!show);
  if (speaking_members_view_) speaking_members_view_->OnFloatWndStateChange(show);
}

// ---- The model ----------------------------------------------------------------------------------

void FloatSpeakingWnd::OnModeChanged(const Variant& mode) {
  // Stored before the contents change, because the handling of size and pointer messages depends
  // on mode_.
  mode_ = mode.AsInt32();
  switch (static_cast<Mode>(mode_)) {
    case Mode::kSpeakingMembers:
    case Mode::kSpeakingMembersOnly:
      SetSpeakingMembersIcon(true);
      ShowSpeakingMemberView();
      ShowVoiceActivateVideoView(false);
      ShowVideoUserListView(false);
      // The two speaking modes differ in the switch bar: here it is hidden, and OnOwnWindowMessage
      // does not bring it back in this mode.
      if (static_cast<Mode>(mode_) == Mode::kSpeakingMembersOnly) SetSwitchBarVisible(false);
      break;
    case Mode::kActiveSpeaker:
      SetSpeakingMembersIcon(false);
      ShowVoiceActivateVideoView(true);
      ShowVideoUserListView(false);
      break;
    case Mode::kVideoList:
      SetSpeakingMembersIcon(false);
      ShowVoiceActivateVideoView(false);
      ShowVideoUserListView(true);
      break;
    // The contents stay as they are, yet the speaking view is still told of the mode below.
    case Mode::kNone:
      break;
  }
  if (speaking_members_view_) speaking_members_view_->OnFloatWndStateChange(mode_);
}

void FloatSpeakingWnd::OnModeTips(const Variant& tips) {
  const hv::Ref<IHVButton> buttons[] = {speaking_members_button_, voice_activate_button_,
                                        video_user_list_button_};
  // Buttons and kModeTips are matched by index, so the order of the array above must follow that
  // of the keys.
  for (size_t i = 0; i < std::size(buttons); ++i) {
    buttons[i]->SetToolTip(tips.GetWStr(kModeTips[i]));
  }
}

void FloatSpeakingWnd::OnVisible(const Variant& visible) {
  ORVANE_LOG(Trace) << "OnVisible, address: " << this << " " << visible;
  if (visible.AsBool()) {
    // SW_SHOWNOACTIVATE shows the window without activating it, so the keyboard focus stays where
    // the user is working.
    float_wnd_->Show(SW_SHOWNOACTIVATE);
    float_wnd_->SetTopMost(true);
  } else {
    float_wnd_->Show(SW_HIDE);
    // Hidden along with the window, so that the next showing starts without the bar until the
    // pointer enters.
    switch_bar_->SetHidden(true);
  }
}

void FloatSpeakingWnd::OnInitialPosition(const Variant& position) {
  ORVANE_LOG(Trace) << "Initial pos: " << position;
  // A value that is not an object carries no position, and the window stays where it is.
  if (!position.IsObject()) return;
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  const POINT place =
      floating::WindowPositionFor(position, hv::Width(desktop), Util::HV::DPI::GetDPIScale());
  // Has to live until SetPosition is done: the DPI scale already went into WindowPositionFor and
  // must not be applied a second time.
  const CDPIScaleIgnoreHelper device_pixels;
  float_wnd_->SetPosition(place);
}

// ---- Messages -----------------------------------------------------------------------------------

void FloatSpeakingWnd::OnOwnWindowMessage(hv::Message& message) {
  switch (message.id) {
    case hv::MessageId::kLeftDown:
      drag_last_point_ = message.point;
      dragging_ = true;
      return;
    case hv::MessageId::kPointerMove: {
      // Without a press on this window first, a move is mere hovering.
      if (!dragging_) return;
      const POINT point = message.point;
      if (point.x == drag_last_point_.x && point.y == drag_last_point_.y) return;
      const CDPIScaleIgnoreHelper device_pixels;
      // Moves by the step since the last message, not since the press: with the window at (500,
      // 300), the last point (100, 100) and the new one (130, 110), it goes to (530, 310). The new
      // point then becomes the base for the next step.
      float_wnd_->SetPosition(float_wnd_->GetPosition() + point - drag_last_point_);
      drag_last_point_ = point;
      return;
    }
    case hv::MessageId::kLeftUp:
    // Losing the capture ends the drag as well, since the button's release may then not reach this
    // window and it would go on following the pointer.
    case hv::MessageId::kCaptureLost:
      dragging_ = false;
      return;
    case hv::MessageId::kPointerEnter:
    case hv::MessageId::kPointerLeave:
      if (static_cast<Mode>(mode_) != Mode::kSpeakingMembersOnly) {
        // Asks where the cursor is rather than going by enter or leave: a leave message that
        // arrives while the cursor is still within the window's rectangle keeps the bar shown.
        SetSwitchBarVisible(IsCursorInside());
      }
      return;
    case hv::MessageId::kWindowDeactivated:
      // The listener also gets messages with other senders, such as the speaking view's frame, so
      // the sender is compared before the window is put back on top.
      if (message.sender == float_wnd_.Get()) float_wnd_->SetTopMost(true);
      return;
    case hv::MessageId::kSizeChanged:
      // The speaking line grows by a line of names, and the window with it.
      if (IsSpeakingLineShownAlone() && message.sender == speaking_members_view_->root_frame()) {
        ResizeToContent(*speaking_members_view_.get(), /*is_video=*/false);
      }
      return;
    default:
      return;
  }
}

// Decides by exclusion, so kNone counts as well, as the speaking line is what BuildFrame puts up
// before a mode arrives. The null check comes first because the caller uses the view right after a
// true answer.
bool FloatSpeakingWnd::IsSpeakingLineShownAlone() const {
  const auto mode = static_cast<Mode>(mode_);
  return speaking_members_view_ && mode != Mode::kActiveSpeaker && mode != Mode::kVideoList;
}

void FloatSpeakingWnd::OnInMeetingWndMessage(hv::Message& message) {
  using floating::MeetingWindowEvent;
  // Window messages are first reduced to a few events. These make two actions with a flag:
  // minimized and restored share kMeetingMinimized, activated and left for another program share
  // kMeetingActivated.
  switch (floating::ReadMeetingWindowMessage(message, parent_frame())) {
    case MeetingWindowEvent::kMinimized:
      ORVANE_LOG(Trace) << "InMeetingView minimize, address: " << this;
      return SendAction(Action::kMeetingMinimized, true);
    case MeetingWindowEvent::kRestored:
      ORVANE_LOG(Trace) << "InMeetingView restore, address: " << this;
      return SendAction(Action::kMeetingMinimized, false);
    case MeetingWindowEvent::kActivated:
      return SendAction(Action::kMeetingActivated, true);
    case MeetingWindowEvent::kLeftForOtherProgram:
      return SendAction(Action::kMeetingActivated, false);
    case MeetingWindowEvent::kNone:
      return;
  }
}

bool FloatSpeakingWnd::IsCursorInside() {
  // Both values are in screen coordinates. The test is on the rectangle alone, so the parts
  // covered by child views count as inside.
  return hv::Contains(float_wnd_->GetScreenRect(), hv::CursorPosition());
}
