#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "basalt/timer.h"
#include "demo/chat/chat.h"
#include "demo/meeting/member.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/share/desktop.h"
#include "demo/whiteboard/annotation_boards.h"
#include "hv/events.h"
#include "hv/geometry.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "support/gui/test_window.h"
#include "support/shell/recording_shell.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/element/event_listener_helper.h"
#include "whiteboard/whiteboard_steps.h"
#include "xvisor/texture.h"

namespace {

using demo::AnnotationBoard;
using demo::World;

// Whether the row between the two columns shows the pen's dark ink over the light desktop.
bool HasInk(const xvisor::Texture& shot, int y, int from_x, int to_x) {
  for (int x = from_x; x <= to_x; ++x) {
    const uint32_t pixel = shot.PixelAt(x, y);
    if ((pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && ((pixel >> 16) & 0xFF) < 0x80) {
      return true;
    }
  }
  return false;
}

struct Clicks : std::enable_shared_from_this<Clicks> {
  void Count() { ++count; }

  int count = 0;
  CHVEventListenerHelper<Clicks> events{this};
};

xvisor::TexturePtr ReadPicture(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                   std::istreambuf_iterator<char>());
  return xvisor::DecodeImage(bytes);
}

HWND OverlayWindow() { return FindWindowW(hv::kWindowClassName, L"annotation_wnd"); }

// The pointer that rests on the button is over the button's own window, not over the overlay.
void ExpectOnTop(test::Driver& user, const char* name) {
  const auto button = user.Find(name);
  ASSERT_TRUE(button) << name;
  const POINT centre = hv::CenterOf(button->GetScreenRect());
  user.MoveTo(centre);
  EXPECT_EQ(WindowFromPoint(centre), button->GetHwnd()) << name << " lies under the overlay.";
}

class AnnotationJourney : public testing::Test {
 protected:
  AnnotationJourney() { annotation.SetMembersDraw(false); }

  void ShareTheScreen() {
    const std::string screen = World::Get<demo::Desktop>().Screens().at(0).id;
    client.meeting.share.Set({.member_id = client.meeting.roster.me().id, .monitor_id = screen});
    user.WaitUntilShown("ShareScreenToolBarWnd");
  }

  void ShareTheWindow(HWND window) {
    client.meeting.share.Set({.member_id = client.meeting.roster.me().id,
                              .window = reinterpret_cast<uintptr_t>(window)});
    user.WaitUntilShown("ShareScreenToolBarWnd");
  }

  void Annotate() {
    user.Click("annotationButtonTop");
    user.WaitUntilShown("annotationToolbarWnd");
    user.WaitUntilShown("whiteboardFrame");
  }

