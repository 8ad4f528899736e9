#pragma once

#include "uikit/element/custom_window.h"

struct IAppStandardWnd : virtual IHVStandardWin {
  static constexpr CLSID kClassId = ATL::ParseGuid("236F5579-E76E-4FEB-91C7-485FE7C871AE");
};
ATL_INTERFACE_ID(IAppStandardWnd, "4DB92408-F253-47C0-8A7E-D1C9390D96FA");

// A top-level window that takes its whole content from the skin that the attribute "xmluri" names.
class StandardWndImpl : public THVCustomStandardWin<IAppStandardWnd> {
 public:
  static constexpr bool kAggregatable = true;
  static constexpr const wchar_t* kFriendlyName = L"StandardWndImpl Object";
  static constexpr const wchar_t* kProgId = L"StandardWndImpl.StandardWndImpl";

  // Without attributes it answers S_FALSE and stays empty.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
};

// Empty when the skin cannot be built.
hv::Ref<IAppStandardWnd> CreateStandardWnd(std::wstring_view skin, IHVElement* parent = nullptr);
