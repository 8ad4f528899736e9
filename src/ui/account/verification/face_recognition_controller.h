/*
 * Declares the controller that keeps at most one view, builds it on demand and lets other pages
 * query for its window.
 */
#pragma once

#include "framework/controller.h"
#include "ui/account/verification/face_recognition_view.h"

// Shows the identity verification window, modally or not.
class FaceRecognitionController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  std::shared_ptr<FaceRecognitionView> EnsureView();

  ViewHolder<FaceRecognitionView> view_;
};
