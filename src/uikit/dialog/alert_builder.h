// Turns a model's description of an alert (contract/alerts.h) into a dialog.
#pragma once

#include <memory>

#include "uikit/dialog/custom_dialog.h"

enum class AlertKind {
  kNone,
  kNotify,
  kNotifyWithTitle,
  kTitleContentButtons,
  kThreeStates,
  kProgressBar,
  kJoinMultiRoom,
  kSelectCalendarType,
};

AlertKind ChooseAlertKind(const framework::Variant& description);

// Filled and ready for Present. Null when the description asks for nothing that can be built.
std::shared_ptr<CustomDialog> BuildAlertDialog(const framework::Variant& description,
                                               IHVFrame* parent_frame);

// Applies the keys that `changes` has.
void UpdateAlertDialog(CustomDialog& dialog, const framework::Variant& changes);
