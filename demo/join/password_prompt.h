#pragma once

#include "framework/variant.h"

namespace demo {

// Descriptions for contract/password_dialog.h.
enum class PasswordPrompt {
  kClosed,
  kEmpty,  // Nothing is typed, so it cannot be confirmed.
  kTyped,
  kWrong,
};

framework::Variant Describe(PasswordPrompt prompt);

}  // namespace demo
