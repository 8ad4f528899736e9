#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

// Recurrence: the rules, the rate and the end of the series.
class RecurrencePart : public ScheduleFormPart {
 public:
  explicit RecurrencePart(ScheduleFormModel& model) : ScheduleFormPart(model) {}
};

const ScheduleFormPartRegistration<RecurrencePart> kPart;

}  // namespace
}  // namespace demo
