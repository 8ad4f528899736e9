#pragma once

#include "ui/main/server_config/server_domain_view.h"

// The page in a navigation bar that asks for the enterprise domain of a private deployment.
class ServerConfigDomainView : public ServerDomainView {
 public:
  explicit ServerConfigDomainView(const Variant& params);
};
