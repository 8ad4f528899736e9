/*
 * Feeds the waiting room's view and carries out what is clicked there. Wording and layout are
 * fixed, so they are published once at construction, while the subject, the start time and the two
 * switches are read from the meeting when its phase changes. Clicks go the other way, into the
 * roster, the meeting or a look through the chosen devices.
 */
#include <ctime>

#include "contract/waiting_room.h"
#include "demo/core/model.h"
#include "demo/home/calendar.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::waiting_room;

// As the calendar has it; a meeting that it does not know started when the first one came.
std::string DescribeStart(const Meeting& meeting) {
  // Read once, so that the calendar lookup and the comparison of days below work from the same
  // moment, even around midnight.
  const std::time_t now = std::time(nullptr);
  const Appointment* appointment = World::Get<Calendar>().Next(meeting.info().code, now);
  if (!appointment) {
    return LocalClock(std::chrono::system_clock::to_time_t(meeting.start_time()));
  }
  const std::time_t day = LocalDay(appointment->begin);
  const std::string time = LocalClock(appointment->begin);
  // An appointment of today needs only its clock time. One that begins tomorrow has another
  // LocalDay, so its day's name goes before the time.
  if (day == LocalDay(now)) return time;
  return Text("IDS_DEMO_WAITING_START_ON_DAY", {DayName(day, now), time});
}

// Holds no state of its own beyond references to the meeting and its roster.
class WaitingRoomModel : public ModelOf<Contract> {
 public:
  WaitingRoomModel() {
    // The user's id is looked up at each click, not kept from construction.
    On(Action::kSetCamera,
       [this](const Variant& on) { roster_.SetCamera(roster_.me().id, on.AsBool()); });
    On(Action::kSetAudio,
       [this](const Variant& on) { roster_.SetAudioConnected(roster_.me().id, on.AsBool()); });
    On(Action::kTestDevices, &WaitingRoomModel::TestDevices);
    On(Action::kLeave, [this] { meeting_.Leave(); });
    Follow(meeting_.phase_changed, &WaitingRoomModel::PublishMeeting);

    Publish(Property::kCaptions,
            Variant::Object({{kStartTimeCaption, Text("IDS_DEMO_WAITING_START_TIME")},
                             {kSubjectCaption, Text("IDS_DEMO_WAITING_SUBJECT")},
                             {kCameraCaption, Text("IDS_DEMO_WAITING_CAMERA")},
                             {kAudioCaption, Text("IDS_DEMO_WAITING_AUDIO")},
                             {kTestCaption, Text("IDS_DEMO_WAITING_TEST")},
                             {kLeaveCaption, Text("IDS_DEMO_LEAVE")}}));
    Publish(Property::kLayout, Variant::Object({{kWaitingWording, Text("IDS_DEMO_WAITING_WORDING")},
                                                {kShowWaitingWording, true},
                                                {kShowSubject, true},
                                                {kShowStartTime, true},
                                                {kShowCameraSwitch, true},
                                                {kShowAudioSwitch, true},
                                                {kShowTestButton, true},
                                                {kShowLeaveButton, true}}));
  }

 private:
  void PublishMeeting() {
    // The signal tells of every change of phase. In any phase but the waiting room, what was
    // published last stays as it is.
    if (meeting_.phase() != Meeting::Phase::kWaitingRoom) return;
    Publish(Property::kMeeting, Variant::Object({{kSubject, meeting_.info().subject},
                                                 {kStartTime, DescribeStart(meeting_)}}));
    Publish(Property::kSwitches, Variant::Object({{kCameraChecked, roster_.me().camera_on},
                                                  {kAudioChecked, roster_.me().audio_connected}}));
  }

  void TestDevices() {
    const Devices& devices = World::Get<Devices>();
    std::string names;
    bool complete = true;
    // Goes through all three lists even after a gap, so the notice names every device that is
    // selected. With a camera and speakers but no microphone, the names are those two on separate
    // lines, and the title is the one for a missing device.
    for (const DeviceList* list : {&devices.cameras, &devices.microphones, &devices.speakers}) {
      const Device* device = list->selected();
      if (device) names += (names.empty() ? "" : "\n") + device->name;
      complete = complete && device;
    }
    Notify(Text(complete ? "IDS_DEMO_DEVICES_READY" : "IDS_DEMO_DEVICE_MISSING"), names);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  // Declared after meeting_, since members are initialized in order of declaration and this one is
  // bound through it.
  Roster& roster_ = meeting_.roster;
};

const ModelRegistration<WaitingRoomModel> kRegistration(contract::waiting_room::kModelId);

}  // namespace
}  // namespace demo
