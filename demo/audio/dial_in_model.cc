/*
 * Feeds the panel for joining the audio by phone: the areas on offer, the number for the chosen
 * one, the meeting code and the user's PIN. A choice of area goes only into the preferences, and
 * the number is published when they report a change, so the stored index decides both the number
 * and the selected entry. A change of the meeting's phase publishes the full record again, as the
 * code and the PIN depend on the meeting.
 */
#include "contract/audio_select.h"
#include "demo/application/preferences.h"
#include "demo/audio/dial_in_numbers.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::dial_in;

// Unsigned: the index in DialInNumbers of the area that the user last called from.
constexpr char kDialInArea[] = "dial_in_area";

// What to dial from the area that the user chooses, which is remembered for the next time.
class DialInModel : public ModelOf<Contract> {
 public:
  DialInModel() {
    On(Action::kChooseArea, [this](const Variant& index) {
      // An index past the end is dropped: with seven areas, 6 is stored and 7 leaves the earlier
      // choice alone.
      if (index.AsUint32() < DialInNumbers().size())
        preferences_.Set(kDialInArea, index.AsUint32());
    });
    Publish(Property::kAreaPanelShown, true);
    Follow(meeting_.phase_changed, &DialInModel::PublishData);
    Follow(preferences_.changed,
           [this] { Publish(Property::kNumber, DialInNumbers()[Area()].number); });
  }

 private:
  size_t Area() const {
    const size_t area = preferences_.Get(kDialInArea).AsUint32();
    // The stored index may come from an earlier run with another list, so it is checked again
    // here; out of range, the first area stands in.
    return area < DialInNumbers().size() ? area : 0;
  }

  void PublishData() {
    auto areas = Variant::Array();
    for (const DialInNumber& number : DialInNumbers()) {
      areas.Append(Text("IDS_DEMO_COUNTRY_" + number.region));
    }
    // The list and the selected index must keep the order of DialInNumbers(): index 1 selects GB
    // in both.
    Publish(Property::kData, Variant::Object({
                                 {kTabTitle, Text("IDS_DEMO_AUDIO_DIAL_IN_TAB")},
                                 {kDescription, Text("IDS_DEMO_AUDIO_DIAL_IN_DESCRIPTION")},
                                 {kRecommend, Text("IDS_DEMO_AUDIO_DIAL_IN_RECOMMEND")},
                                 {kTitleArea, Text("IDS_DEMO_AUDIO_DIAL_IN_AREA")},
                                 {kAreaList, areas},
                                 {kSelectIndex, static_cast<uint32_t>(Area())},
                                 {kTitleNumber, Text("IDS_DEMO_AUDIO_DIAL_IN_NUMBER")},
                                 {kTitleMeetingCode, Text("IDS_DEMO_AUDIO_DIAL_IN_MEETING_CODE")},
                                 {kMeetingCode, meeting_.info().formatted_code() + " #"},
                                 {kTitleId, Text("IDS_DEMO_AUDIO_DIAL_IN_PARTICIPANT")},
                                 {kUserId, ParticipantPin(meeting_.roster.me().id) + " #"},
                             }));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<DialInModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
