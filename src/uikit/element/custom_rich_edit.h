#pragma once

#include "uikit/element/custom_edit.h"

namespace uikit {

// Wraps a rich edit. See custom_control.h.
class CustomRichEdit : public CustomEditBase, public virtual IHVRichEdit {
 public:
  BEGIN_COM_MAP(CustomRichEdit)
    COM_INTERFACE_ENTRY(IHVRichEdit)
    COM_INTERFACE_ENTRY_CHAIN(CustomEditBase)
  END_COM_MAP()

  CustomRichEdit();

  // IHVRichEdit
  int GetScrollPos() override;
  void SetScrollPos(int position) override;
};

}  // namespace uikit

template <typename Interface = IHVRichEdit>
using THVCustomRichEdit = uikit::WithInterface<uikit::CustomRichEdit, Interface>;
