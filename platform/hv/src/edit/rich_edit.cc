#include "edit/rich_edit.h"

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kRichEdit = RegisterKind<RichEdit, IHVRichEdit>("rich-edit");

}  // namespace

int RichEdit::GetScrollPos() {
  EnsureLayout();
  return dpi::ToCaller(viewport().scroll()).y;
}

void RichEdit::SetScrollPos(int position) {
  EnsureLayout();
  ScrollTo(dpi::FromCaller(position));
}

}  // namespace hv
