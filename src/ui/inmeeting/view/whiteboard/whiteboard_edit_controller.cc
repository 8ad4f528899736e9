/*
 * Keeps at most one text-box view for the boards. kAddEdit and kSelectEdit create it or reuse the
 * one that is up, kRelease destroys it, and the commands act on it in between.
 */
#include "ui/inmeeting/view/whiteboard/whiteboard_edit_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

namespace wb = contract::whiteboard;
using framework::Variant;

const PageRoute<WhiteboardEditController> kRoute(contract::page::kWhiteboardText);

POINT PositionOf(const Variant& params) {
  return {params.GetInt32(wb::kX), params.GetInt32(wb::kY)};
}

IHVFrame* ParentOf(const Variant& params) {
  return params.GetPtr<IHVFrame>(contract::param::kParentFrame);
}

}  // namespace

void WhiteboardEditController::Call(std::string_view action, Variant params) {
  // The value is stored even with no view up, and CreateView hands it to the next one.
  if (action == wb::kUpdateTextColor && params.Has(wb::kFontColor)) {
    text_color_ = params.GetInt32(wb::kFontColor);
    if (view_) view_->SetTextColor(text_color_);
    return;
  }
  if (action == wb::kUpdateTextSize && params.Has(wb::kFontSize)) {
    font_size_ = params.GetInt32(wb::kFontSize);
    if (view_) view_->OnFontSizeUpdate(font_size_);
    return;
  }
  if (!view_) return;
  if (action == wb::kEditAssign) return view_->AssignEdit();
  if (action == wb::kRequestFocus) return view_->RequestFocus();
}

// An unknown key gets an empty Variant, without kIsSuccess.
Variant WhiteboardEditController::Query(std::string_view key, Variant params) {
  bool success = false;
  if (key == wb::kAddEdit) {
    CreateView();
    success = AddEdit(params);
  } else if (key == wb::kSelectEdit) {
    CreateView();
    success = SelectEdit(params);
  } else if (key == wb::kRelease) {
    success = ReleaseView();
  } else {
    return {};
  }
  return Variant::Object({{wb::kIsSuccess, success}});
}

void WhiteboardEditController::CreateView() {
  if (!view_) {
    view_ = MakeView<WhiteboardEditView>(GetViewModel(wb::kTextModelId));
    view_->Init({}, nullptr);
  }
  // Done for a reused view too, so both kinds of box start from the stored style.
  view_->OnFontSizeUpdate(font_size_);
  view_->SetTextColor(text_color_);
}

bool WhiteboardEditController::AddEdit(const Variant& params) {
  // A missing scale counts as 1.
  view_->SetFontScale(static_cast<float>(params.GetDouble(wb::kFontScale, 1)));
  return view_->CreateTextEdit(ParentOf(params), PositionOf(params));
}

bool WhiteboardEditController::SelectEdit(const Variant& params) {
  // The view must accept the selected item before an edit is created for it; a refusal leaves
  // view_ in place until kRelease.
  if (!view_->EnterSelectEdit(params)) return false;
  return view_->CreateTextEdit(ParentOf(params), PositionOf(params));
}

bool WhiteboardEditController::ReleaseView() {
  // With nothing to release the answer is a refusal, which ReleaseTextEdit ignores.
  if (!view_) return false;
  view_->Release();
  view_.Reset();
  return true;
}
