#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "demo/media/picture/look.h"

namespace demo {
namespace {

int Brightness(xvisor::Color color) {
  return ((color >> 16) & 0xFF) + ((color >> 8) & 0xFF) + (color & 0xFF);
}

// Each camera of the computer shows the same person, in a room of its own.
TEST(CameraLook, IsTheUserInTheRoomOfEachCamera) {
  const Look built_in = LookOfLocalCamera("Built-in camera", 0);
  const Look usb = LookOfLocalCamera("USB camera", 0);
  const Look user = LookOfUser("");
  for (const Look* look : {&built_in, &usb}) {
    EXPECT_EQ(look->skin, user.skin);
    EXPECT_EQ(look->hair, user.hair);
    EXPECT_EQ(look->clothes, user.clothes);
  }
  EXPECT_NE(built_in.wall, usb.wall);
  EXPECT_EQ(LookOfLocalCamera("USB camera", 0).wall, usb.wall);
}

TEST(CameraLook, TouchingUpBrightensTheSkinMoreTheHigherTheLevel) {
  const int plain = Brightness(LookOfLocalCamera("USB camera", 0).skin);
  const int some = Brightness(LookOfLocalCamera("USB camera", 0.3f).skin);
  const int most = Brightness(LookOfLocalCamera("USB camera", 1).skin);
  EXPECT_LT(plain, some);
  EXPECT_LT(some, most);
  EXPECT_EQ(Brightness(LookOfLocalCamera("USB camera", 7).skin), most);
}

// Neighbours in a meeting are different people, also those whom no portrait shows.
TEST(CameraLook, NoTwoOfTheFirstColleaguesLookAlike) {
  constexpr int kColleagues = 45;
  std::set<std::tuple<xvisor::Color, xvisor::Color, Look::Hair>> people;
  for (int index = 0; index < kColleagues; ++index) {
    const Look look = LookOfUser("member-" + std::to_string(index));
    EXPECT_TRUE(people.insert({look.skin, look.hair_color, look.hair}).second) << index;
  }
}

}  // namespace
}  // namespace demo
