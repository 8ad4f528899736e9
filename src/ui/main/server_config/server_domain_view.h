#pragma once

#include "contract/server_domain.h"
#include "ui/main/server_config/server_page_view.h"

// What the two pages that ask for the enterprise domain share: the field, the Start button with its
// spinner, the way to the manual settings, and the captcha.
class ServerDomainView : public ServerPageView<contract::server_domain::Contract> {
 protected:
  struct Traits {
    const wchar_t* skin;
    std::string_view bar_name;
    bool is_start_page;
    // The one text that the other page lacks: its element, and its key among the model's texts.
    const wchar_t* own_text;
    std::string_view own_text_key;
  };

  explicit ServerDomainView(const Traits& traits)
      : ServerPageView(traits.bar_name), traits_(traits) {}

  void SubscribeProperties(Model* model) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void UpdateUI(const Variant& texts);
  void UpdateCommitButtonText(const Variant& text);

  const Traits traits_;
  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVButton> start_button_;
  hv::Ref<IHVFrame> spinner_;
};
