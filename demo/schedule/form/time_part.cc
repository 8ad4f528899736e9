#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

// The start, the end and the time zone, with the server's limits.
class TimePart : public ScheduleFormPart {
 public:
  explicit TimePart(ScheduleFormModel& model) : ScheduleFormPart(model) {}
};

const ScheduleFormPartRegistration<TimePart> kPart;

}  // namespace
}  // namespace demo
