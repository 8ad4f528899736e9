/*
 * Answers the join page's commands by creating, raising or dropping the one JoinMeetingView it
 * holds. The view is built by the first show and reused by later ones until close resets the
 * holder; while there is no frame, the window query gets an empty value.
 */
#include "ui/premeeting/join/join_meeting_controller.h"

#include "contract/join_meeting.h"
#include "ui/controller/page_route.h"

const PageRoute<JoinMeetingController> kRoute(contract::page::kJoin);

void JoinMeetingController::Call(std::string_view action, framework::Variant /*params*/) {
  if (action == contract::command::kShow) Show();
  if (action == contract::command::kClose) view_.Reset();
}

framework::Variant JoinMeetingController::Query(std::string_view key,
                                                framework::Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->window().Get();
}

void JoinMeetingController::Show() {
  if (!view_.HasFrame()) {
    view_ = MakeView<JoinMeetingView>(GetViewModel(contract::join_meeting::kModelId));
    view_->InitAsChild();
  }
  if (view_) view_->Show();
}
