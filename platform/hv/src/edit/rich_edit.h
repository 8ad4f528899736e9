#pragma once

#include "edit/edit_base.h"

namespace hv {

class RichEdit : public Kind<IHVRichEdit, EditBase> {
 public:
  RichEdit() { SetWrapping(true); }

  // IHVRichEdit
  int GetScrollPos() override;
  void SetScrollPos(int position) override;
};

}  // namespace hv
