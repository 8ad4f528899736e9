/*
 * Fills a two-button question about a meeting straight from the alert's description. UpdateUiData
 * looks each element up by name and leaves title_, content_ and the base's button members unset,
 * so new texts come through it and not through the base setters. Clicks go out through
 * ReportOnClick.
 */
#include "uikit/dialog/join_multi_room_alert_dialog.h"

namespace key = contract::alert;

hv::Ref<IHVFrame> JoinMultiRoomAlertDialog::BuildFrame(IHVFrame* /*host*/,
                                                       const Variant& /*params*/) {
  LoadDialog(L"JoinRoomAlertDialog");
  return dialog_wnd_;
}

void JoinMultiRoomAlertDialog::OnActivate() {
  ReportOnClick(L"NegativeButton", Result::kNegative);
  ReportOnClick(L"PositiveButton", Result::kPositive);
}

void JoinMultiRoomAlertDialog::UpdateUiData(const Variant& data) {
  // Anything but an object leaves the present texts alone, while an object that lacks a key
  // empties the element for that key.
  if (!data.IsObject()) return;
  SetTextFromVariant(Find<IHVStatic>(L"Title"), data, key::kTitle);
  SetTextFromVariant(Find<IHVStatic>(L"Content"), data, key::kContent);
  SetTextFromVariant(Find<IHVStatic>(L"NegativeButton"), data, key::kNegative);
  SetTextFromVariant(Find<IHVStatic>(L"PositiveButton"), data, key::kPositive);

  // The meeting's own texts sit one level down, apart from the alert's title and buttons.
  const Variant& meeting = data[key::kCustomViewData];
  SetTextFromVariant(Find<IHVStatic>(L"meeting_code_title"), meeting, key::kMeetingCodeTitle);
  SetTextFromVariant(Find<IHVStatic>(L"meeting_code"), meeting, key::kMeetingCode);
  SetTextFromVariant(Find<IHVStatic>(L"subject_title"), meeting, key::kSubjectTitle);
  SetTextFromVariant(Find<IHVStatic>(L"subject"), meeting, key::kSubject);
}
