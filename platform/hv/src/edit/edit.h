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

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
};

}  // namespace hv
