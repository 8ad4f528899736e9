#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

// The options as the server offers them: location, password, documents, watermark, live streaming,
// who may join, the calendar and the capacity cards.
class OptionsPart : public ScheduleFormPart {
 public:
  explicit OptionsPart(ScheduleFormModel& model) : ScheduleFormPart(model) {}
};

const ScheduleFormPartRegistration<OptionsPart> kPart;

}  // namespace
}  // namespace demo
