#pragma once

#include <string>

#include "contract/pstn_numbers.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The numbers by which a meeting can be joined from a phone, each with a button that copies it.
class PstnJoinView : public ViewOf<contract::pstn_numbers::Contract, HVUIView> {
 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  void OnTextsChanged(const Variant& texts);
  void OnPstnNumbersChanged(const Variant& numbers);
  void AddRow(const Variant& number);
  void Copy(const std::wstring& switchboard);

  hv::Ref<IHVFrame> number_panel_;
  std::wstring copy_label_;
};
