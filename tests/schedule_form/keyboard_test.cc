#include <gmock/gmock.h>

#include "schedule_form/schedule_form_fixture.h"

namespace {

// Tab walks the form's fields in the order in which they are shown.
class ScheduleFormKeyboardTest : public test::ScheduleFormTest {
 protected:
  bool HasFocus(const test::Target& target) {
    const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>(target);
    return frame && frame->HasFocus();
  }
};

// The subject's clear button, shown while the subject has the keyboard, is no stop of its own: it
// would hide as the keyboard left the subject, and take the keyboard with it.
TEST_F(ScheduleFormKeyboardTest, TabGoesFromTheSubjectToTheLocationAndOnToTheStart) {
  model()->Publish(Property::kMaxSubjectLength, int64_t{60});
  ShowForm();
  user_.Click("SubjectEdit");
  user_.Type(L"Design review");
  ASSERT_TRUE(HasFocus("SubjectEdit"));
  user_.Press(VK_TAB);
  EXPECT_TRUE(HasFocus("LocationEdit"));
  user_.Press(VK_TAB);
  EXPECT_TRUE(HasFocus("StartDate"));
}

// Enter from any field presses the form's button, as in a dialog, while no suggestion list shows.
TEST_F(ScheduleFormKeyboardTest, EnterFromAnyFieldSchedules) {
  ShowForm();
  const char* const kFields[] = {"SubjectEdit",  "LocationEdit", "StartHourEdit",
                                 "StartMinEdit", "EndHourEdit",  "EndMinEdit"};
  for (const char* field : kFields) {
    model()->actions.Take();
    user_.Click(field);
    user_.Press(VK_RETURN);
    EXPECT_EQ(model()->actions.Count(Action::kSchedule), 1) << field;
  }
}

}  // namespace
