/*
 * Builds alert dialogs from a description of named values and applies later changes to a dialog
 * that exists. BuildAlertDialog chooses a kind from the custom view and the texts present, builds
 * the matching dialog and then sets the behaviour common to the kinds. UpdateAlertDialog works
 * through the base class and so need not know the kind. Building a dialog from texts sets each one
 * whether or not it is given, while updating leaves alone what the changes do not name.
 */
#include "uikit/dialog/alert_builder.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/dialog/join_multi_room_alert_dialog.h"
#include "uikit/dialog/notify_dialog.h"
#include "uikit/dialog/notify_dialog_with_title.h"
#include "uikit/dialog/progress_bar_dialog.h"
#include "uikit/dialog/select_calendar_type_alert_dialog.h"
#include "uikit/dialog/three_states_dialog.h"
#include "uikit/dialog/title_content_buttons_dialog.h"
#include "util/app_text.h"

namespace {

namespace key = contract::alert;
using framework::Variant;
using DialogPtr = std::shared_ptr<CustomDialog>;

template <typename Dialog>
std::shared_ptr<Dialog> MakeDialog(IHVFrame* parent_frame) {
  // Both ways of building go through here, so a dialog has been initialised with its parent before
  // it receives any text or data.
  auto dialog = MakeView<Dialog>(nullptr);
  dialog->Init({}, parent_frame);
  return dialog;
}

// Each dialog takes the texts that it has elements for.
template <typename Dialog>
std::shared_ptr<Dialog> BuildWithTexts(const Variant& description, IHVFrame* parent_frame) {
  auto dialog = MakeDialog<Dialog>(parent_frame);
  const std::string color = description.GetStr(key::kContentColor);
  dialog->SetTitle(description.GetWStr(key::kTitle));
  dialog->SetContent(description.GetWStr(key::kContent));
  dialog->SetContentColor(color.empty() ? hv::theme::GetColor(contract::theme::kTextSecondary)
                                        : util::app::ColorFromUtf8(color, "#ffffff"));
  dialog->SetPositiveText(description.GetWStr(key::kPositive));
  dialog->SetPositiveConfig(description.GetWStr(key::kPositiveConfig));
  dialog->SetNegativeText(description.GetWStr(key::kNegative));
  dialog->SetNeutralText(description.GetWStr(key::kNeutral));
  dialog->SetNeutralConfig(description.GetWStr(key::kNeutralConfig));
  dialog->SetTopMost(description.GetBool(key::kTopmost));
  return dialog;
}

template <typename Dialog>
DialogPtr BuildFromWholeDescription(const Variant& description, IHVFrame* parent_frame) {
  auto dialog = MakeDialog<Dialog>(parent_frame);
  // These dialogs read the description themselves, so none of the common texts are set here.
  dialog->UpdateUiData(description);
  return dialog;
}

// Building and updating both use this, which keeps the label and the bar in step: 40 sets "40%"
// and the value 40.
void SetProgress(CustomDialog& dialog, int percent) {
  dialog.SetProgressText(std::to_wstring(percent) + L"%");
  dialog.SetProgressValue(percent);
}

DialogPtr BuildTitleContentButtonsAlert(const Variant& description, IHVFrame* parent_frame) {
  auto dialog = BuildWithTexts<TitleContentButtonsDialog>(description, parent_frame);
  dialog->SetCheckBoxText(description.GetWStr(key::kCheckBox));
  dialog->SetCheckBoxState(description.GetBool(key::kCheckBoxState));
  dialog->SetSecondCheckBoxText(description.GetWStr(key::kSecondCheckBox));
  dialog->SetSecondCheckBoxState(description.GetBool(key::kSecondCheckBoxState));
  return dialog;
}

DialogPtr BuildProgressBarAlert(const Variant& description, IHVFrame* parent_frame) {
  auto dialog = BuildWithTexts<ProgressBarDialog>(description, parent_frame);
  dialog->SetWindowTitle(description.GetWStr(key::kWindowTitle));
  // This kind is chosen only with a positive text and no negative one, so the negative button
  // takes the positive label. It has to follow BuildWithTexts, which has just set the negative
  // text to an empty one.
  dialog->SetNegativeText(description.GetWStr(key::kPositive));
  SetProgress(*dialog, description.GetInt32(key::kProgressValue));
  return dialog;
}

DialogPtr BuildKind(const Variant& description, IHVFrame* parent_frame) {
  // Without a default label, a compiler that checks switches over enums can point out a kind that
  // has no builder yet.
  switch (ChooseAlertKind(description)) {
    case AlertKind::kNotify:
      return BuildWithTexts<NotifyDialog>(description, parent_frame);
    case AlertKind::kNotifyWithTitle:
      return BuildWithTexts<NotifyDialogWithTitle>(description, parent_frame);
    case AlertKind::kTitleContentButtons:
      return BuildTitleContentButtonsAlert(description, parent_frame);
    case AlertKind::kThreeStates:
      return BuildWithTexts<ThreeStatesDialog>(description, parent_frame);
    case AlertKind::kProgressBar:
      return BuildProgressBarAlert(description, parent_frame);
    case AlertKind::kJoinMultiRoom:
      return BuildFromWholeDescription<JoinMultiRoomAlertDialog>(description, parent_frame);
    case AlertKind::kSelectCalendarType:
      return BuildFromWholeDescription<SelectCalendarTypeAlertDialog>(description, parent_frame);
    case AlertKind::kNone:
      break;
  }
  return nullptr;
}

// Six hexadecimal digits, after a "#" or not.
std::optional<hv::Color> ParseUpdatedColor(std::string_view text) {
  constexpr size_t kDigits = 6;
  if (text.starts_with('#')) text.remove_prefix(1);
  // Anything after the sixth digit is dropped, so "#12ab34ff" is read as 12ab34, while "#fff" is
  // too short and gives no colour.
  text = text.substr(0, kDigits);
  // The characters are taken as unsigned because isxdigit is undefined for negative values, which
  // bytes outside ASCII can have as plain char.
  const bool valid = text.size() == kDigits &&
                     std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
  return valid ? std::optional(util::app::ColorFromUtf8("#" + std::string(text))) : std::nullopt;
}

}  // namespace

