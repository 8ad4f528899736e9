/*
 * Checks that the form which the fixture builds and initialises, without ShowForm, has sent
 * kActivated with an empty object.
 */
#include <gmock/gmock.h>

#include "schedule_form/schedule_form_fixture.h"

namespace {

using test::Sent;
using testing::Contains;

class ScheduleMeetingViewTest : public test::ScheduleFormTest {};

TEST_F(ScheduleMeetingViewTest, ActivationAsksForTheFormsValues) {
  EXPECT_THAT(model()->actions.Take(), Contains(Sent(Action::kActivated, Variant::Object())));
  EXPECT_TRUE(user_.IsShown("ScheduleView"));
}

}  // namespace
