#include "uikit/element/custom_rich_edit.h"

namespace uikit {

CustomRichEdit::CustomRichEdit() : CustomEditBase(hv::Make<IHVRichEdit>()) {}

// IHVRichEdit
int CustomRichEdit::GetScrollPos() { return InnerAs<IHVRichEdit>()->GetScrollPos(); }
void CustomRichEdit::SetScrollPos(int position) { InnerAs<IHVRichEdit>()->SetScrollPos(position); }

}  // namespace uikit
