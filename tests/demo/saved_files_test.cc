// The files that the demo writes for the user, on a disk that fills as they are written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "demo/core/configuration.h"
#include "demo/core/saved_state.h"
#include "demo/core/world.h"
#include "demo/invite/invitation.h"
#include "support/demo/demo_world.h"
#include "support/files.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using framework::Variant;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool HoldsADraft(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".part") return true;
  }
  return false;
}

// The saved state, which holds the settings, and the calendar file of an invitation: a write that
// does not fit leaves each as it was, and no part of the new one beside it.
TEST(SavedFilesOnAFullDisk, StayAsTheyWereAndLeaveNoPartOfTheNew) {
  test::DemoWorld world;
  SavedState& state = World::Get<SavedState>();
  state.Save("notes", Variant::Object({{"text", "before"}}));
  const fs::path state_file = world.data_directory() / "demo_state.json";
  const std::string state_before = Contents(state_file);
  ASSERT_NE(state_before.find("before"), std::string::npos);

  InvitedMeeting invited{.meeting = {.code = "100200300", .subject = "Plan"}, .host = "Alex"};
  const auto calendar_file = SaveCalendarFile(invited);
  ASSERT_TRUE(calendar_file);
  const std::string calendar_before = Contents(*calendar_file);

  for (const uint64_t free : {uint64_t{0}, uint64_t{64}}) {
    SCOPED_TRACE(free);
    const test::FullDisk disk(free);
    state.Save("notes", Variant::Object({{"text", std::string(10000, 'x')}}));
    EXPECT_TRUE(Contents(state_file) == state_before)
        << "the saved state was not left whole: " << Contents(state_file).size() << " bytes";
    EXPECT_FALSE(HoldsADraft(world.data_directory()));

    invited.meeting.subject = std::string(10000, 'y');
    EXPECT_FALSE(SaveCalendarFile(invited)) << "a failed write was taken for a file";
    EXPECT_TRUE(Contents(*calendar_file) == calendar_before)
        << "the calendar file was not left whole: " << Contents(*calendar_file).size() << " bytes";
    EXPECT_FALSE(HoldsADraft(calendar_file->parent_path()));
  }
}

}  // namespace
}  // namespace demo
