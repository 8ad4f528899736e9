#include <gtest/gtest.h>

#include "demo/core/text.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/whiteboard/annotation_boards.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "util/text.h"

namespace {

using demo::CooperationBoard;
using demo::World;
using test::Text;

class CooperationJourney : public testing::Test {
 protected:
  CooperationJourney() { cooperation.SetMembersDraw(false); }

  void CoEdit() {
    for (const demo::Member& member : std::vector(client.meeting.roster.members())) {
      client.meeting.roster.SetCamera(member.id, false);
    }
    user.Click("moreButton");
    user.Click(Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_TOOLBAR_CO_EDIT"))));
    user.WaitUntilShown("cooperationToolbarWnd");
    user.WaitUntilShown("cooperationViewFrame");
  }

  void DrawLine(POINT from, POINT to) {
    const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
    user.MoveTo({board.left + from.x, board.top + from.y});
    user.MouseDown();
    for (int step = 1; step <= 8; ++step) {
      user.MoveTo({board.left + from.x + (to.x - from.x) * step / 8,
                   board.top + from.y + (to.y - from.y) * step / 8});
    }
    user.MouseUp();
  }

  test::MeetingClient client{demo::MeetingDirectory::kSharedScreenCode};
  test::Driver& user = client.user;
  CooperationBoard& cooperation = World::Get<CooperationBoard>();
};

TEST_F(CooperationJourney, TheUserDrawsOverTheShareMovesTheWindowAndStops) {
  CoEdit();
  DrawLine({100, 100}, {300, 140});
  EXPECT_EQ(cooperation.strokes().size(), 1u);
  // The board covers the big tile, whose share it draws on.
  const RECT board = user.Find("cooperationViewFrame")->GetScreenRect();
  const RECT tile = user.Find("videoView")->GetScreenRect();
  EXPECT_EQ(board.left, tile.left);
  EXPECT_EQ(board.top, tile.top);
  EXPECT_EQ(board.right, tile.right);

  const hv::Ref<IHVWin> window = user.Find<IHVWin>("InMeetingWnd");
  const RECT tools = user.Find("cooperationToolbarWnd")->GetScreenRect();
  const RECT before = window->GetScreenRect();
  user.Drag("InMeetingWnd/meetingTitle", {-60, -40});
  const RECT after = window->GetScreenRect();
  ASSERT_NE(after.left, before.left);
  EXPECT_TRUE(user.WaitUntil([&] {
    return user.Find("cooperationToolbarWnd")->GetScreenRect().left ==
           tools.left + (after.left - before.left);
  }));

  user.Click("cooperationToolbarWnd/closeButton");
  user.WaitUntilGone("cooperationToolbarWnd");
  user.WaitUntilGone("cooperationViewFrame");
  EXPECT_FALSE(cooperation.open());
  EXPECT_TRUE(cooperation.strokes().empty());
}

TEST_F(CooperationJourney, CoEditingEndsWithTheShare) {
  CoEdit();
  client.meeting.share.Set({});
  user.WaitUntilGone("cooperationToolbarWnd");
  user.WaitUntilGone("cooperationViewFrame");
}

class CooperationGallery : public CooperationJourney {};

TEST_F(CooperationGallery, MembersDrawOverAShare) {
  cooperation.SetMembersDraw(true);
  CoEdit();
  DrawLine({160, 260}, {420, 330});
  user.WaitUntil([this] { return cooperation.strokes().size() >= 2; });
  user.Advance(2500);
  user.Shoot("cooperation");
}

}  // namespace
