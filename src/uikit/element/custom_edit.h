#pragma once

#include "hv/edit.h"
#include "uikit/element/custom_control.h"

namespace uikit {

// What the wrappers of all kinds of edit share. See custom_control.h.
class CustomEditBase : public CustomControl, public virtual IHVEditBase {
 public:
  BEGIN_COM_MAP(CustomEditBase)
    COM_INTERFACE_ENTRY(IHVEditBase)
    COM_INTERFACE_ENTRY_CHAIN(CustomControl)
  END_COM_MAP()

  // IHVEditBase
  void SetText(std::wstring_view text) override;
  std::wstring GetText() override;
  void SetSel(int start, int end) override;
  hv::Selection GetSel() override;
  void SetMaxLength(int length) override;
  int GetMaxLength() override;
  void SetReadOnly(bool read_only) override;
  void SetPlaceholder(std::wstring_view text) override;
  void SetTextColor(hv::Color color) override;
  void SetCaretColor(hv::Color color) override;
  void SetFont(IHVFont* font) override;
  ATL::CComPtr<IHVFont> GetFont() override;

 protected:
  explicit CustomEditBase(IHVEditBase* inner) : CustomControl(inner) {}
};

class CustomEdit : public CustomEditBase, public virtual IHVEdit {
 public:
  BEGIN_COM_MAP(CustomEdit)
    COM_INTERFACE_ENTRY(IHVEdit)
    COM_INTERFACE_ENTRY_CHAIN(CustomEditBase)
  END_COM_MAP()

  CustomEdit();

  // IHVEdit
  void SetPassword(bool password) override;
  bool IsPassword() override;
  void SetDigitsOnly(bool digits_only) override;
  void SetMultiLine(bool multi_line) override;
  std::vector<std::wstring> GetLines() override;
  void SetInputMethodFont(const LOGFONTW& font) override;
};

}  // namespace uikit

template <typename Interface = IHVEdit>
using THVCustomEdit = uikit::WithInterface<uikit::CustomEdit, Interface>;
