#pragma once

#include <string>
#include <string_view>

#include "hv/frame.h"

// Shows the chosen one of a list of texts, which drops down on a click. <combo-box>.
// Only the user's choice of another entry raises kComboSelectionChanged.
struct IHVComboBox : virtual IHVControl {
  static constexpr int kNoSelection = -1;

  virtual void AddItem(std::wstring_view text) = 0;
  // Also clears the selection.
  virtual void ClearItems() = 0;
  virtual int GetItemCount() = 0;
  // Empty for an index out of range.
  virtual std::wstring GetItemText(int index) = 0;
  // An index out of range selects nothing.
  virtual void SetCurSel(int index) = 0;
  virtual int GetCurSel() = 0;
  virtual void SetTextColor(hv::Color color) = 0;
};

ATL_INTERFACE_ID(IHVComboBox, "0A2F76EC-4335-41A6-BD7E-4877B81A1D49");
