/*
 * Plays co-editing through the whole demo client: the user is in a meeting with a shared screen,
 * opens the board from the menu, draws and ends it. What the windows show is checked against the
 * demo's CooperationBoard, which keeps the strokes and knows whether the board is open. A test has
 * to go through CoEdit before it can draw.
 */
#include <gtest/gtest.h>

#include "demo/core/text.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/whiteboard/annotation_boards.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "util/text.h"
#include "whiteboard/whiteboard_steps.h"

namespace {

using demo::CooperationBoard;
using demo::World;
using test::Text;

class CooperationJourney : public testing::Test {
 protected:
  // Keeps the members from drawing, so that the strokes counted are the user's own. A test that
  // wants theirs turns it on before CoEdit.
  CooperationJourney() { cooperation.SetMembersDraw(false); }

  void CoEdit() {
    // Walks a copy of the list, so that SetCamera can change the roster without disturbing the
    // loop.
    for (const demo::Member& member : std::vector(client.meeting.roster.members())) {
      client.meeting.roster.SetCamera(member.id, false);
    }
    user.Click("moreButton");
    user.Click(Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_TOOLBAR_CO_EDIT"))));
    user.WaitUntilShown("cooperationToolbarWnd");
    user.WaitUntilShown("cooperationViewFrame");
  }

  // `user` refers into `client`, so `client` has to be declared, and thereby built, first.
  test::MeetingClient client{demo::MeetingDirectory::kSharedScreenCode};
  test::Driver& user = client.user;
  CooperationBoard& cooperation = World::Get<CooperationBoard>();
};

TEST_F(CooperationJourney, TheUserDrawsOverTheShareMovesTheWindowAndStops) {
  CoEdit();
  test::DrawOnBoard(user, {100, 100}, {300, 140});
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
  // Stops the test if the window stayed where it was: with a shift of 0 the toolbar would pass
  // below without having followed.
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

// The greeting floats over the video in a window of its own, which comes up after the tools. A
// press on the board and a move of the meeting window leave the tools above it for the pointer.
TEST_F(CooperationJourney, TheToolsStillTakeTheClickWhenTheGreetingCameUpOverThem) {
  CoEdit();
  // The greeting has to come up after the tools, so the time runs on only once CoEdit has shown
  // them.
  user.Advance(2500);
  user.WaitUntilShown("SolicitudeWnd");
  test::DrawOnBoard(user, {100, 100}, {300, 140});
  user.Drag("InMeetingWnd/meetingTitle", {-60, -40});
  user.Click("cooperationToolbarWnd/closeButton");
  user.WaitUntilGone("cooperationToolbarWnd");
  EXPECT_FALSE(cooperation.open());
}

TEST_F(CooperationJourney, CoEditingEndsWithTheShare) {
  CoEdit();
  // An empty share takes the board and the tools away without any press by the user.
  client.meeting.share.Set({});
  user.WaitUntilGone("cooperationToolbarWnd");
  user.WaitUntilGone("cooperationViewFrame");
}

// A suite name of its own, so that a test filter can pick the picture apart from the journeys.
class CooperationGallery : public CooperationJourney {};

TEST_F(CooperationGallery, MembersDrawOverAShare) {
  cooperation.SetMembersDraw(true);
  CoEdit();
  test::DrawOnBoard(user, {160, 260}, {420, 330});
  // One stroke is the user's own, so a second one means that a member has drawn.
  user.WaitUntil([this] { return cooperation.strokes().size() >= 2; });
  user.Advance(2500);
  user.Shoot("cooperation");
}

}  // namespace
