#pragma once

#include "uikit/dialog/custom_dialog.h"

// A question with two answers, and up to two check boxes whose states come with the positive one.
class TitleContentButtonsDialog : public CustomDialog {
 public:
  // Asks and waits. A window that is closed without a click counts as the negative answer. The
  // positive button takes `positive_style` (SetPositiveConfig).
  static Result ShowModal(std::wstring_view title, std::wstring_view content,
                          std::wstring_view negative_text, std::wstring_view positive_text,
                          IHVFrame* parent, std::wstring_view positive_style = {});

  void SetContent(std::wstring_view text) override;
  void SetContentColor(hv::Color color) override;
  void SetPositiveConfig(std::wstring_view style) override;
  void SetPositiveLoading(bool loading) override;
  void SetNegativeEnabled(bool enabled) override;

  // A check box is shown while it has a text.
  void SetCheckBoxText(std::wstring_view text) override;
  void SetCheckBoxState(bool checked) override;
  void SetSecondCheckBoxText(std::wstring_view text);
  void SetSecondCheckBoxState(bool checked);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnPositiveClicked();
  void Label(const hv::Ref<IHVCheckButton>& check_box, std::wstring_view text);
  int ShownCheckBoxes() const;
  void MakeRoom();

  hv::Ref<IHVCheckButton> check_box_;
  hv::Ref<IHVCheckButton> second_check_box_;
  int plain_body_height_ = 0;
};
