#include <gmock/gmock.h>

#include "framework/event_channel.h"

namespace framework {
namespace {

TEST(ChannelTest, SendAnswersOnlyServedCodes) {
  const auto channel = std::make_shared<EventChannel>();
  channel->Serve(1, [](const Variant& request) { return request.AsInt32() * 2; });
  Variant answer;
  EXPECT_FALSE(channel->Send(2, 21, &answer));
  EXPECT_TRUE(channel->Send(1, 21, &answer));
  EXPECT_EQ(answer, 42);
}

TEST(ChannelTest, ListenersMayComeAndGoDuringAnEvent) {
  auto channel = std::make_shared<EventChannel>();
  ChannelSubscriptions first, second;
  std::string heard;
  first.Add(channel.get(), 0, [&](const Variant&) {
    first.Clear();
    second.Clear();
    second.Add(channel.get(), 0, [&](const Variant&) { heard += "late "; });
    heard += "first ";
  });
  second.Add(channel.get(), 0, [&](const Variant&) { heard += "removed "; });
  channel->Emit(1, {});
  channel->Emit(0, {});
  channel->Emit(0, {});
  EXPECT_EQ(heard, "first late ");
  channel.reset();  // The holders outlive it.
}

}  // namespace
}  // namespace framework
