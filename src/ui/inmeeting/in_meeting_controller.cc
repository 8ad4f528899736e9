/*
 * Owns the one meeting window and turns page commands into its creation, display and removal. Show
 * and Close can overlap, so a close is posted through async_callback_, and a show that would meet
 * a window on its way out is parked in pending_params_ and posted too. OnAsyncCall finishes both.
 */
#include "ui/inmeeting/in_meeting_controller.h"

#include "ui/controller/page_route.h"
#include "ui/inmeeting/in_meeting_view.h"

namespace {

namespace command = contract::command;
using framework::Variant;

constexpr ZRTimerId kCloseCall = 0;
constexpr ZRTimerId kShowCall = 1;

const PageRoute<InMeetingController> kRoute(contract::page::kInMeeting);

}  // namespace

InMeetingController::InMeetingController() = default;

InMeetingController::~InMeetingController() = default;

void InMeetingController::Call(std::string_view action, Variant params) {
  if (action == command::kShow) {
    Show(std::move(params));
  } else if (action == command::kBringToTop && view_.HasFrame()) {
    view_->BringToTop(/*activate=*/true);
  } else if (action == command::kClose) {
    Close();
  }
}

Variant InMeetingController::Query(std::string_view key, Variant /*params*/) {
  if (!view_) return {};
  // With a view present, a key that matches neither test gets the rectangle of the big video.
  if (key == contract::in_meeting::kWindowHandleQuery) return view_->GetWindowHandle();
  if (key == contract::query::kWindow) return view_->window().Get();
  return view_->GetBigVideoFrameRect();
}

void InMeetingController::Show(Variant params) {
  // An open prompt belongs to an earlier request, which this one replaces with its window.
  const bool replaces_prompt = view_ && view_->IsEditViewShown();
  if (replaces_prompt) view_->Dispose();
  if (replaces_prompt || close_pending_ || pending_params_) {
    // The newest request wins: a second show overwrites the first, and the later of the two posted
    // calls finds nothing left to do. If a close is still pending when the call arrives, Show
    // parks the params again.
    pending_params_ = std::move(params);
    async_callback_.Post(kShowCall);
    return;
  }
  if (!view_.HasFrame()) CreateView(params);
  view_->Show(true, std::move(params));
}

void InMeetingController::CreateView(const Variant& params) {
  view_.Reset();
  const auto view = MakeView<InMeetingView>(GetViewModel(contract::in_meeting::kModelId),
                                            params.GetStr(contract::in_meeting::kPmiCode));
  // Held before it is built: its children ask this page for their owner window.
  view_ = view;
  view->Init({}, nullptr, params);
}

void InMeetingController::Close() {
  close_pending_ = true;
  // A close cancels a show that was parked before it. A show that comes after it is parked anew,
  // because close_pending_ is already set.
  pending_params_.reset();
  async_callback_.Post(kCloseCall);
}

void InMeetingController::OnAsyncCall(ZRTimerId id) {
  if (id == kCloseCall) {
    close_pending_ = false;
    view_.Reset();
  } else if (std::optional<Variant> params = std::exchange(pending_params_, std::nullopt)) {
    Show(std::move(*params));
  }
}
