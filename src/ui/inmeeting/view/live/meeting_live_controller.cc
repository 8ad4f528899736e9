/*
 * Makes the live window on the first kShow and reuses it while its frame exists, so `params` reach
 * Init only when a new view is made. After kClose has dropped the view, a kWindow query gets an
 * empty Variant until the next kShow.
 */
#include "ui/inmeeting/view/live/meeting_live_controller.h"

#include "contract/live.h"
#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

const PageRoute<MeetingLiveController> kRoute(contract::page::kLive);

}  // namespace

void MeetingLiveController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    if (!view_.HasFrame()) {
      view_ = MakeView<MeetingLiveView>(GetViewModel(contract::live::kModelId));
      view_->Init({}, nullptr, params);
    }
    return view_->Show();
  }
  if (action == contract::command::kClose) view_.Reset();
}

framework::Variant MeetingLiveController::Query(std::string_view key,
                                                framework::Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return framework::Variant(view_->window().Get());
}
