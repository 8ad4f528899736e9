#include "uikit/element/custom_rich_edit.h"

namespace uikit {

CustomRichEdit::CustomRichEdit() : CustomEditBase(hv::Make<IHVRichEdit>()) {}

// IHVRichEdit
int CustomRichEdit::GetScrollPos() { return InnerAs<IHVRichEdit>()->GetScrollPos(); }
void CustomRichEdit::SetScrollPos(int position) { InnerAs<IHVRichEdit>()->SetScrollPos(position); }

CustomSystemRichEdit::CustomSystemRichEdit() : CustomControl(hv::Make<IHVSystemRichEdit>()) {}

// IHVSystemRichEdit
LRESULT CustomSystemRichEdit::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  return InnerAs<IHVSystemRichEdit>()->Send(message, wparam, lparam);
}
ITextServices* CustomSystemRichEdit::GetTextServices() {
  return InnerAs<IHVSystemRichEdit>()->GetTextServices();
}
void CustomSystemRichEdit::SetOleCallback(IRichEditOleCallback* callback) {
  InnerAs<IHVSystemRichEdit>()->SetOleCallback(callback);
}
HRESULT CustomSystemRichEdit::Paste() { return InnerAs<IHVSystemRichEdit>()->Paste(); }
void CustomSystemRichEdit::SetReadOnly(bool read_only) {
  InnerAs<IHVSystemRichEdit>()->SetReadOnly(read_only);
}
bool CustomSystemRichEdit::IsReadOnly() { return InnerAs<IHVSystemRichEdit>()->IsReadOnly(); }
ATL::CComPtr<IOleClientSite> CustomSystemRichEdit::MakeObjectSite() {
  return InnerAs<IHVSystemRichEdit>()->MakeObjectSite();
}

void CustomSystemRichEdit::SetPlaceholder(std::wstring_view text) {
  InnerAs<IHVSystemRichEdit>()->SetPlaceholder(text);
}

}  // namespace uikit
