#pragma once

namespace contract {

// The number of a view model in its runtime. Numbers are unique within a runtime, the application's
// or the sign-in module's, and a view asks for its model by this number.
enum class ModelId : int {};

}  // namespace contract
