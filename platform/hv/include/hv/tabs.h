#pragma once

#include "hv/button.h"

// A child of a tab control. It raises event::kTabPushedChanged. <tab>.
struct IHVTabButton : virtual IHVButton {
  virtual bool IsPushed() = 0;
};

struct IHVTabPageFactory : IUnknown {
  // Builds the page of `tab` under `container`. Once it has given a page it is not asked again.
  virtual HRESULT CreatePage(IHVTabButton* tab, IHVFrame* container,
                             ATL::CComPtr<IHVFrame>& page) = 0;
};

// A row or column of tab buttons, of which at most one is selected, and the page that belongs to
// it. Every change of the selection raises event::kTabSelectionChanged. <tabs>.
struct IHVTabControl : virtual IHVControl {
  virtual void SetPageContainer(IHVFrame* container) = 0;
  virtual void SetPageFactory(IHVTabPageFactory* factory) = 0;
  // Hidden buttons count. An index out of range changes nothing.
  virtual void SelectIndex(int index) = 0;
  // -1 for none.
  virtual int GetSelectedIndex() = 0;
  virtual void SelectButton(IHVTabButton* button) = 0;
  virtual IHVTabButton* GetSelectedButton() = 0;
};

ATL_INTERFACE_ID(IHVTabButton, "6D8A7D0F-DB2D-431E-B439-0802ECF1AABC");
ATL_INTERFACE_ID(IHVTabPageFactory, "9A52C7E1-3B64-4D8F-A0C5-47E1D2B8F639");
ATL_INTERFACE_ID(IHVTabControl, "7E004DA4-85E2-4E73-A502-8C6B1C1FEC83");
