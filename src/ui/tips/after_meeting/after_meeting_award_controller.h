#pragma once

#include "contract/after_meeting_award.h"
#include "ui/controller/view_controller.h"
#include "ui/tips/after_meeting/after_meeting_award_view.h"

// A "show" while the window is open only raises it, with what it shows already.
using AfterMeetingAwardController =
    ViewController<AfterMeetingAwardView, contract::after_meeting_award::kModelId>;
