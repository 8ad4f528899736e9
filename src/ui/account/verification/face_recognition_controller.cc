/*
 * Makes the identity verification view when a command first needs it and hands out its window on
 * request. Showing and running modally share one view through EnsureView, and closing drops it, so
 * the next show starts with a new one.
 */
#include "ui/account/verification/face_recognition_controller.h"

#include "contract/identity_verification.h"
#include "ui/controller/page_route.h"

const PageRoute<FaceRecognitionController> kRoute(contract::page::kIdentityVerification);

void FaceRecognitionController::Call(std::string_view action, framework::Variant /*params*/) {
  if (action == contract::command::kShow) EnsureView()->Show();
  if (action == contract::command::kDoModal) EnsureView()->DoModal();
  if (action == contract::command::kClose) view_.Reset();
}

framework::Variant FaceRecognitionController::Query(std::string_view key,
                                                    framework::Variant /*params*/) {
  // Asking for the window never creates the view: without a frame the answer is empty.
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->window().Get();
}

std::shared_ptr<FaceRecognitionView> FaceRecognitionController::EnsureView() {
  // A view that has lost its frame is not reused; a new one replaces it below.
  if (view_.HasFrame()) return view_.shared();
  const auto view =
      MakeView<FaceRecognitionView>(GetViewModel(contract::identity_verification::kModelId));
  view_ = view;
  view->Init({}, nullptr);
  return view;
}
