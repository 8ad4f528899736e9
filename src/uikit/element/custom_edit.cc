#include "uikit/element/custom_edit.h"

namespace uikit {

CustomEdit::CustomEdit() : CustomEditBase(hv::Make<IHVEdit>()) {}

// IHVEditBase
void CustomEditBase::SetText(std::wstring_view text) { InnerAs<IHVEditBase>()->SetText(text); }
std::wstring CustomEditBase::GetText() { return InnerAs<IHVEditBase>()->GetText(); }
void CustomEditBase::SetSel(int start, int end) { InnerAs<IHVEditBase>()->SetSel(start, end); }
hv::Selection CustomEditBase::GetSel() { return InnerAs<IHVEditBase>()->GetSel(); }
void CustomEditBase::SetMaxLength(int length) { InnerAs<IHVEditBase>()->SetMaxLength(length); }
int CustomEditBase::GetMaxLength() { return InnerAs<IHVEditBase>()->GetMaxLength(); }
void CustomEditBase::SetReadOnly(bool read_only) { InnerAs<IHVEditBase>()->SetReadOnly(read_only); }
void CustomEditBase::SetPlaceholder(std::wstring_view text) {
  InnerAs<IHVEditBase>()->SetPlaceholder(text);
}
void CustomEditBase::SetTextColor(hv::Color color) { InnerAs<IHVEditBase>()->SetTextColor(color); }
void CustomEditBase::SetCaretColor(hv::Color color) {
  InnerAs<IHVEditBase>()->SetCaretColor(color);
}
void CustomEditBase::SetFont(IHVFont* font) { InnerAs<IHVEditBase>()->SetFont(font); }
ATL::CComPtr<IHVFont> CustomEditBase::GetFont() { return InnerAs<IHVEditBase>()->GetFont(); }

// IHVEdit
void CustomEdit::SetPassword(bool password) { InnerAs<IHVEdit>()->SetPassword(password); }
bool CustomEdit::IsPassword() { return InnerAs<IHVEdit>()->IsPassword(); }
void CustomEdit::SetDigitsOnly(bool digits_only) { InnerAs<IHVEdit>()->SetDigitsOnly(digits_only); }
void CustomEdit::SetMultiLine(bool multi_line) { InnerAs<IHVEdit>()->SetMultiLine(multi_line); }
std::vector<std::wstring> CustomEdit::GetLines() { return InnerAs<IHVEdit>()->GetLines(); }
void CustomEdit::SetInputMethodFont(const LOGFONTW& font) {
  InnerAs<IHVEdit>()->SetInputMethodFont(font);
}

}  // namespace uikit