  test::MeetingClient client;
  test::Driver& user = client.user;
  AnnotationBoard& annotation = World::Get<AnnotationBoard>();
};

TEST_F(AnnotationJourney, TheUserAnnotatesASharedScreenAndStops) {
  ShareTheScreen();
  Annotate();
  // Opened by a click, the toolbar leaves the keyboard where it was.
  EXPECT_FALSE(user.Find("brushButton")->HasFocus());
  const RECT overlay = user.Find("whiteboardFrame")->GetScreenRect();
  const RECT screen = World::Get<demo::Desktop>().Screens().at(0).rect;
  EXPECT_EQ(overlay.left, screen.left);
  EXPECT_EQ(overlay.right, screen.right);

  test::DrawOnBoard(user, {100, 200}, {300, 200});
  EXPECT_EQ(annotation.strokes().size(), 1u);
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(HasInk(*shot, 200, 150, 250));
  EXPECT_FALSE(HasInk(*shot, 300, 100, 300));

  user.Click("closeButton");
  user.WaitUntilGone("annotationToolbarWnd");
  EXPECT_TRUE(user.WaitUntil([] { return OverlayWindow() == nullptr; }));
  EXPECT_TRUE(annotation.strokes().empty());
  EXPECT_TRUE(client.meeting.i_am_sharing());
}

// The press gives the toolbar the keys. The display server's answer to that can come in the middle
// of the stroke and cancel the overlay's mode, which lets its capture go; the stroke goes on.
TEST_F(AnnotationJourney, AStrokeOutlivesTheLateAnswerToTheToolbarsActivation) {
  ShareTheScreen();
  Annotate();
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.MoveTo({board.left + 100, board.top + 200});
  user.MouseDown();
  user.MoveTo({board.left + 150, board.top + 200});
  SendMessageW(OverlayWindow(), WM_CANCELMODE, 0, 0);
  for (const int x : {200, 250, 300}) user.MoveTo({board.left + x, board.top + 200});
  user.MouseUp();

  ASSERT_EQ(annotation.strokes().size(), 1u);
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(HasInk(*shot, 200, 260, 290));

  // Escape ends a stroke where it is, and the pointer then draws nothing until pressed again.
  user.MoveTo({board.left + 100, board.top + 300});
  user.MouseDown();
  user.MoveTo({board.left + 150, board.top + 300});
  user.Press(VK_ESCAPE);
  user.MoveTo({board.left + 300, board.top + 300});
  user.MouseUp();
  EXPECT_EQ(annotation.strokes().size(), 2u);
  const xvisor::TexturePtr after = user.Capture("whiteboardFrame");
  ASSERT_TRUE(after);
  EXPECT_TRUE(HasInk(*after, 300, 110, 140));
  EXPECT_FALSE(HasInk(*after, 300, 200, 300));
}

TEST_F(AnnotationJourney, TheMouseToolLetsClicksThroughToTheSharedWindow) {
  test::TestWindow shared(
      R"(<window name="sharedWnd" size="500 360"><button name="sharedButton" text="Next"/></window>)");
  ShareTheWindow(shared->GetHwnd());
  Annotate();
  EXPECT_EQ(GetWindow(OverlayWindow(), GW_OWNER), shared->GetHwnd());
  // The overlay covers the shared window and takes the pen.
  EXPECT_FALSE(user.ObstacleTo("sharedButton").empty());

  user.Click("mouseButton");
  EXPECT_TRUE(user.WaitUntil(
      [] { return (GetWindowLongW(OverlayWindow(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; }));
  const auto clicks = std::make_shared<Clicks>();
  clicks->events.AddEventHandler(shared.Find(L"sharedButton"), hv::event::kClick, &Clicks::Count);
  user.Click("sharedButton");
  EXPECT_EQ(clicks->count, 1);

  // A pen takes the pointer back.
  user.Click("brushButton");
  EXPECT_TRUE(user.WaitUntil(
      [] { return (GetWindowLongW(OverlayWindow(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) == 0; }));

  // Ending the share ends annotating.
  user.Click("stopScreenShareButton");
  EXPECT_TRUE(user.WaitUntil([] { return OverlayWindow() == nullptr; }));
  EXPECT_FALSE(annotation.open());
}

TEST_F(AnnotationJourney, TheSavedPictureShowsTheSharedWindowAndTheDrawing) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("annotation-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  test::TestWindow shared(R"(<window name="sharedWnd" size="500 360" background="#1DB954"/>)");
  ShareTheWindow(shared->GetHwnd());
  Annotate();
  test::DrawOnBoard(user, {100, 200}, {300, 200});

  client.shell.picked_folder = folder.wstring();
  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"Review");
  user.Click("PositiveButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");

  const xvisor::TexturePtr saved = ReadPicture(folder / "Review.png");
  test::RemoveTree(folder);
  ASSERT_TRUE(saved);
  const RECT overlay = user.Find("whiteboardFrame")->GetScreenRect();
  EXPECT_EQ(saved->width(), overlay.right - overlay.left);
  EXPECT_TRUE(HasInk(*saved, 200, 150, 250));
  // Beneath the drawing, the shared window's own green.
  EXPECT_EQ(saved->PixelAt(200, 300) & 0xFFFFFF, 0x1DB954u);
}

TEST_F(AnnotationJourney, TheTextToolWritesOntoTheAnnotationItOpenedIn) {
  ShareTheScreen();
  Annotate();
  test::WriteOnBoard(user, {300, 240}, L"Look here");
  EXPECT_EQ(user.TextOf("whiteboardTextEdit"), L"Look here");

  // A click elsewhere closes the box, and the text stays over the shared screen.
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + 700, board.top + 500});
  user.WaitUntilGone("whiteboardTextEdit");
  ASSERT_EQ(annotation.strokes().size(), 1u);
  EXPECT_EQ(annotation.strokes()[0].text, L"Look here");
  EXPECT_TRUE(World::Get<demo::Board>().strokes().empty());
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(HasInk(*shot, 240 + 14, 300, 400) || HasInk(*shot, 240 + 12, 300, 400));
}

// Escape ends the box as a click elsewhere does: what was typed stays, and Undo and Redo take it
// away and bring it back where the user sees it, the board no longer showing the still picture
// that it held while the box was up. An empty box goes without a trace.
TEST_F(AnnotationJourney, EscapeEndsTheTextBoxAndKeepsItsText) {
  ShareTheScreen();
  Annotate();
  const auto ink_at_text = [this] {
    const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
    return shot && (HasInk(*shot, 240 + 14, 300, 400) || HasInk(*shot, 240 + 12, 300, 400));
  };
  test::WriteOnBoard(user, {300, 240}, L"Esc test");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("whiteboardTextEdit");
  ASSERT_EQ(annotation.strokes().size(), 1u);
  EXPECT_EQ(annotation.strokes()[0].text, L"Esc test");
  EXPECT_TRUE(user.WaitUntil(ink_at_text)) << "The text shows once its box has gone.";

  // The board's own Undo and Redo, as the toolbar's buttons ask for them.
  const std::string me = client.meeting.roster.me().id;
  annotation.Undo(me);
  EXPECT_TRUE(annotation.strokes().empty());
  EXPECT_TRUE(user.WaitUntil([&] { return !ink_at_text(); })) << "Undo takes the text away.";
  annotation.Redo(me);
  EXPECT_EQ(annotation.strokes().size(), 1u);
  EXPECT_TRUE(user.WaitUntil(ink_at_text)) << "Redo brings it back.";

  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + 600, board.top + 500});
  user.WaitUntilShown("whiteboardTextEdit");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("whiteboardTextEdit");
  EXPECT_EQ(annotation.strokes().size(), 1u);
}

// From the keyboard alone: Space on Annotate gives the toolbar the keyboard on its first tool, Tab
// and the arrow keys go tool by tool, Enter opens a pen's pop-up, whose entries the keyboard
// reaches too, and Escape closes the pop-up first and then gives the keyboard back to Annotate.
TEST_F(AnnotationJourney, TheKeyboardReachesTheToolsAndComesBackToAnnotate) {
  ShareTheScreen();
  const auto annotate = user.Find("annotationButtonTop");
  annotate->SetFocus();
  user.Press(VK_SPACE);
  user.WaitUntilShown("annotationToolbarWnd");
  const auto has_keyboard = [&](const char* name) {
    return user.WaitUntil([&] {
      const auto element = user.Find(name);
      return element && element->ShowsKeyboardFocus();
    });
  };
  EXPECT_TRUE(has_keyboard("brushButton"));
  user.Press(VK_TAB);
  EXPECT_TRUE(has_keyboard("fluorescentButton"));
  user.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(has_keyboard("brushButton"));
  user.Press(VK_RIGHT);
  EXPECT_TRUE(has_keyboard("fluorescentButton"));
  user.Press(VK_LEFT);
  EXPECT_TRUE(has_keyboard("brushButton"));

  user.Press(VK_RETURN);
  const auto colors = user.Find<IOVTableView>("colorTableView");
  const auto focused_color = [&] {
    for (int index = 0; index < static_cast<int>(std::size(demo::kBrushColors)); ++index) {
      IHVFrame* const cell = colors->GetVisibleItem(index);
      if (cell && cell->FindChild(L"colorButton")->ShowsKeyboardFocus()) return index;
    }
    return -1;
  };
  EXPECT_TRUE(user.WaitUntil([&] { return focused_color() == 0; }))
      << "The first colour shows that it has the keyboard.";
  // The arrows go colour by colour, and stop at the row's ends.
  for (const UINT key : {VK_LEFT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
    user.Press(key);
  }
  const int color = focused_color();
  EXPECT_EQ(color, 2);
  ASSERT_GE(color, 0);
  user.Press(VK_SPACE);
  EXPECT_TRUE(user.WaitUntil(
      [&] { return annotation.brush(demo::PenTool::kPen).color == demo::kBrushColors[color]; }));
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("WhiteboardBrushStateWnd");
  EXPECT_TRUE(has_keyboard("brushButton"));

  user.Press(VK_ESCAPE);
  EXPECT_TRUE(user.WaitUntil([&] { return annotate->HasFocus(); }));
  EXPECT_TRUE(user.IsShown("annotationToolbarWnd"));
  EXPECT_EQ(annotation.strokes().size(), 0u);
}

class AnnotationGallery : public AnnotationJourney {};

TEST_F(AnnotationGallery, AnnotationOverASharedScreen) {
  annotation.SetMembersDraw(true);
  ShareTheScreen();
  Annotate();
  test::DrawOnBoard(user, {260, 420}, {620, 520});
  test::DrawOnBoard(user, {620, 520}, {820, 380});
  user.WaitUntil([this] { return annotation.strokes().size() >= 3; });
  user.Advance(2500);
  user.Shoot("annotation");
}

// The pen's pop-up as the keyboard leaves it: the ring on the colour that the arrows reached.
TEST_F(AnnotationGallery, ThePensPopUpByKeyboard) {
  ShareTheScreen();
  user.Find("annotationButtonTop")->SetFocus();
  user.Press(VK_SPACE);
  user.WaitUntilShown("annotationToolbarWnd");
  user.WaitUntil([&] { return user.Find("brushButton")->ShowsKeyboardFocus(); });
  user.Press(VK_RETURN);
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  user.Press(VK_RIGHT);
  user.Press(VK_RIGHT);
  user.Shoot("pen_pop_up_by_keyboard");
}

}  // namespace

namespace {

// The share's bar lies above the overlay, whatever tool draws on it: the pointer that rests on Stop
// sharing is over the bar, and the click there ends the share and draws nothing.
void ExpectStopSharingToStop(test::Driver& user, test::MeetingClient& client,
                             AnnotationBoard& annotation) {
  const auto stop = user.Find("stopScreenShareButton");
  ASSERT_TRUE(stop);
  const POINT centre = hv::CenterOf(stop->GetScreenRect());
  user.MoveTo(centre);
  EXPECT_EQ(WindowFromPoint(centre), stop->GetHwnd()) << "The overlay lies over the bar.";
  user.Click("stopScreenShareButton");
  EXPECT_TRUE(user.WaitUntil([&] { return !client.meeting.i_am_sharing(); }));
  EXPECT_TRUE(annotation.strokes().empty());
}

TEST_F(AnnotationJourney, StopSharingOnTheBarStopsWhateverToolAnnotates) {
  for (const char* tool : {"brushButton", "graphicalButton"}) {
    SCOPED_TRACE(tool);
    ShareTheScreen();
    Annotate();
    user.Click(tool);
    ExpectStopSharingToStop(user, client, annotation);
    user.WaitUntilGone("ShareScreenToolBarWnd");
  }
}

// The client's other windows over the shared screen, the strip of speakers and the floating chat,
// lie above the overlay too: a click on them does what they do and draws nothing.
TEST_F(AnnotationJourney, TheFloatingWindowsTakeTheirClicksWhileThePenAnnotates) {
  const basalt::ManualClock clock;  // The chat's message stays until the test is done with it.
  ShareTheScreen();
  user.WaitUntilShown("FloatSpeakingWnd");
  World::Get<demo::Chat>().Receive("Priya Raman", "Can you zoom in on the chart?");
  user.WaitUntilShown("OVEmojiFloatWnd/EmojiPanel/textMsg");
  Annotate();
  user.Click("brushButton");

  user.Hover("floatHeader");
  ExpectOnTop(user, "VideoUserList");
  user.Click("VideoUserList");
  user.WaitUntilShown("videoSmallView");

  user.Advance(500);
  ExpectOnTop(user, "OVEmojiFloatWnd/QuickReplyTextBtn");
  user.Click("OVEmojiFloatWnd/QuickReplyTextBtn");
  user.WaitUntilShown("QuickReplyTextEdit");
  EXPECT_TRUE(annotation.strokes().empty());
}

// Collapsed to its strip and opened again under the pointer, the bar is still above the overlay.
TEST_F(AnnotationJourney, StopSharingStopsAfterTheBarHasCollapsedAndOpened) {
  ShareTheScreen();
  Annotate();
  // The meeting's model collapses the bar, as when the pointer has rested elsewhere, and opens it.
  auto& toolbars = World::Get<demo::ToolbarVisibility>();
  toolbars.hidden.Set(true);
  user.WaitUntilShown("toolbarSmallTop");
  toolbars.hidden.Set(false);
  user.WaitUntilShown("toolbarTop");
  ExpectStopSharingToStop(user, client, annotation);
}

// While the user annotates, the waiting room's notice and the share's bar lie apart, open or
// collapsed, in either language and at any scale.
TEST_F(AnnotationGallery, TheWaitingRoomsNoticeBesideTheBar) {
  ShareTheScreen();
  Annotate();
  client.meeting.security.Set(&demo::Security::waiting_room, true);
  client.meeting.Arrive(demo::MakeColleague(10));
  user.WaitUntilShown("NotifyInfo");
  user.Advance(1000);
  const auto apart = [this](const char* bar_name) {
    const auto card = user.Find("waitingMemberNotifyFrame");
    RECT body = hv::Deflate(card->GetScreenRect(), card->GetPadding());
    const RECT bar = user.Find(bar_name)->GetScreenRect();
    RECT common{};
    return !IntersectRect(&common, &body, &bar);
  };
  EXPECT_TRUE(apart("toolbarTop")) << "The bar open";
  user.Shoot("annotation_waiting_notice");
  auto& toolbars = World::Get<demo::ToolbarVisibility>();
  toolbars.hidden.Set(true);
  user.WaitUntilShown("toolbarSmallTop");
  EXPECT_TRUE(apart("toolbarSmallTop")) << "The bar collapsed";
  toolbars.hidden.Set(false);
  user.WaitUntilShown("toolbarTop");
  EXPECT_TRUE(apart("toolbarTop")) << "The bar open again";
}

}  // namespace
