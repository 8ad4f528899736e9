#pragma once

#include <memory>
#include <string>

#include "ui/inmeeting/view/toolbar/toolbar_context.h"
#include "uikit/view/view_holder.h"

class ScreenShareMenuView;

// The toolbar's buttons for sharing, and the pages that it drives for them: the picker, the
// tracker, annotation and the whiteboard. Each On handler takes the property of the same name.
class ToolbarSharing {
 public:
  using Variant = framework::Variant;

  explicit ToolbarSharing(ToolbarContext& bar);
  ~ToolbarSharing();

  void Start();
  void Stop();
  void TogglePause();

  void OnSharePicker(const Variant& picker);
  void OnShareRect(const Variant& rect);
  void OnSharePause(const Variant& pause);
  void OnShareAvailable(const Variant& available);
  void OnShareArrow(const Variant& with_arrow);
  void OnShareArrowTop(const Variant& with_arrow);
  void OnTopBarTitle(const Variant& title);
  void OnAnnotation(const Variant& annotation);
  void OnAnnotationShown(const Variant& shown);
  void OnWhiteboard(const Variant& shown);
  void OnWhiteboardToolbar(const Variant& toolbar);
  void OnShowCooperationSettingMenu(const Variant& cooperation);

 private:
  ToolbarContext& bar_;
  ViewHolder<ScreenShareMenuView> picker_;
  std::string title_;
  bool paused_ = false;
  bool annotation_shown_ = false;
};
