#pragma once

#include "edit/edit_base.h"

namespace hv {

class Edit : public Kind<IHVEdit, EditBase> {
 public:
  // IHVEdit
  void SetPassword(bool password) override { SetMasked(password); }
  bool IsPassword() override { return masked(); }
  void SetDigitsOnly(bool digits_only) override { model().rules().digits_only = digits_only; }
  void SetMultiLine(bool multi_line) override { SetWrapping(multi_line); }
  std::vector<std::wstring> GetLines() override;
  void SetInputMethodFont(const LOGFONTW& font) override { input_method_font_ = font; }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
  std::optional<LOGFONTW> InputMethodFont() override { return input_method_font_; }

 private:
  std::optional<LOGFONTW> input_method_font_;
};

}  // namespace hv
