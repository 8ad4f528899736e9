#include <gmock/gmock.h>

#include "schedule_form/schedule_form_fixture.h"
