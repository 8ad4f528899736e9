/*
 * Turns page commands into calls on one frame view, which "show" makes and "close" takes down; the
 * commands in between pass through only while the view exists.
 */
#include "ui/inmeeting/share_tracker/tracker_controller.h"

#include "contract/pages.h"
#include "contract/share_tracker.h"
#include "ui/controller/page_route.h"

namespace {

namespace tracker = contract::share_tracker;

const PageRoute<TrackerController> kRoute(contract::page::kShareTracker);

}  // namespace

void TrackerController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) return Show();
  if (action == contract::command::kClose) return Close();
  if (!view_) return;
  if (action == tracker::kUpdateRect) return view_->UpdateRect(params);
  if (action == tracker::kEnsureWindowVisible) return view_->EnsureWindowVisible();
}

void TrackerController::Show() {
  // A repeated show keeps the frame that is up; without a frame, a new view takes the holder's
  // place.
  if (view_.HasFrame()) return;
  view_ = MakeView<TrackerView>(GetViewModel(tracker::kModelId));
  view_->Init({}, nullptr);
}

void TrackerController::Close() {
  if (!view_) return;
  view_->DestroyTrackerWindow();
  view_.Reset();
}
