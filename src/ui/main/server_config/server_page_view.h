#pragma once

#include <functional>
#include <string_view>

#include "contract/server_config.h"
#include "contract/server_domain.h"
#include "ui/account/form_view.h"

// The base of the pages of a private deployment, each of which hosts a navigation bar. `Contract`
// is the page's: server_domain's or server_config's.
template <class Contract>
class ServerPageView : public FormViewOf<Contract> {
 protected:
  using Variant = framework::Variant;
  using Model = framework::StatefulViewModel;
  using Property = framework::PropertyOf<Contract>;

  explicit ServerPageView(std::string_view bar_name) : bar_name_(bar_name) {}

  void OnActivate() override;
  void OnDeactivate() override;

  // Like Subscribe, but a null value is only logged, with `complaint`.
  void SubscribeValue(Model* model, Property property, std::function<void(const Variant&)> handler,
                      const char* complaint = "pData is nullptr.");

 private:
  const std::string_view bar_name_;
};

extern template class ServerPageView<contract::server_domain::Contract>;
extern template class ServerPageView<contract::server_config::Contract>;
