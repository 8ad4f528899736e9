/*
 * Drives a toolbar button, a status display and a conversion progress page around one meeting's
 * recording. The button and the status both change the recording's state in the shared Meeting and
 * publish afresh when its change signal fires, so neither needs to know the other. When a local
 * recording ends, the button's model opens the progress page. That page's model then counts up to
 * 100 percent on a timer and closes the page, unless the user cancels first.
 */
#include "contract/pages.h"
#include "contract/record.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

namespace button = contract::record_button;
namespace progress = contract::record_progress;
namespace status = contract::record_status;
// The recording's own state, apart from the states that the contracts name.
using Phase = Recording::State;

// Swaps running and paused. Off is left alone, so that this can never start a recording.
void PauseOrResume(Meeting& meeting) {
  const Phase state = meeting.recording->state;
  if (state == Phase::kOff) return;
  meeting.recording.Set(&Recording::state,
                        state == Phase::kPaused ? Phase::kRunning : Phase::kPaused);
}

class RecordButtonModel : public ModelOf<button::Contract> {
 public:
  RecordButtonModel() {
    On(button::Action::kClick, &RecordButtonModel::Click);
    Publish(button::Property::kNewBadge, false);
    Follow(meeting_.recording.changed, &RecordButtonModel::Update);
  }

 private:
  // A member whom the host has not let record has nothing to choose in the menu.
  void Click() {
    // Permission is asked only when nothing is being recorded; during a recording, a click pauses
    // or resumes it.
    if (meeting_.recording->state != Phase::kOff) return PauseOrResume(meeting_);
    if (!meeting_.roster.me().can_manage() && !meeting_.security->attendees_may_record) {
      return Toast(Text("IDS_DEMO_TOOLBAR_MAY_NOT_RECORD"));
    }
    SendCommand(button::Property::kOpenMenu, true);
  }

  void Update() {
    const Phase state = meeting_.recording->state;
    if (state == Phase::kOff) Show(button::State::kOff, "IDS_TOOLBAR_RECORD");
    if (state == Phase::kRunning) Show(button::State::kOn, "IDS_DEMO_RECORD_PAUSE");
    if (state == Phase::kPaused) Show(button::State::kPaused, "IDS_DEMO_RECORD_RESUME");

    const bool records_locally = state != Phase::kOff && !meeting_.recording->in_cloud;
    // The exchange stores the new value and yields the old one, so the page opens only on the step
    // from a local recording to off. It has to stand first: behind the state test, `&&` would skip
    // it during a recording and the flag would never become true. Pausing keeps the flag set, and
    // a cloud recording keeps it false.
    if (std::exchange(recorded_locally_, records_locally) && state == Phase::kOff) {
      OpenPage(contract::page::kTranscodeProgress);
    }
  }

  void Show(button::State state, std::string_view text_id) {
    Publish(button::Property::kState,
            Variant::Object({{button::Key::kState, state}, {button::Key::kText, Text(text_id)}}));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  // Whether the last update saw a recording, running or paused, that was not in the cloud.
  bool recorded_locally_ = false;
};

class RecordStatusModel : public ModelOf<status::Contract> {
 public:
  RecordStatusModel() {
    On(status::Action::kPauseOrResume, [this] { PauseOrResume(meeting_); });
    On(status::Action::kStop, [this] { meeting_.recording.Set(&Recording::state, Phase::kOff); });
    Follow(meeting_.recording.changed, &RecordStatusModel::Update);
  }

 private:
  void Update() {
    using status::Key;
    const Recording& recording = *meeting_.recording;
    const bool running = recording.state == Phase::kRunning;
    // Used only while running: a paused cloud recording is reported as kPaused, not kCloud. When
    // the recording is off, the paused values are sent as well, but with kHidden true.
    const status::State place = recording.in_cloud ? status::State::kCloud : status::State::kLocal;
    Publish(status::Property::kStatus,
            Variant::Object({
                {Key::kHidden, recording.state == Phase::kOff},
                {Key::kState, running ? place : status::State::kPaused},
                {Key::kText, Text(running ? "IDS_DEMO_RECORD_RUNNING" : "IDS_DEMO_RECORD_PAUSED")},
                {Key::kPauseShown, 1},
                {Key::kStopShown, 1},
                {Key::kPauseToolTip,
                 Text(running ? "IDS_DEMO_RECORD_PAUSE" : "IDS_DEMO_RECORD_RESUME")},
                {Key::kOpacity, 1.0},
            }));
  }

  Meeting& meeting_ = World::Get<Meeting>();
};

class TranscodeModel : public ModelOf<progress::Contract> {
 public:
  TranscodeModel() {
    using progress::Key;
    On(progress::Action::kCancel, &TranscodeModel::Close);
    const std::string title = Text("IDS_DEMO_RECORD_CONVERTING");
    Publish(progress::Property::kTexts,
            Variant::Object({{Key::kTitle, title},
                             {Key::kWindowTitle, title},
                             {Key::kContent, Text("IDS_DEMO_RECORD_CONVERTING_HINT")},
                             {Key::kCancelText, Text("IDS_DEMO_RECORD_STOP_CONVERTING")}}));
    Advance(0);
  }

 private:
  static constexpr int kStepPercent = 5;
  static constexpr int kDonePercent = 100;

  // Each call publishes one step and schedules the next: 0, 5, 10 and so on to 100. The call with
  // 105 closes the page instead, so 100% stays on view for one delay.
  void Advance(int percent) {
    // A step that was already scheduled when the page closed still runs; it ends here, without
    // publishing or scheduling another.
    if (stopped_) return;
    if (percent > kDonePercent) return Close();
    Publish(progress::Property::kProgress,
            Variant::Object({{progress::Key::kLabel, std::to_string(percent) + "%"},
                             {progress::Key::kPercent, percent}}));
    After(kServerDelayMs, [this, percent] { Advance(percent + kStepPercent); });
  }

  // Ends the conversion at once, since this model may outlive the page that it closes.
  void Close() {
    stopped_ = true;
    ClosePage(contract::page::kTranscodeProgress);
  }

  bool stopped_ = false;
};

const ModelRegistration<RecordButtonModel> kButtonRegistration(button::kModelId);
const ModelRegistration<RecordStatusModel> kStatusRegistration(status::kModelId);
const ModelRegistration<TranscodeModel> kTranscodeRegistration(progress::kModelId);

}  // namespace
}  // namespace demo
