#pragma once

#include "contract/model_id.h"

// page::kServerConfig, on which the servers of a private deployment are typed in. It checks
// nothing.
namespace contract::server_config {

inline constexpr ModelId kModelId{223};

enum class Action {
  kFieldChanged = 0,  // account_form::kContent, and a Field as account_form::kField.
  kUseDomain = 1,
  kSignIn = 3,
};

// A key that an object lacks counts as empty.
enum class Property {
  kTexts = 300169,          // Object: the texts below.
  kServers = 300170,        // Object: the values below, which replace what the user has typed.
  kSignInText = 300171,     // String.
  kSignInEnabled = 300172,  // Bool.
};

struct Contract {
  using Action = server_config::Action;
  using Property = server_config::Property;
};

enum class Field {
  kInternalAddress = 1,
  kInternalPort = 2,
  kExternalAddress = 3,
  kExternalPort = 4,
};

inline constexpr char kTitle[] = "title";
inline constexpr char kUseDomainText[] = "config_domain";
inline constexpr char kInternalLabel[] = "internal_server_ip_text";
inline constexpr char kInternalPlaceholder[] = "internal_server_ip_placeholder";
inline constexpr char kExternalLabel[] = "external_server_ip_text";
inline constexpr char kExternalPlaceholder[] = "external_server_ip_placeholder";
inline constexpr char kPortLabel[] = "server_port_text";
inline constexpr char kPortPlaceholder[] = "server_port_placeholder";

// Strings, the ports too.
inline constexpr char kInternalAddress[] = "internal_ip";
inline constexpr char kInternalPort[] = "internal_port";
inline constexpr char kExternalAddress[] = "external_ip";
inline constexpr char kExternalPort[] = "external_port";

}  // namespace contract::server_config
