#pragma once

#include "uikit/element/custom_control.h"

// What one tab of an IOVTabControl shows. <tab-page>.
struct IOVTabPage : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("485F82BE-6DA9-45BA-AE8E-DBB4C2E04C11");
  static constexpr int kNoIndex = -1;

  virtual int GetPageIndex() = 0;
  virtual void SetPageIndex(int index) = 0;
};
ATL_INTERFACE_ID(IOVTabPage, "D209C1EE-ACC0-4C35-AB7F-FD38CAE605E1");

class COVTabPage : public THVCustomControl<IOVTabPage> {
 public:
  static constexpr bool kAggregatable = true;
  static constexpr const wchar_t* kFriendlyName = L"COVTabPage Object";

  // IOVTabPage
  int GetPageIndex() override { return page_index_; }
  void SetPageIndex(int index) override { page_index_ = index; }

 private:
  int page_index_ = kNoIndex;
};
