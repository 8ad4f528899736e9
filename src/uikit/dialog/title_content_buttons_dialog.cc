/*
 * Asks a question with two answers and optional check boxes, either blocking in ShowModal or
 * filled and presented by an owner. A change of the content or of a check box's text ends in
 * MakeRoom, which works out the body height and the title's margin anew from the boxes now shown.
 * The positive answer carries the check box states, and the negative one carries nothing.
 */
#include "uikit/dialog/title_content_buttons_dialog.h"

#include "basalt/strings.h"
#include "contract/theme.h"

CustomDialog::Result TitleContentButtonsDialog::ShowModal(
    std::wstring_view title, std::wstring_view content, std::wstring_view negative_text,
    std::wstring_view positive_text, IHVFrame* parent, std::wstring_view positive_style) {
  ViewHolder<TitleContentButtonsDialog> dialog = MakeView<TitleContentButtonsDialog>(nullptr);
  dialog->Init({}, parent);
  dialog->SetTitle(title);
  dialog->SetContent(content);
  dialog->SetNegativeText(negative_text);
  dialog->SetPositiveText(positive_text);
  dialog->SetPositiveConfig(positive_style);

  Result answer = Result::kNegative;
  // Capturing locals by reference works because DoModal does not return until the window has gone,
  // so they outlive the clicks.
  dialog->set_result_callback([&](Model::Handle, int result, const Variant&) {
    answer = static_cast<Result>(result);
    // Disposing of the view takes the window down, which lets DoModal return. The dialog itself
    // survives until then through the reference that DoModal holds.
    dialog.Reset();
  });
  dialog->DoModal();
  return answer;
}

hv::Ref<IHVFrame> TitleContentButtonsDialog::BuildFrame(IHVFrame* /*host*/,
                                                        const Variant& /*params*/) {
  LoadDialog(L"TitleContentButtonsDialog");
  title_ = Find<IHVStatic>(L"Title");
  content_ = Find<IHVEdit>(L"Content");
  positive_button_ = Find<IHVButton>(L"PositiveButton");
  negative_button_ = Find<IHVButton>(L"NegativeButton");
  check_box_ = Find<IHVCheckButton>(L"checkButton");
  second_check_box_ = Find<IHVCheckButton>(L"siCheckButton");
  // Measured once, before texts or check boxes change the body, so that MakeRoom adds to the same
  // base each time and not to its own earlier growth.
  plain_body_height_ = Find(L"Body")->GetHeight();
  return dialog_wnd_;
}

void TitleContentButtonsDialog::OnActivate() {
  ReportOnClick(L"NegativeButton", Result::kNegative);
  OnClick(positive_button_, &TitleContentButtonsDialog::OnPositiveClicked);
}

void TitleContentButtonsDialog::OnPositiveClicked() {
  // One shown box is enough to send both states, so the receiver also gets that of a hidden one.
  if (ShownCheckBoxes() == 0) return ReportResult(Result::kPositive);
  ReportResult(
      Result::kPositive,
      Variant::Object({{contract::alert::kCheckBoxState, check_box_->IsChecked()},
                       {contract::alert::kSecondCheckBoxState, second_check_box_->IsChecked()}}));
}

void TitleContentButtonsDialog::SetContent(std::wstring_view text) {
  CustomDialog::SetContent(text);
  MakeRoom();
}

void TitleContentButtonsDialog::SetContentColor(hv::Color color) { content_->SetTextColor(color); }

// A question whose answer destroys something keeps Enter for the safe answer: the keyboard starts
// on it, and the other is pressed only on purpose.
void TitleContentButtonsDialog::SetPositiveConfig(std::wstring_view style) {
  if (style.empty()) return;
  positive_button_->SetStyle(style);
  // Any other style changes only the look; Enter and the focus stay as they were.
  if (style != basalt::ToWide(contract::theme::kDangerStyle)) return;
  positive_button_->SetPressedByEnter(false);
  negative_button_->SetFocus();
}

void TitleContentButtonsDialog::SetPositiveLoading(bool loading) {
  // The button is disabled for as long as the waiting element shows, so the answer cannot be given
  // twice meanwhile.
  positive_button_->SetEnabled(!loading);
  Find(L"WaitingFrame")->SetHidden(!loading);
}

void TitleContentButtonsDialog::SetNegativeEnabled(bool enabled) {
  negative_button_->SetEnabled(enabled);
}

void TitleContentButtonsDialog::SetCheckBoxText(std::wstring_view text) { Label(check_box_, text); }

void TitleContentButtonsDialog::SetCheckBoxState(bool checked) { check_box_->SetChecked(checked); }

void TitleContentButtonsDialog::SetSecondCheckBoxText(std::wstring_view text) {
  Label(second_check_box_, text);
}

void TitleContentButtonsDialog::SetSecondCheckBoxState(bool checked) {
  second_check_box_->SetChecked(checked);
}

void TitleContentButtonsDialog::Label(const hv::Ref<IHVCheckButton>& check_box,
                                      std::wstring_view text) {
  check_box->SetText(text);
  check_box->SetHidden(text.empty());
  // Last, because MakeRoom counts the boxes that are not hidden. Setting a text on a second box
  // takes the count from 1 to 2, and an empty text takes it back.
  MakeRoom();
}

int TitleContentButtonsDialog::ShownCheckBoxes() const {
  return !check_box_->IsHidden() + !second_check_box_->IsHidden();
}

void TitleContentButtonsDialog::MakeRoom() {
  constexpr int kGrowthPerCheckBox = 14;
  constexpr int kTitleShiftPerCheckBox = -8;
  // With two boxes shown the body's minimum height grows by 2 * 14 = 28. If the content is empty,
  // the title's margin becomes 36 + 2 * -8 = 20, which gives part of its space to the boxes.
  Find(L"Body")->SetMinSize(
      {hv::kUnchanged, plain_body_height_ + ShownCheckBoxes() * kGrowthPerCheckBox});
  PlaceTitle(ShownCheckBoxes() * kTitleShiftPerCheckBox);
}
