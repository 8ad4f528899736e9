#pragma once

#include "hv/system_rich_edit.h"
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

// Wraps HV's host of the system's rich-edit text services. See custom_control.h.
class CustomSystemRichEdit : public CustomControl, public virtual IHVSystemRichEdit {
 public:
  BEGIN_COM_MAP(CustomSystemRichEdit)
    COM_INTERFACE_ENTRY(IHVSystemRichEdit)
    COM_INTERFACE_ENTRY_CHAIN(CustomControl)
  END_COM_MAP()

  CustomSystemRichEdit();

  // IHVSystemRichEdit
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) override;
  ITextServices* GetTextServices() override;
  void SetOleCallback(IRichEditOleCallback* callback) override;
  HRESULT Paste() override;
  void SetReadOnly(bool read_only) override;
  bool IsReadOnly() override;
  ATL::CComPtr<IOleClientSite> MakeObjectSite() override;
  void SetPlaceholder(std::wstring_view text) override;
};

}  // namespace uikit

template <typename Interface = IHVRichEdit>
using THVCustomRichEdit = uikit::WithInterface<uikit::CustomRichEdit, Interface>;
