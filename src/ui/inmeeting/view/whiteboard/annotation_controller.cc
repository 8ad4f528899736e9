#include "ui/inmeeting/view/whiteboard/annotation_controller.h"

#include "contract/pages.h"
#include "contract/toolbar.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;
namespace wb = contract::whiteboard;

const PageRoute<AnnotationController> kRoute(contract::page::kAnnotation);

}  // namespace

void AnnotationController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    EnsureView(params);
    if (view_) view_->ShowOverlay(true);
  } else if (action == contract::toolbar::kShowToolbar) {
    EnsureToolbar();
    if (!toolbar_) return;
    toolbar_->ShowToolbar(true);
    // Shown, the tools come to the top of their band, above the share's bar.
    view_->RestackWindows();
  } else if (action == command::kHide) {
    if (toolbar_) toolbar_->ShowToolbar(false);
  } else if (action == command::kClose) {
    view_.Reset();
    toolbar_.Reset();
  }
}

// Later params are not read: the overlay keeps the area that it was opened for.
void AnnotationController::EnsureView(const framework::Variant& params) {
  if (view_) return;
  view_ = MakeView<AnnotationView>(GetViewModel(wb::kAnnotationModelId));
  view_->Init({}, nullptr, params);
}

// Under the overlay's window, which owns it.
void AnnotationController::EnsureToolbar() {
  if (!view_ || toolbar_) return;
  toolbar_ = MakeView<AnnotationToolbarView>(GetViewModel(wb::kAnnotationToolbarModelId));
  toolbar_->Init({}, view_->root_frame());
  toolbar_->ShowToolbar(true);
  view_->SetToolbar(toolbar_.shared());
}