// The order of the tests decides between descriptions that fit several kinds. A custom view wins
// over all texts, and one with another name is ignored. A neutral text is enough for three states,
// even without a title, because it is tested before the title is required.
AlertKind ChooseAlertKind(const Variant& description) {
  const auto has = [&](const char* text) { return !description.GetStr(text).empty(); };
  const std::string custom_view = description.GetStr(key::kCustomView);
  if (custom_view == key::kJoinMultiRoomView) return AlertKind::kJoinMultiRoom;
  if (custom_view == key::kSelectCalendarTypeView) return AlertKind::kSelectCalendarType;

  // A description that asks for a progress bar but also has a negative text is no progress alert:
  // with a title and a positive text, and no neutral one, it ends as kTitleContentButtons.
  const bool one_button = has(key::kPositive) && !has(key::kNegative);
  if (description.GetBool(key::kProgressBar) && has(key::kContent) && one_button) {
    return AlertKind::kProgressBar;
  }
  if (has(key::kNeutral)) return AlertKind::kThreeStates;
  if (!has(key::kTitle) || !has(key::kPositive)) return AlertKind::kNone;
  // The positive text is known to be there by now, so this means that there is a negative one too.
  // With a title and a positive text alone the result is kNotify, and a content added to them
  // makes it kNotifyWithTitle.
  if (!one_button) return AlertKind::kTitleContentButtons;
  return has(key::kContent) ? AlertKind::kNotifyWithTitle : AlertKind::kNotify;
}

DialogPtr BuildAlertDialog(const Variant& description, IHVFrame* parent_frame) {
  DialogPtr dialog = BuildKind(description, parent_frame);
  // Descriptions that fit no kind end here, so callers must expect null.
  if (!dialog) return nullptr;
  // Modal and fixed position are true unless the description says otherwise, so a caller has to
  // turn them off by name.
  dialog->set_modal(description.GetBool(key::kModal, /*fallback=*/true));
  dialog->set_frozen_mode(description.GetBool(key::kFrozenMode));
  dialog->SetFixPosition(description.GetBool(key::kFixPosition, /*fallback=*/true));
  return dialog;
}

void UpdateAlertDialog(CustomDialog& dialog, const Variant& changes) {
  // Has tells a missing value from an empty one: a text that is named but empty is still handed to
  // the setter, while a missing one leaves the dialog as it is.
  const auto text = [&](const char* name, void (CustomDialog::*set)(std::wstring_view)) {
    if (changes.Has(name)) (dialog.*set)(changes.GetWStr(name));
  };
  const auto flag = [&](const char* name, void (CustomDialog::*set)(bool)) {
    if (changes.Has(name)) (dialog.*set)(changes.GetBool(name));
  };

  text(key::kTitle, &CustomDialog::SetTitle);
  text(key::kContent, &CustomDialog::SetContent);
  // A colour that is missing or not readable keeps the present one, unlike building, where a
  // missing colour selects the theme's.
  if (const auto color = ParseUpdatedColor(changes.GetStr(key::kContentColor))) {
    dialog.SetContentColor(*color);
  }
  text(key::kPositive, &CustomDialog::SetPositiveText);
  text(key::kNegative, &CustomDialog::SetNegativeText);
  text(key::kNeutral, &CustomDialog::SetNeutralText);
  text(key::kNeutralConfig, &CustomDialog::SetNeutralConfig);
  text(key::kCheckBox, &CustomDialog::SetCheckBoxText);
  flag(key::kCheckBoxState, &CustomDialog::SetCheckBoxState);
  // Goes through SetProgress rather than the helpers above, since one value changes both the label
  // and the bar.
  if (changes.Has(key::kProgressValue)) SetProgress(dialog, changes.GetInt32(key::kProgressValue));
  flag(key::kPositiveLoading, &CustomDialog::SetPositiveLoading);
  flag(key::kNegativeEnabled, &CustomDialog::SetNegativeEnabled);
}
