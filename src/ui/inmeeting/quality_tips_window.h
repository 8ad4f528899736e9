#pragma once

#include <string_view>

#include "contract/in_meeting.h"
#include "hv/owned.h"
#include "uikit/view/app_base_view.h"

// The window with the meeting's raw quality figures, which F1 opens and closes. The model sends
// them only while it is open.
class QualityTipsWindow {
 public:
  // `owner` is the main meeting window, which holds this object.
  explicit QualityTipsWindow(AppBaseView& owner) : owner_(owner) {}

  void Toggle();
  void HideQualityTips();
  // Keeps the place that the user has scrolled to.
  void SetText(std::wstring_view text);

 private:
  void ShowQualityTips();
  void OnCloseRequest(hv::Message& message);
  void Send(contract::in_meeting::Action action, const framework::Variant& argument);

  AppBaseView& owner_;
  hv::Owned<IHVStandardWin> window_;
  hv::Ref<IHVRichEdit> text_;
  CHVMessageListenerHelper<QualityTipsWindow> messages_{this};
};
