#pragma once

#include <string>
#include <string_view>

#include "contract/phone_input.h"
#include "ui/account/form_view.h"
#include "ui/inmeeting/pstn/pstn_country_search_view.h"
#include "uikit/view/refusal_note.h"

class IPhoneInputViewDelegate {
 public:
  virtual void OnPhoneNumberChanged(const std::string& phone) = 0;
  // Also for a code that the model or the owner has set, even while the field is being built.
  virtual void OnAreaCodeChanged(const std::string& /*area*/) {}

 protected:
  ~IPhoneInputViewDelegate() = default;
};

// A phone number with its country code. It checks nothing: that is for its owner's model.
//
//   phone_view_ = MakeChild<PhoneInputView>(contract::phone_input::kModelId,
//                                           Find(L"PhoneNumberContainer"), {}, this);
class PhoneInputView : public FormViewOf<contract::phone_input::Contract>,
                       public IPstnAreaDelegate {
 public:
  // The delegate must outlive the view. The edits start with the number and the area given;
  // without an area, the model's default is shown.
  explicit PhoneInputView(IPhoneInputViewDelegate* delegate, std::string initial_phone = {},
                          std::string initial_area = {})
      : delegate_(delegate),
        initial_phone_(std::move(initial_phone)),
        initial_area_(std::move(initial_area)) {}

  // A leading plus sign is dropped.
  void SetCountryCode(std::string_view code);
  std::string GetShowCountryCode() const;
  const hv::Ref<IHVEdit>& GetPhoneNumberEdit() const { return edit_; }
  void ClearPhoneNumber();

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  // IPstnAreaDelegate
  void OnAreaCodeChanged(const std::string& show_country_code) override;

  void OnTextChanged();
  void OnFocusChanged(hv::Message& message);
  void ReportNumber(std::string_view phone);

  IPhoneInputViewDelegate* const delegate_;
  const std::string initial_phone_;
  const std::string initial_area_;
  hv::Ref<IHVEdit> edit_;
  uikit::RefusalNote note_;
  hv::Ref<IHVButton> clear_button_;
  ViewHolder<PstnCountrySearchView> country_selector_;
};
