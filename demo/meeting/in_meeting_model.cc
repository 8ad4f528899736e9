/*
 * Drives the main meeting window, turning the state of the meeting, toolbars, network and
 * cooperation board into window properties, and window actions into calls on the meeting. Most
 * signals lead to Refresh, which compares with the values last published and sends only the
 * differences. The end can come from either side: a meeting that turns idle closes the window
 * through OnPhaseChanged, and a window that stops leaves the meeting through OnStop. The flag
 * closing_ keeps the two from setting each other off and silences updates once the window is on
 * its way out.
 */
#include <algorithm>

#include "contract/in_meeting.h"
#include "demo/application/client.h"
#include "demo/meeting/joining_model.h"
#include "demo/meeting/network.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/whiteboard/annotation_boards.h"

namespace demo {
namespace {

namespace alert = contract::alert;
namespace window = contract::meeting_window;
using contract::in_meeting::Action;
using contract::in_meeting::Property;
using contract::in_meeting::State;

// The first match wins. Another's share forces the presenter layout even with all cameras off;
// without one, a meeting with no camera on gets the audio layout whatever the user chose. The
// stored grid counts only when neither applies and the chosen kind is not the presenter.
window::Layout ChooseLayout(const Meeting& meeting) {
  if (meeting.other_is_sharing()) return window::Layout::kPresenter;
  if (std::ranges::none_of(meeting.roster.members(), &Member::camera_on)) {
    return window::Layout::kAudio;
  }
  if (meeting.layout->kind == Layout::Kind::kPresenter) return window::Layout::kPresenter;
  return meeting.layout->stored_id.empty() ? window::Layout::kGrid : window::Layout::kCustomGrid;
}

// Figures for whoever looks into a fault, and therefore not translated.
std::string DescribeQuality(const Meeting& meeting) {
  std::string text = "members: " + std::to_string(meeting.roster.members().size()) + "\n";
  for (const Member& member : meeting.roster.members()) {
    // Members with the camera off have no line of their own but are included in the count above.
    if (!member.camera_on) continue;
    text += "\n" + member.camera_stream_id() + "  network " +
            std::to_string(static_cast<int>(member.network));
  }
  return text;
}

// The main meeting window. The meeting and the window last as long as each other.
class InMeetingModel : public JoiningModel {
 public:
  InMeetingModel() {
    OnWindow(window::Action::kPointerActive, &InMeetingModel::OnPointerActive);
    OnWindow(window::Action::kPointerLeft, [this] { toolbars_.Release(); });
    OnWindow(window::Action::kFullScreenEntered, [this] { SetFullScreen(true); });
    OnWindow(window::Action::kFullScreenLeft, [this] { SetFullScreen(false); });
    On(Action::kRaiseWhileSharing, [this] {
      if (*toolbars_.hidden) toolbars_.ShowForAWhile();
    });
    On(Action::kEnableComposition, [this] { SendCommand(Property::kRestoreAfterSharing); });
    On(Action::kQualityTipsShown, [this](const Variant& shown) {
      if (shown.AsBool()) SendCommand(Property::kQualityText, DescribeQuality(meeting_));
    });

    Watch(meeting_.phase_changed, &InMeetingModel::OnPhaseChanged);
    Watch(meeting_.leave_requested, &InMeetingModel::AskToLeave);
    // One handler can serve all of these, because Refresh works out every property anew and sends
    // only what differs.
    for (Signal<>* signal :
         {&meeting_.roster.changed, &meeting_.layout.changed, &meeting_.share.changed,
          &meeting_.window.changed, &cooperation_.sharer.changed}) {
      Watch(*signal, &InMeetingModel::Refresh);
    }
    Watch(toolbars_.hidden.changed, [this] {
      if (!closing_) PublishWindow(window::Property::kToolbarsHidden, *toolbars_.hidden);
    });
    Watch(network_.up.changed, &InMeetingModel::TellOfNetwork);
    // With this cleared, OnStop neither brings the main window back nor shows the farewell.
    Watch(client_.shutting_down, [this] { returns_home_ = false; });
  }

 private:
  void OnAttach() override {
    // The join page has joined before it shows this window.
    if (meeting_.phase() == Meeting::Phase::kWaitingRoom) EnterState(State::kInWaitingRoom);
    // Returns at once if the meeting is still idle, as when this window does the joining itself;
    // the phase change then brings the first values.
    Refresh();
  }

  void OnStop() override {
    // The flag is set before Leave, so the phase change that Leave causes does not ask a stopping
    // window to close. If it was set already, Leave is skipped, since the meeting now running may
    // be the next one.
    if (!std::exchange(closing_, true)) meeting_.Leave();
    if (!returns_home_) return;
    client_.ShowMainWindow(true);
    if (!farewell_.empty()) client_.Toast(farewell_);
  }

  void CloseWindow() override {
    closing_ = true;
    SendCommand(Property::kClose, true);
  }

  void OnPhaseChanged() {
    if (closing_) return;
    if (meeting_.phase() != Meeting::Phase::kIdle) {
      EnterState(meeting_.in_meeting() ? State::kInMeeting : State::kInWaitingRoom);
      return Refresh();
    }
    // Kept until OnStop, which shows it after the main window is back. Other endings leave it
    // empty, and then there is no toast.
    if (meeting_.ending() == Meeting::Ending::kEndedByHost)
      farewell_ = Text("IDS_DEMO_ENDED_BY_HOST");
    if (meeting_.ending() == Meeting::Ending::kRemoved)
      farewell_ = Text("IDS_DEMO_REMOVED_BY_HOST");
    CloseWindow();
  }

