#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

// Simultaneous interpretation: its switch, its rows and the languages.
class InterpretationPart : public ScheduleFormPart {
 public:
  explicit InterpretationPart(ScheduleFormModel& model) : ScheduleFormPart(model) {}
};

const ScheduleFormPartRegistration<InterpretationPart> kPart;

}  // namespace
}  // namespace demo
