#include "demo/schedule/form/schedule_form_model.h"

namespace demo {
namespace {

// Invitees and hosts, the member count and the workplace lists.
class InviteesPart : public ScheduleFormPart {
 public:
  explicit InviteesPart(ScheduleFormModel& model) : ScheduleFormPart(model) {}
};

const ScheduleFormPartRegistration<InviteesPart> kPart;

}  // namespace
}  // namespace demo
