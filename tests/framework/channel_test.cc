#include <gmock/gmock.h>

#include "framework/event_channel.h"

namespace framework {
namespace {

enum class Code { kFirst = 0, kDouble = 1, kUnserved = 2 };

TEST(ChannelTest, SendAnswersOnlyServedCodes) {
  const auto channel = std::make_shared<EventChannel>();
  channel->Serve(Code::kDouble, [](const Variant& request) { return request.AsInt32() * 2; });
  Variant answer;
  EXPECT_FALSE(channel->Send(Code::kUnserved, 21, &answer));
  EXPECT_TRUE(channel->Send(Code::kDouble, 21, &answer));
  EXPECT_EQ(answer, 42);
}

TEST(ChannelTest, ListenersMayComeAndGoDuringAnEvent) {
  auto channel = std::make_shared<EventChannel>();
  ChannelSubscriptions first, second;
  std::string heard;
  first.Add(channel.get(), Code::kFirst, [&](const Variant&) {
    first.Clear();
    second.Clear();
    second.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "late "; });
    heard += "first ";
  });
  second.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "removed "; });
  channel->Emit(Code::kDouble, {});
  channel->Emit(Code::kFirst, {});
  channel->Emit(Code::kFirst, {});
  EXPECT_EQ(heard, "first late ");
  channel.reset();  // The holders outlive it.
}

// A holder that subscribes again to an event, as a view does each time that it starts to listen,
// has one listener: the last.
TEST(ChannelTest, ASecondListenerOfAHolderToAnEventTakesThePlaceOfTheFirst) {
  const auto channel = std::make_shared<EventChannel>();
  ChannelSubscriptions holder, other;
  std::string heard;
  holder.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "old "; });
  holder.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "new "; });
  holder.Add(channel.get(), Code::kDouble, [&](const Variant&) { heard += "double "; });
  other.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "other "; });
  channel->Emit(Code::kFirst, {});
  channel->Emit(Code::kDouble, {});
  EXPECT_EQ(heard, "new other double ");
}

// One that subscribes again while the event is being told hears it once, and the new one next time.
TEST(ChannelTest, ASubscriptionRenewedDuringTheEventIsHeardOnceAndThenAnew) {
  const auto channel = std::make_shared<EventChannel>();
  ChannelSubscriptions holder;
  std::string heard;
  holder.Add(channel.get(), Code::kFirst, [&](const Variant&) {
    heard += "old ";
    holder.Add(channel.get(), Code::kFirst, [&](const Variant&) { heard += "new "; });
  });
  channel->Emit(Code::kFirst, {});
  channel->Emit(Code::kFirst, {});
  EXPECT_EQ(heard, "old new ");
}

}  // namespace
}  // namespace framework
