/*
 * Turns the page's actions into calls on a single chat record view. Showing it, modal or not,
 * first makes sure that a view with a frame exists; the other actions do nothing without a view.
 * Closing drops the controller's reference, which can happen while a call on the view is still
 * running.
 */
#include "ui/premeeting/chat_record/chat_record_controller.h"

#include <windows.h>

#include "contract/pages.h"
#include "ui/controller/page_route.h"
#include "util/log.h"

namespace {

namespace command = contract::command;

const PageRoute<ChatRecordController> kRoute(contract::page::kChatRecord);

}  // namespace

ChatRecordController::~ChatRecordController() { ORVANE_LOG(Trace); }

void ChatRecordController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kDoModal) {
    EnsureView(std::move(params));
    // The modal call returns only once the window has closed, and a close resets view_ meanwhile;
    // this reference keeps the view alive until then.
    const std::shared_ptr<ChatRecordView> view = view_.shared();
    view->SetViewShown(true);
    return view->DoModal();
  }
  if (action == command::kShow) {
    EnsureView(std::move(params));
    const std::shared_ptr<ChatRecordView> view = view_.shared();
    view->SetViewShown(true);
    return view->Show(true);
  }
  if (!view_) return;
  if (action == command::kHide) {
    const std::shared_ptr<ChatRecordView> view = view_.shared();
    view->SetViewShown(false);
    return view->Show(false);
  }
  if (action == command::kBringToTop) return view_->BringToTop();
  // The view may be the caller: it lives on until its handler returns.
  if (action == command::kClose) view_.Reset();
}

void ChatRecordController::EnsureView(framework::Variant params) {
  // Tests the frame, not just the view, so a view left without one is replaced.
  if (view_.HasFrame()) return;
  view_ =
      MakeView<ChatRecordView>(GetViewModel(contract::chat_record::kModelId), std::move(params));
  view_->Init({}, nullptr);
}
