#include "contract/schedule_select.h"
#include "demo/core/model.h"
#include "demo/core/text.h"

namespace demo {
namespace {

using namespace contract::schedule_select;

// The choices under home's schedule button, as the server offers them to this account: a private
// meeting, which only its invitees can see and join. What a pick leads to is home's business.
class ScheduleSelectModel : public ModelOf<Contract> {
 public:
  ScheduleSelectModel() {
    Publish(
        Property::kRows,
        Variant::Array({Variant::Object({{kRowWording, Text("IDS_DEMO_SCHEDULE_MENU_PRIVATE")},
                                         {kRowDesc, Text("IDS_DEMO_SCHEDULE_MENU_PRIVATE_DESC")},
                                         {kRowChecked, false},
                                         {kRowValue, kPrivateMeeting}})}));
  }

 private:
  static constexpr int kPrivateMeeting = 1;
};

const ModelRegistration<ScheduleSelectModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
