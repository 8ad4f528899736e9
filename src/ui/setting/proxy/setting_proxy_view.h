#pragma once

#include <array>
#include <memory>
#include <string>

#include "contract/setting_proxy.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/text.h"
#include "uikit/control/edit_input_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The proxy tab: a type of proxy and its four fields, and one button that applies them. It shows
// what the model publishes and reports every change; which type needs which field, whether the
// input is valid and what the button does are the model's. The password is shown masked.
class SettingProxyView : public ViewOf<contract::setting_proxy::Contract, HVUIView>,
                         public IEditInputViewDelegate {
 public:
  void OnEditInputChanged(EditInputView* view, const std::string& text) override;

 private:
  static constexpr size_t kFieldCount = 4;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnUIData(const Variant& texts);
  void OnFieldState(contract::setting_proxy::Field field, const Variant& state);
  void OnInformation(const Variant& information);
  void OnButtonStyle(const Variant& style);
  void OnMainButtonState(const Variant& state);
  void OnUpdateProxyTypeStatus(const Variant& enabled);
  void OnUpdateSelectedProxyTypeIndex(const Variant& index);
  void OnTypeChosen();
  EditInputView* Field(contract::setting_proxy::Field field) const;

  hv::Ref<IHVStatic> type_title_;
  hv::Ref<IHVComboBox> type_list_;
  hv::Ref<IHVButton> main_button_;
  hv::Ref<IHVStatic> information_;
  hv::Ref<IHVFrame> loading_frame_;
  hv::Ref<IHVStatic> restart_tips_;
  // By Field: server, port, user name, password.
  std::array<std::shared_ptr<EditInputView>, kFieldCount> fields_;
};
