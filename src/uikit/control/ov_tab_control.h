#pragma once

#include <vector>

#include "uikit/control/ov_tab_button.h"
#include "uikit/control/ov_tab_page.h"
#include "uikit/element/message_listener_helper.h"

// Pairs its tab buttons and its pages by their order; a click on a button shows its page. Children
// of those kinds are added by themselves. No button is current before the first choice.
// <tab-control>.
struct IOVTabControl : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("BD4FF656-9AFA-40D1-94A3-F86A1E16732B");

  virtual int GetCurSel() = 0;
  // False when there is no such button.
  virtual bool SetCurSel(int index) = 0;
  // Adding answers false for null and for what is there already.
  virtual bool AddTabButton(IOVTabButton* button) = 0;
  virtual void RemoveTabButton(IOVTabButton* button) = 0;
  virtual bool AddPage(IOVTabPage* page) = 0;
  virtual void RemovePage(IOVTabPage* page) = 0;
};
ATL_INTERFACE_ID(IOVTabControl, "84234C4B-C3E5-44B8-9395-3DBFE98721D5");

class COVTabControl : public THVCustomControl<IOVTabControl> {
 public:
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  HRESULT DelFrame(IHVFrame* child) override;

  // IOVTabControl
  int GetCurSel() override { return current_; }
  bool SetCurSel(int index) override;
  bool AddTabButton(IOVTabButton* button) override;
  void RemoveTabButton(IOVTabButton* button) override;
  bool AddPage(IOVTabPage* page) override;
  void RemovePage(IOVTabPage* page) override;

 private:
  void OnButtonMessage(IOVTabButton* button, const hv::Message& message);
  // Numbers the pages and shows only the current one.
  void UpdatePages();

  CHVMessageListenerHelper<COVTabControl> messages_{this};
  std::vector<ATL::CComPtr<IOVTabPage>> pages_;
  std::vector<ATL::CComPtr<IOVTabButton>> buttons_;
  int current_ = 0;
};
