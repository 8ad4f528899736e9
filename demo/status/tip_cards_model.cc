#include <algorithm>
#include <ctime>
#include <optional>
#include <string>

#include "contract/status_tips.h"
#include "demo/account/account.h"
#include "demo/home/calendar.h"
#include "demo/live/live_stream.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::status_tips;

// The cards carry these, so they are this model's own affair.
enum class CardAction { kExtend = 1, kFoldTime = 2, kUnfoldTime = 3, kDismissLarge = 4 };

constexpr int kMinuteMs = 60'000;
constexpr int kMinute = 60;
constexpr int kUnplannedMinutes = 60;
constexpr int kExtensionMinutes = 30;
constexpr int kLastMinutes = 10;
constexpr size_t kLargeMeeting = 100;

constexpr char kQuietColor[] = "#A4A8B3";
constexpr char kWarningColor[] = "#FF801A";
constexpr char kLinkColor[] = "#5CA3FF";
constexpr char kLiveColor[] = "#FF3C33";

// The host is told how much of the planned time is left, and everybody that a meeting is large.
class TipCardsModel : public ModelOf<Contract, StageModel> {
 public:
  TipCardsModel() {
    Watch(live_.state.changed, &TipCardsModel::Refresh);
    OnCard(CardAction::kExtend,
           [this] { Change(extension_minutes_, extension_minutes_ + kExtensionMinutes); });
    OnCard(CardAction::kFoldTime, [this] { Change(time_folded_, true); });
    OnCard(CardAction::kUnfoldTime, [this] { Change(time_folded_, false); });
    OnCard(CardAction::kDismissLarge, [this] { Change(large_dismissed_, true); });
  }

 private:
  // A card's button sends back the action that the card was described with.
  template <class Handler>
  void OnCard(CardAction action, Handler handler) {
    StageModel::On(action, std::move(handler));
  }

  void OnAttach() override { FollowMeeting(); }

  template <class Value>
  void Change(Value& field, Value value) {
    field = value;
    Refresh();
  }

  void Refresh() override {
    auto cards = Variant::Array();
    if (!meeting_.in_meeting()) {
      planned_minutes_.reset();
      extension_minutes_ = 0;
    }
    if (meeting_.in_meeting() && meeting_.roster.me().is_host()) {
      cards.Append(DescribeTimeLeft());
      next_minute_.StartOnce(kMinuteMs - static_cast<int>(meeting_.elapsed_ms() % kMinuteMs),
                             Guard(&TipCardsModel::Refresh));
    }
    if (meeting_.in_meeting() && live_.on_air()) cards.Append(DescribeLive());
    if (meeting_.roster.members().size() >= kLargeMeeting && !large_dismissed_) {
      cards.Append(DescribeLargeMeeting());
    }
    PublishChange(Property::kCards, cards);
  }

  Variant DescribeTimeLeft() {
    if (time_folded_) {
      return Variant::Object({{kCellType, CellType::kIconOnly},
                              {kIcon, Icon::kClock},
                              {kButtonAction, CardAction::kUnfoldTime}});
    }
    const int64_t left = PlannedMinutes() - meeting_.elapsed_ms() / kMinuteMs;
    return Variant::Object(
        {{kCellType, CellType::kText},
         {kHint, left > 0 ? Text("IDS_DEMO_CARD_TIME_LEFT", {std::to_string(left)})
                          : Text("IDS_DEMO_CARD_OVERTIME")},
         {kHintColor, left > kLastMinutes ? kQuietColor : kWarningColor},
         {kButtonVisible, true},
         {kButtonText, Text("IDS_DEMO_CARD_EXTEND")},
         {kButtonColor, kLinkColor},
         {kButtonAction, CardAction::kExtend},
         {kDismissVisible, true},
         {kDismissAction, CardAction::kFoldTime}});
  }

  // From the user's coming in to the end that the calendar plans, or the planned length for a
  // meeting begun early; an hour for one that it does not know. A free account's meeting ends
  // sooner, when its time runs out. Reckoned once, as the timers' clock need not keep to the
  // calendar's.
  int64_t PlannedMinutes() {
    if (!planned_minutes_) {
      const std::time_t came_in = std::time(nullptr) - meeting_.elapsed_ms() / 1000;
      const Appointment* planned = World::Get<Calendar>().Next(meeting_.info().code, came_in);
      int64_t minutes = planned ? (planned->end - std::max(planned->begin, came_in)) / kMinute
                                : kUnplannedMinutes;
      if (World::Get<Account>().identity() == Account::Identity::kPersonal) {
        minutes = std::min<int64_t>(minutes, Account::kFreeMeetingMinutes);
      }
      planned_minutes_ = minutes;
    }
    return *planned_minutes_ + extension_minutes_;
  }

  Variant DescribeLive() const {
    return Variant::Object({{kCellType, CellType::kBadge},
                            {kIcon, Icon::kLive},
                            {kHint, Text("IDS_DEMO_LIVE_CARD")},
                            {kHintColor, kLiveColor},
                            {kHoverTip, Text("IDS_DEMO_LIVE_CARD_TIP", {live_.viewing_link()})}});
  }

  Variant DescribeLargeMeeting() const {
    const std::string count = std::to_string(meeting_.roster.members().size());
    return Variant::Object({{kCellType, CellType::kText},
                            {kHint, Text("IDS_DEMO_CARD_LARGE", {count})},
                            {kHintColor, kQuietColor},
                            {kDismissVisible, true},
                            {kDismissAction, CardAction::kDismissLarge}});
  }

  LiveStream& live_ = World::Get<LiveStream>();
  std::optional<int64_t> planned_minutes_;
  int64_t extension_minutes_ = 0;
  bool time_folded_ = false;
  bool large_dismissed_ = false;
  basalt::Timer next_minute_;
};

const ModelRegistration<TipCardsModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
