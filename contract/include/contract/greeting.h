#pragma once

#include "contract/model_id.h"

// A short greeting over the meeting, such as a reminder to take a break. One is shown each time
// the meeting window is built; it fades when the model says how fast.
namespace contract::greeting {

inline constexpr ModelId kModelId{151};

// Under kType.
enum class GreetingType { kClock = 0 };

enum class Property {
  kGreeting = 67,      // {kText, kType}.
  kFadeDuration = 68,  // {kDuration}: a fade step every kDuration x 10 ms.
};

struct Contract {
  using Property = greeting::Property;
};

inline constexpr char kText[] = "text";
inline constexpr char kType[] = "type";  // A GreetingType; any other shows no icon.
inline constexpr char kDuration[] = "duration";

}  // namespace contract::greeting
