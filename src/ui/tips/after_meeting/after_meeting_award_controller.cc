/*
 * Ties the award window's controller to its page during static initialization.
 */
#include "ui/tips/after_meeting/after_meeting_award_controller.h"

#include "ui/controller/page_route.h"

const PageRoute<AfterMeetingAwardController> kRoute(contract::page::kAfterMeetingAward);
