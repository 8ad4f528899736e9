#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basalt/diagnostics.h"
#include "demo/chat/chat.h"
#include "support/client/meeting_client.h"
#include "support/heap/checked_heap.h"
#include "support/process_counts.h"
#include "support/time_limit.h"

namespace {

using demo::MeetingDirectory;

// The benchmark joins and leaves 1,000 times in the release build; this is the short run of the
// same, which catches what leaks in every meeting or in every use of the panels.
class Soak : public testing::Test {
 protected:
  // As a user would: the member panel and the chat opened with their buttons, a row hovered and a
  // message sent.
  void UsePanels() {
    user_.Click("memberButton");
    user_.Hover("memberListView/MemberViewItem");
    user_.Click("chatButton");
    user_.Click("ChatPanel/ChatInputEdit");
    user_.Type(L"Hello\n");
    ASSERT_FALSE(chat_.messages().empty());
    EXPECT_TRUE(chat_.messages().back().from_me);
  }

  // The first meeting, with the panels, lasts as long as one does on a slow machine: its greeting
  // comes and goes and its duration passes ten seconds. What they draw puts the glyphs of the
  // greeting and of the duration's digits, at each place within a pixel, in the cache of the
  // font's face before the first count; and what Wine makes once in so long a meeting, a display
  // DC with its region among it, is made there too. A later meeting as long would make them then.
  void LetTheFirstMeetingRun() {
    UsePanels();
    user_.WaitUntilShown("SolicitudeWnd");
    // Each wait is shorter than the driver's patience: the greeting stays for eight seconds.
    user_.WaitUntil([&] { return client_.meeting.elapsed_ms() > 6'000; });
    user_.WaitUntilGone("SolicitudeWnd");
    // A busy machine may show a second later than the one waited for.
    EXPECT_TRUE(user_.WaitUntil([&] { return user_.TextOf("timeTitleStatic") >= L"00:11"; }));
  }

  void Leave() {
    client_.meeting.Leave();
    user_.WaitUntilGone("InMeetingWnd");
    test::ForgetLastMeeting();
  }

  // Meetings in turn with the panels and without; the counts after each of the last three.
  test::ProcessCounts Meet(int meetings) {
    std::vector<test::ProcessCounts> last;
    for (int meeting = 0; meeting < meetings; ++meeting) {
      client_.Join(MeetingDirectory::kOrdinaryCode);
      if (meeting % 2 == 0) UsePanels();
      Leave();
      if (meeting >= meetings - 3) last.push_back(Count());
    }
    return test::MedianOf(last);
  }

  // What a meeting made may go some turns after its window, on a busy machine later still: a view
  // that fades out, a tip whose time is up. The counts are read once there are no more views and
  // elements than at the first reading; a view left in each meeting fails here, saying so.
  test::ProcessCounts Count() {
    user_.RunUntilIdle();
    const auto live = [] {
      return std::pair{basalt::LiveObject::Count("view"), basalt::LiveObject::Count("element")};
    };
    if (!settled_) settled_ = live();
    EXPECT_TRUE(user_.WaitUntil([&] {
      const auto [views, elements] = live();
      return views <= settled_->first && elements <= settled_->second;
    })) << "Views and elements of the meetings stay: "
        << live().first << " views, " << live().second << " elements against " << settled_->first
        << " and " << settled_->second;
    // What the checked heap holds back from reuse is no longer allocated.
    test::VerifyFreedMemory();
    gdi_types_ = test::CountGdiObjectsByType();
    return test::CountProcess();
  }

  // The types of GDI object whose count differs from the last reading's of `before`.
  std::string GdiTypesThatGrew(const std::map<int, DWORD>& before) const {
    std::string grown;
    for (const auto& [type, count] : gdi_types_) {
      const auto earlier = before.find(type);
      const DWORD was = earlier == before.end() ? 0 : earlier->second;
      if (count != was) {
        grown += " type " + std::to_string(type) + ": " + std::to_string(was) + " -> " +
                 std::to_string(count);
      }
    }
    return grown;
  }

  std::optional<std::pair<int, int>> settled_;
  std::map<int, DWORD> gdi_types_;  // At the last count.
  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Chat& chat_ = demo::World::Get<demo::Chat>();
};

TEST_F(Soak, MeetingsLeaveNothingBehind) {
  constexpr int kMeetings = 24;
  test::SetTimeLimit(std::chrono::minutes(4));
  LetTheFirstMeetingRun();
  Leave();
  const test::ProcessCounts warm = Meet(8);
  const std::map<int, DWORD> warm_gdi_types = gdi_types_;
  const test::ProcessCounts after = Meet(kMeetings);

  // A leak of one object in each meeting with the panels would show as 12. A count moves by one or
  // two when the system starts a thread or fills a cache of its own.
  constexpr DWORD kLeeway = 2;
  EXPECT_LE(after.handles, warm.handles + kLeeway);
  // The system keeps the DCs that it made for windows, and makes one more only while all that it
  // has are in use at once: as the video's worker copies a picture to a window that is painting,
  // which is a matter of timing. Each comes with a region and a bitmap. So those DCs are counted
  // on their own, where a DC taken for a window and never given back in each meeting shows, and
  // the other objects without them.
  constexpr DWORD kObjectsOfADisplayDc = 3;
  const auto others = [](const test::ProcessCounts& counts) {
    return counts.gdi_objects - kObjectsOfADisplayDc * counts.display_dcs;
  };
  EXPECT_LE(after.display_dcs, warm.display_dcs + kLeeway);
  EXPECT_LE(others(after), others(warm) + kLeeway)
      << after.gdi_objects << " against " << warm.gdi_objects << ", with " << after.display_dcs
      << " and " << warm.display_dcs << " DCs of windows;" << GdiTypesThatGrew(warm_gdi_types);
  EXPECT_LE(after.user_objects, warm.user_objects + kLeeway);
  // What our code allocates, which grows by under 1 KB here. The least that a view leaves, with its
  // frame and its model, is over 1 KB, so one left in each meeting with the panels fails this. The
  // rest of the process heap is Wine's own: its Direct3D keeps a record of every block that it has
  // carved out of its video memory, and carves more each time that the dock resizes the stage. The
  // benchmark has the figure of all the heaps over 1,000 meetings.
  constexpr size_t kHeapLeeway = 8 * 1024;
  EXPECT_LE(after.crt_heap_bytes, warm.crt_heap_bytes + kHeapLeeway)
      << "grew by " << after.crt_heap_bytes - warm.crt_heap_bytes << " bytes";
}

}  // namespace
