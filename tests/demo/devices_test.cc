/*
 * Checks how the lists of cameras, microphones and speakers keep a chosen device. A choice is made
 * by id and is announced through the list's changed signal, which the tests count. It has to
 * outlast both a restart of the world and a time with nothing plugged in.
 */
#include "demo/meeting/devices.h"

#include <gtest/gtest.h>

#include "demo/core/world.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

class DevicesTest : public testing::Test {
 protected:
  // Looked up anew at each call, so that after a restart it gives the lists of the new world.
  static Devices& devices() { return World::Get<Devices>(); }

  test::DemoWorld world_;
};

TEST_F(DevicesTest, AChoiceTellsItsListenersOnceAndSurvivesARestart) {
  DeviceList& cameras = devices().cameras;
  ASSERT_EQ(cameras.all().size(), 2u);
  EXPECT_EQ(cameras.selected(), &cameras.all().front());
  int changes = 0;
  const Connection counting = cameras.changed.Connect([&changes] { ++changes; });

  cameras.Select(cameras.all()[1].id);
  cameras.Select(cameras.all()[1].id);  // Already the one in use.
  cameras.Select("no-such-camera");
  // Of the three calls only the first changes anything: the second repeats the choice and the
  // third names an id that is not in the list.
  EXPECT_EQ(changes, 1);
  const std::string chosen = cameras.selected()->id;

  world_.Restart();
  EXPECT_EQ(devices().cameras.selected()->id, chosen);
}

TEST_F(DevicesTest, UnpluggedListsHaveNoneAndKeepTheChoiceForLater) {
  devices().speakers.Select(devices().speakers.all()[1].id);
  int changes = 0;
  const Connection counting = devices().speakers.changed.Connect([&changes] { ++changes; });

  devices().UnplugAll();
  for (const DeviceList* list : {&devices().microphones, &devices().speakers, &devices().cameras}) {
    EXPECT_TRUE(list->all().empty());
    EXPECT_EQ(list->selected(), nullptr);
  }
  devices().speakers.Select("headset-earphones");  // Not there now.

  devices().PlugInAll();
  // Counting began after the first Select, so the two changes come from unplugging, selecting an
  // absent device and plugging in again.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(devices().speakers.selected()->id, "headset-earphones");
  EXPECT_EQ(devices().cameras.all().size(), 2u);
}

}  // namespace
}  // namespace demo
