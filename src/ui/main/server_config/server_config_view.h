#pragma once

#include "contract/server_config.h"
#include "ui/main/server_config/server_page_view.h"

// The page on which the internal and the external server of a private deployment are typed in.
class ServerConfigView : public ServerPageView<contract::server_config::Contract> {
 public:
  explicit ServerConfigView(const Variant& params);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void UpdateUI(const Variant& texts);
  void UpdateServerConfig(const Variant& servers);
};
