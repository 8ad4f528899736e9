#pragma once

#include "framework/variant.h"

namespace demo {

// The params of contract::page::kStandardWebview that open the account's pages on the demo's web:
// its plans, where whatever a free account lacks is bought, and its feedback form.
framework::Variant PlansPageParams();
framework::Variant FeedbackPageParams();
// Those of contract::page::kMyCardList: the account's capacity cards.
framework::Variant CardsPageParams();

}  // namespace demo
