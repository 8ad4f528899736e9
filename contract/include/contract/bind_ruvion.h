#pragma once

#include "contract/model_id.h"

// Binding a Ruvion account: contract::page::kBindRuvion. The page has nothing to show until its
// model asks for the QR window.
namespace contract::bind_ruvion {

inline constexpr ModelId kModelId{214};

enum class Action {
  kCancelled = 440021,
  kAuthorized = 440022,  // The result of contract/qr_code.h.
};

enum class Property {
  kCloseQrCode = 440009,
  kOpenQrCode = 440010,  // Object: Key.
};

struct Contract {
  using Action = bind_ruvion::Action;
  using Property = bind_ruvion::Property;
};

enum class Key {
  kTitle = 440013,
  kUrl = 440014,
};

}  // namespace contract::bind_ruvion
