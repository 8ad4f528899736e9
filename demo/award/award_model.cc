/*
 * Fills the page of the first-meeting badge once, when the model is made. Both kMainButton and
 * kClose just close the page, while kMoreButton opens the badges' address first.
 */
#include <string>

#include "contract/after_meeting_award.h"
#include "demo/award/awards.h"
#include "demo/core/model.h"
#include "demo/core/pages.h"

namespace demo {
namespace {

using namespace contract::after_meeting_award;

constexpr char kBadgesUrl[] = "https://meeting.orvane.example/badges";

class AwardModel : public ModelOf<Contract> {
 public:
  AwardModel() {
    On(Action::kMainButton, &AwardModel::Close);
    On(Action::kClose, &AwardModel::Close);
    On(Action::kMoreButton, [this] {
      OpenUrl(kBadgesUrl);
      Close();
    });

    // Awards stores the minutes before it starts the timer that pushes the page, so they are ready
    // by then. They are whole minutes, rounded down: a meeting of 6 minutes 59 seconds gives 6.
    const std::string minutes = std::to_string(World::Get<Awards>().minutes());
    Publish(Property::kUiData,
            Variant::Object({{UiData::kPictureUrl, "platformres:app\\award\\first_meeting.png"},
                             {UiData::kTitle, Text("IDS_DEMO_AWARD_TITLE")},
                             {UiData::kContent, Text("IDS_DEMO_AWARD_CONTENT", {minutes})},
                             {UiData::kMainButtonText, Text("IDS_DEMO_AWARD_OK")},
                             {UiData::kMoreButtonText, Text("IDS_DEMO_AWARD_MORE")}}));
  }

 private:
  void Close() { ClosePage(contract::page::kAfterMeetingAward); }
};

const ModelRegistration<AwardModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
