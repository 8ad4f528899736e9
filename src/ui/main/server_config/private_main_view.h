#pragma once

#include "ui/main/server_config/server_domain_view.h"

// The start page of a private deployment, which the guide page lays over its own.
class PrivateMainView : public ServerDomainView {
 public:
  PrivateMainView();

 private:
  void SubscribeProperties(Model* model) override;
  void OnDeactivate() override;
};
