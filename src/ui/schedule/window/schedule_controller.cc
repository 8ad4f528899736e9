#include "ui/schedule/window/schedule_controller.h"

#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_form.h"
#include "ui/controller/page_route.h"

using framework::Variant;
using namespace contract::schedule;
namespace command = contract::command;

namespace {

constexpr ZRTimerId kCloseCall = 1;

const PageRoute<ScheduleController> kRoute(contract::page::kSchedule);

}  // namespace

void ScheduleController::Call(std::string_view action, Variant params) {
  if (action == command::kShow) return Show(params);
  if (!view_) return;
  if (action == kUpdateWatermark) return view_->UpdateWatermark(params);
  if (action == command::kClose) return deferred_.Post(kCloseCall);
  if (action == kUpdateDocList) return view_->UpdateDocList(params);
  if (action == kUpdatePermission) return view_->UpdatePermission(params);
  if (action == kDoModal) return view_->SetDoModal(params.AsBool());
}

Variant ScheduleController::Query(std::string_view key, Variant /*params*/) {
  if (key != contract::query::kWindow || !view_) return {};
  return view_->window().Get();
}

// The watermark chooser answers the form through "show" as well, and opens nothing.
void ScheduleController::Show(const Variant& params) {
  if (params.Has(contract::schedule_form::kWatermark)) {
    if (view_) view_->UpdateWatermark(params);
    return;
  }
  CreateScheduleView(params);
  view_->ShowWnd(true, params);
}

void ScheduleController::CreateScheduleView(const Variant& params) {
  if (view_) view_->UpdateModifyFrom(params);
  // A new meeting asked for over a meeting's card gets a window of its own when the form hidden
  // behind the card holds a meeting that was opened to modify; a new meeting's form keeps what
  // the user typed into it.
  if (view_.HasFrame() && params.empty() && view_->ShowsCardOverAMeetingsForm()) view_.Reset();
  if (view_.HasFrame()) return;
  auto form =
      MakeView<ScheduleMeetingView>(GetViewModel(contract::schedule_form::kModelId),
                                    params.GetInt32(contract::schedule_form::kModifyFrom, 1));
  auto card = MakeView<ScheduleCompleteView>(GetViewModel(contract::schedule_complete::kModelId));
  view_ = MakeView<ScheduleView>(GetViewModel(contract::schedule_form::kModelId), std::move(form),
                                 std::move(card));
  view_->Init({}, nullptr);
}

void ScheduleController::OnAsyncCall(ZRTimerId id) {
  if (id == kCloseCall) view_.Reset();
}