  void Refresh() {
    // Meeting::Enter turns the phase idle before it resets the share, the window state and the
    // roster. Their signals can arrive before OnPhaseChanged has set closing_, so the phase is
    // tested too, and the window keeps its last values.
    if (closing_ || meeting_.phase() == Meeting::Phase::kIdle) return;
    PublishChange(window::Property::kTitle, title_, meeting_.info().subject);
    PublishChange(window::Property::kLayoutAvoidsToolbars, avoids_toolbars_,
                  !meeting_.window->full_screen);
    // In the waiting room the roster holds only the user, whose camera alone would decide the
    // layout.
    if (meeting_.in_meeting())
      PublishChange(window::Property::kLayout, layout_, ChooseLayout(meeting_));
    PublishChange(window::Property::kMode, mode_,
                  meeting_.i_am_sharing() ? window::Mode::kScreenShare : window::Mode::kNormal);
    PublishChange(Property::kSecondaryWindow, has_secondary_, meeting_.window->has_secondary);
    PublishChange(window::Property::kCooperationToolbar, cooperating_, cooperation_.open());
  }

  // Remembers the new value and publishes it only if it differs from the remembered one, so a
  // field's initial value decides whether the first Refresh sends anything. With mode_ starting at
  // kNormal, a meeting without a share of one's own sends no mode, while layout_ starts at kNone,
  // which ChooseLayout never returns, so the first layout goes out.
  template <class Value>
  void PublishChange(WindowProperty property, Value& published, const Value& value) {
    if (std::exchange(published, value) != value) PublishWindow(property, value);
  }
  template <class Value>
  void PublishChange(Property property, Value& published, const Value& value) {
    if (std::exchange(published, value) != value) Publish(property, value);
  }

  void OnPointerActive(const Variant& request) {
    if (request.GetBool(window::kOnToolbar)) return toolbars_.Hold();
    toolbars_.ShowForAWhile();
  }

  // The flag lives in the meeting's window state, whose signal leads back to Refresh;
  // kLayoutAvoidsToolbars is then published as its opposite.
  void SetFullScreen(bool full) { meeting_.window.Set(&WindowState::full_screen, full); }

  void TellOfNetwork() {
    // Only a loss of the network during the meeting proper is told, not its return.
    if (*network_.up || !meeting_.in_meeting()) return;
    SendCommand(
        Property::kAlertNotice,
        Variant::Object({{contract::in_meeting::kAlertTitle, Text("IDS_DEMO_CONNECTION_LOST")},
                         {contract::in_meeting::kAlertButtonTitle, Text("IDS_DEMO_GOT_IT")}}));
  }

  void AskToLeave() {
    // The answer arrives later in the callback, so asking_ stops a second request from putting up
    // another question meanwhile.
    if (closing_ || asking_) return;
    if (meeting_.phase() == Meeting::Phase::kIdle) return CloseWindow();

    const bool is_host = meeting_.roster.me().is_host();
    Variant question = Variant::Object(
        {{alert::kTitle, Text("IDS_DEMO_LEAVE_TITLE")},
         {alert::kContent,
          Text(is_host ? "IDS_DEMO_LEAVE_CONTENT_HOST" : "IDS_DEMO_LEAVE_CONTENT")},
         {alert::kNegative, Text("IDS_DEMO_CANCEL")},
         {alert::kPositive, Text("IDS_DEMO_LEAVE")},
         {alert::kTopmost, meeting_.window->full_screen || meeting_.i_am_sharing()}});
    // Only the host gets the third button, and with it the kNeutral answer handled below.
    if (is_host) {
      question.Set(alert::kNeutral, Text("IDS_DEMO_END_FOR_ALL"))
          .Set(alert::kNeutralConfig, "danger-outline");
    }

    asking_ = true;
    Alert(std::move(question), [this](alert::Result result, const Variant&) {
      asking_ = false;
      // Any answer but kNegative leaves. The window is not closed here: Leave turns the phase
      // idle, and OnPhaseChanged closes it.
      if (result == alert::Result::kNegative) return;
      const bool ends = result == alert::Result::kNeutral;
      meeting_.Leave(ends ? Meeting::Ending::kEndedByMe : Meeting::Ending::kLeft);
    });
  }

  Client& client_ = World::Get<Client>();
  Network& network_ = World::Get<Network>();
  ToolbarVisibility& toolbars_ = World::Get<ToolbarVisibility>();
  CooperationBoard& cooperation_ = World::Get<CooperationBoard>();

  // The window takes a turn of the loop to close, in which the next meeting may begin.
  bool closing_ = false;
  bool asking_ = false;
  bool returns_home_ = true;
  std::string farewell_;

  // What the window has been told.
  std::string title_;
  window::Layout layout_ = window::Layout::kNone;
  window::Mode mode_ = window::Mode::kNormal;
  bool avoids_toolbars_ = false;
  bool has_secondary_ = false;
  bool cooperating_ = false;
};

const ModelRegistration<InMeetingModel> kRegistration(contract::in_meeting::kModelId);

}  // namespace
}  // namespace demo
