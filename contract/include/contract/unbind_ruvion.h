#pragma once

#include "contract/model_id.h"

// The page on which the user confirms that the account is to be untied from its Ruvion account:
// contract::page::kUnbindRuvion. It answers contract::profile::kWindowHandleQuery.
namespace contract::unbind_ruvion {

inline constexpr ModelId kModelId{205};

enum class Action {
  kShown = 0,    // The params of "show".
  kConfirm = 1,  // None. The page stays open until the model closes it.
};

enum class Property {
  kTexts = 300272,        // kHeaderTitle, kRuvionTitle, kText, kButton: {kTitle}.
  kWindowTitle = 300273,  // String.
};

enum class State {
  kClosed = 1,
};

struct Contract {
  using Action = unbind_ruvion::Action;
  using Property = unbind_ruvion::Property;
  using State = unbind_ruvion::State;
};

inline constexpr char kHeaderTitle[] = "header_title";
inline constexpr char kRuvionTitle[] = "ruvion_title";
inline constexpr char kText[] = "text";
inline constexpr char kButton[] = "button";
inline constexpr char kTitle[] = "title";

}  // namespace contract::unbind_ruvion
