#include <chrono>
#include <ctime>
#include <utility>

#include "contract/greeting.h"
#include "demo/core/model.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::greeting;

constexpr int kShowDelayMs = 2000;
constexpr int kShownMs = 5000;
constexpr int kFadeDuration = 10;  // 100 ms a step: 3.1 s in all.

const char* GreetingForHour(int hour) {
  if (hour < 12) return "IDS_DEMO_GREETING_MORNING";
  if (hour < 18) return "IDS_DEMO_GREETING_AFTERNOON";
  return "IDS_DEMO_GREETING_EVENING";
}

int LocalHour() {
  return LocalTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())).tm_hour;
}

// Greets the user by the time of day soon after they are let into the meeting, and lets it fade.
class GreetingModel : public ModelOf<Contract> {
 public:
  GreetingModel() {
    Follow(meeting_.phase_changed, [this] {
      if (meeting_.in_meeting() && !std::exchange(greeted_, true))
        After(kShowDelayMs, &GreetingModel::Greet);
    });
  }

 private:
  void Greet() {
    const std::string& name = meeting_.roster.me().name;
    Publish(Property::kGreeting,
            Variant::Object({{kText, Text(GreetingForHour(LocalHour()), {name})},
                             {kType, static_cast<int>(GreetingType::kClock)}}));
    After(kShownMs, [this] {
      Publish(Property::kFadeDuration, Variant::Object({{kDuration, kFadeDuration}}));
    });
  }

  Meeting& meeting_ = World::Get<Meeting>();
  bool greeted_ = false;
};

const ModelRegistration<GreetingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
