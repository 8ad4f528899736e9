/*
 * Drives the whiteboard from end to end in a meeting client: shares it, draws with the pointer,
 * picks brushes, and saves through the dialog into a temporary folder. Results are checked in
 * three places: the demo board's state, pixels captured from the board's frame, and files read
 * back from disk. The board must be shared before its tools can be used, and the fake shell needs
 * its folder before the picker is pressed. The last tests take pictures of the screens for the
 * eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "basalt/i18n.h"
#include "demo/core/text.h"
#include "demo/whiteboard/board.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "support/shell/recording_shell.h"
#include "uikit/control/ov_table_view.h"
#include "util/text.h"
#include "whiteboard_steps.h"
#include "xvisor/texture.h"

namespace {

using demo::Board;
using demo::PenTool;
using demo::World;
using test::Text;

// Read as binary, since a text stream would change line ends inside a PNG. A file that cannot be
// opened gives no bytes to decode, so callers check the result before using it.
xvisor::TexturePtr ReadPicture(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                   std::istreambuf_iterator<char>());
  return xvisor::DecodeImage(bytes);
}

// Whether a pixel near (x, y) has about this colour.
bool HasColorNear(const xvisor::Texture& shot, int x, int y, xvisor::Color color) {
  const auto alike = [](xvisor::Color a, xvisor::Color b) {
    // Compares blue, green and red, at bits 0, 8 and 16, and leaves out alpha. A channel may
    // differ by up to 24: 100 matches 124 but not 125.
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
          24)
        return false;
    }
    return true;
  };
  // Looks at the 5 by 5 pixels around the point, so a line drawn a pixel or two off still counts.
  // A check that a colour is absent needs all 25 to differ.
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (alike(shot.PixelAt(x + dx, y + dy), color)) return true;
    }
  }
  return false;
}

// The user and the shell are references into the client, so the client is declared before them.
class WhiteboardBrushJourney : public testing::Test {
 protected:
  WhiteboardBrushJourney() {
    // Keeps the other members from drawing, so that the strokes a test counts and the pixels it
    // reads are its own.
    World::Get<Board>().SetMembersDraw(false);
    std::filesystem::create_directories(folder_);
  }
  ~WhiteboardBrushJourney() override { test::RemoveTree(folder_); }

  void ShareTheWhiteboard() { test::ShareTheWhiteboard(user); }
  void Drag(POINT from, POINT to) { test::DrawOnBoard(user, from, to); }

  // Clicks a button inside a table's cell, where the index counts the visible items from 0. A
  // missing table or cell fails here, but the assertion leaves only this helper and the test goes
  // on.
  void Pick(const char* table, int index, const wchar_t* button) {
    const auto grid = user.Find<IOVTableView>(table);
    IHVFrame* const cell = grid ? grid->GetVisibleItem(index) : nullptr;
    ASSERT_TRUE(cell) << table << " " << index;
    user.Click(cell->FindChild(button));
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("whiteboard-" + std::to_string(GetCurrentProcessId()));
  test::MeetingClient client;
  test::Driver& user = client.user;
  test::RecordingShell& shell_ = client.shell;
};

TEST_F(WhiteboardBrushJourney, ThePenDrawsInThePickedColourAndThickness) {
  ShareTheWhiteboard();
  user.Click("brushButton");
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  Pick("colorTableView", 1, L"colorButton");
  Pick("thicknessTableView", 3, L"thicknessButton");
  // The board has the choice as soon as it is picked, before anything is drawn.
  EXPECT_EQ(World::Get<Board>().brush(PenTool::kPen).color, demo::kBrushColors[1]);
  EXPECT_EQ(World::Get<Board>().brush(PenTool::kPen).thickness, 16);

  // Drawing begins with a press on the board, which closes the pop-up.
  Drag({100, 100}, {300, 100});
  user.WaitUntilGone("WhiteboardBrushStateWnd");
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  ASSERT_TRUE(shot);
  // The line runs along y 100 and is 16 thick, so it covers about 92 to 108. A point at 106 lies
  // in it and would show a thin line up; one at 120 lies well outside.
  EXPECT_TRUE(HasColorNear(*shot, 200, 100 + 6, demo::kBrushColors[1]));
  EXPECT_FALSE(HasColorNear(*shot, 200, 100 + 20, demo::kBrushColors[1]));
}

TEST_F(WhiteboardBrushJourney, AShapeFollowsThePointerInItsDrawStyle) {
  ShareTheWhiteboard();
  user.Click("graphicalButton");
  user.WaitUntilShown("shapeTableView");
  Pick("shapeTableView", 0, L"shapeButton");
  // The second choice of this table is the one that fills the shape.
  Pick("transparencyTableView", 1, L"transparencyButton");
  Drag({100, 100}, {300, 240});
  const auto& strokes = World::Get<Board>().strokes();
  // Stops the test if there is no stroke, since the next lines read the first one.
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].shape, demo::Shape::kRectangle);
  EXPECT_TRUE(strokes[0].filled);
  // Its edge is drawn, and its inside is filled, lighter.
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  // No colour was picked, so the shape has the one at index 5. The point is in the middle of the
  // top edge, which runs from 100 to 300.
  EXPECT_TRUE(HasColorNear(*shot, 200, 100, demo::kBrushColors[5]));
  // The middle of the rectangle, halfway from 100 to 240: no longer white, yet not the full colour
  // of the brush either.
  EXPECT_NE(shot->PixelAt(200, 170), 0xFFFFFFFF);
  EXPECT_FALSE(HasColorNear(*shot, 200, 170, demo::kBrushColors[5]));
}

// The dialog belongs to the board, and is centred on the board's window, wherever the meeting's
// window lies.
TEST_F(WhiteboardBrushJourney, TheSaveDialogIsCentredOnTheBoard) {
  ShareTheWhiteboard();
  const hv::Ref<IHVWin> meeting = user.Find<IHVWin>("InMeetingWnd");
  RECT aside = meeting->GetScreenRect();
  // Moves the meeting's window away, so that a dialog centred on that window would miss the
  // board's centre.
  OffsetRect(&aside, -300, -100);
  meeting->SetRect(aside);
  user.RunUntilIdle();
  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  const RECT dialog = user.Find<IHVWin>("WhiteboardSaveImageDialog")->GetScreenRect();
  const RECT board = user.Find<IHVFrame>("whiteboardFrame")->GetWindow()->GetScreenRect();
  const POINT centre = hv::CenterOf(dialog);
  // One pixel is allowed, because a difference in size that is odd cannot be split evenly between
  // the two sides.
  EXPECT_LE(std::abs(centre.x - hv::CenterOf(board).x), 1);
  EXPECT_LE(std::abs(centre.y - hv::CenterOf(board).y), 1);
  user.Click("NegativeButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
}

TEST_F(WhiteboardBrushJourney, SavingWritesThePictureIntoThePickedFolder) {
  ShareTheWhiteboard();
  Drag({100, 100}, {300, 100});
  shell_.picked_folder = folder_.wstring();

  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  EXPECT_EQ(user.TextOf("FileNameEdit"),
            util::Utf8ToUtf16(demo::Text("IDS_DEMO_WHITEBOARD_FILE_NAME")));
  // Only the start is compared, 8 characters, as the rest depends on the user and a long folder is
  // shown cut.
  EXPECT_EQ(user.TextOf("DirPathEdit").substr(0, 8), L"C:\\Users");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"Plan");
  user.Click("PositiveButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");

  const xvisor::TexturePtr saved = ReadPicture(folder_ / "Plan.png");
  ASSERT_TRUE(saved);
  const xvisor::TexturePtr board = user.Capture("whiteboardFrame");
  // The picture is as wide as the board's frame on the screen.
  EXPECT_EQ(saved->width(), board->width());
  // The first point lies on the line, and the second, 100 pixels below it, on bare board, so the
  // picture holds the drawing and not just one flat colour.
  EXPECT_NE(saved->PixelAt(200, 100), 0xFFFFFFFF);
  EXPECT_EQ(saved->PixelAt(200, 200), 0xFFFFFFFF);
}

// A folder that has gone since it was picked: the dialog stays and says so, and the save that
// follows says where the picture went.
TEST_F(WhiteboardBrushJourney, ASaveThatFailsSaysSoAndOneThatWorksSaysWhereItWent) {
  ShareTheWhiteboard();
  Drag({100, 100}, {300, 100});
  // This folder is not made anywhere in the test, so the write into it has to fail.
  shell_.picked_folder = (folder_ / "gone").wstring();
  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("DirPathArrowImg");
  user.Click("PositiveButton");
  user.WaitUntilShown("SaveErrorText");
  EXPECT_EQ(user.TextOf("SaveErrorText"), ZRLoadString(L"IDS_WHITEBOARD_SAVE_FAILED"));
  EXPECT_TRUE(user.IsShown("WhiteboardSaveImageDialog"));
  // Not even the missing folder was created by the try.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));

  shell_.picked_folder = folder_.wstring();
  user.Click("DirPathArrowImg");
  EXPECT_FALSE(user.IsShown("SaveErrorText"));
  user.Fill("FileNameEdit", L"Plan");
  user.Click("PositiveButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  const std::string path = util::Utf16ToUtf8((folder_ / "Plan.png").wstring());
  user.WaitUntilShown("ToastContent");
  EXPECT_EQ(user.TextOf("ToastContent/Content"),
            util::Utf8ToUtf16(demo::Text("IDS_DEMO_WHITEBOARD_SAVED", {path})));
  // Over the board, clear of the tools, which lie above everything.
  const RECT toast = user.Find("ToastContent")->GetScreenRect();
  const RECT tools = user.Find("whiteboardToolbarWnd")->GetScreenRect();
  RECT overlap{};
  EXPECT_FALSE(IntersectRect(&overlap, &toast, &tools));
  EXPECT_TRUE(ReadPicture(folder_ / "Plan.png"));
}

// A disk that fills part way through the picture, or has no room at all: the save says that it
// failed, and a picture saved there before stays whole, with no part of the new one beside it.
TEST_F(WhiteboardBrushJourney, ASaveOnAFullDiskLeavesTheOldPictureWhole) {
  // The raw bytes of a file, to compare it before and after without decoding it.
  const auto contents = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  ShareTheWhiteboard();
  Drag({100, 100}, {300, 100});
  shell_.picked_folder = folder_.wstring();
  // A picture saved there before, larger than what the disk has left.
  std::vector<xvisor::Pixel> noise(400 * 300);
  // Multiplying the index scatters the colours, and noise hardly compresses, so the PNG stays
  // large. The upper byte is kept at FF, which makes each pixel opaque.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | (i * 2654435761u >> 8);
  const std::vector<uint8_t> good = xvisor::EncodePng(xvisor::Texture(400, 300, std::move(noise)));
  // The old file must be larger than the free space of the first round.
  ASSERT_GT(good.size(), 4096u);
  ASSERT_TRUE(xvisor::SavePng(*xvisor::DecodeImage(good), folder_ / "Plan.png"));
  // Taken from the disk after the save, so the comparison below is between files.
  const std::string good_file = contents(folder_ / "Plan.png");
  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"Plan");
  // With 4096 bytes the write can begin and then runs out; with 0 there is no room from the start.
  for (const uint64_t free : {uint64_t{4096}, uint64_t{0}}) {
    SCOPED_TRACE(free);
    {
      // The disk is full only within this block, from the press until the message is shown, so the
      // checks below read an ordinary disk.
      const test::FullDisk disk(free);
      user.Click("PositiveButton");
      user.WaitUntilShown("SaveErrorText");
    }
    EXPECT_EQ(user.TextOf("SaveErrorText"), ZRLoadString(L"IDS_WHITEBOARD_SAVE_FAILED"));
    const std::string left = contents(folder_ / "Plan.png");
    // Compared inside a true or false check, so that a failure prints the size and not the bytes
    // of two pictures.
    EXPECT_TRUE(left == good_file)
        << "the old picture was not left whole: " << left.size() << " bytes";
    // The folder's one entry is the old picture itself, so no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1)
        << "a part of the new picture was left beside it";
  }
  // With room again, the same dialog saves under the same name and replaces the old picture.
  user.Click("PositiveButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_FALSE(contents(folder_ / "Plan.png") == good_file) << "the new picture was not saved";
  EXPECT_TRUE(ReadPicture(folder_ / "Plan.png"));
}

TEST_F(WhiteboardBrushJourney, CancelWritesNothingAndANameCannotLeaveTheFolder) {
  ShareTheWhiteboard();
  // The picked folder lies one level down, so a name that climbed out would land in a place that
  // the test can look at: one step up is folder_, two are its parent.
  shell_.picked_folder = (folder_ / "inner").wstring();
  std::filesystem::create_directories(folder_ / "inner");

  user.Click("saveButton");
  user.Click("DirPathArrowImg");
  user.Click("NegativeButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "inner"));

  user.Click("saveButton");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"..\\..\\escape");
  user.Click("PositiveButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  // The backslashes became underscores, and the whole name stayed one file in the picked folder.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "inner" / ".._.._escape.png"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.png"));
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape.png"));
}

// The whiteboard with the keyboard alone: shared from the share picker by Enter, its toolbar takes
// the keyboard on a tool, the arrows go tool by tool, Enter opens the pen's pop-up where the arrows
// choose a colour, Clear's menu takes Enter, Save's dialog saves by Enter and says where the
// picture went, and Close closes the board.
TEST_F(WhiteboardBrushJourney, TheKeyboardAloneDrawsClearsSavesAndCloses) {
  // Waits until the named element both has the keyboard and shows it. It is looked up at each try,
  // as it may not exist yet.
  const auto has_keyboard = [&](const char* name) {
    return user.WaitUntil([&] {
      const auto element = user.Find(name);
      return element && element->ShowsKeyboardFocus();
    });
  };
  // Presses the right arrow until the tool has the focus, at most 16 times, so a tool that cannot
  // be reached fails the test instead of hanging it.
  const auto step_to = [&](const char* name) {
    for (int step = 0; step < 16 && !user.Find(name)->HasFocus(); ++step) user.Press(VK_RIGHT);
    return has_keyboard(name);
  };
  user.Find("screenButton")->SetFocus();
  user.Press(VK_SPACE);
  user.WaitUntilShown("screenShareMenuWnd");
  user.Click(Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_SHARE_WHITEBOARD"))));
  // The click only chose the whiteboard in the picker; Enter is what shares it.
  user.Press(VK_RETURN);
  user.WaitUntilShown("whiteboardWnd");
  user.WaitUntilShown("whiteboardToolbarWnd");
  Drag({100, 100}, {300, 100});

  // The line was the pointer's; the keyboard takes it up again on a tool.
  user.Find("brushButton")->SetFocus();
  // Going on by Tab and back again makes the focus one that came from the keyboard, which is what
  // the check below asks for.
  user.Press(VK_TAB);
  user.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(has_keyboard("brushButton"));
  user.Press(VK_RETURN);
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  // One step to the right from where the keyboard enters the pop-up reaches the colour at index 1,
  // and Space picks it.
  user.Press(VK_RIGHT);
  user.Press(VK_SPACE);
  EXPECT_TRUE(user.WaitUntil(
      [&] { return World::Get<Board>().brush(PenTool::kPen).color == demo::kBrushColors[1]; }));
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("WhiteboardBrushStateWnd");
  // Closing the pop-up gives the keyboard back to the tool that opened it; the arrows below go on
  // from there.
  EXPECT_TRUE(has_keyboard("brushButton"));

  ASSERT_TRUE(step_to("clearButton"));
  user.Press(VK_RETURN);
  user.WaitUntilShown(Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_WHITEBOARD_CLEAR_ALL"))));
  // Home goes to the first entry, which clears every stroke, wherever the menu put the keyboard at
  // first.
  user.Press(VK_HOME);
  user.Press(VK_RETURN);
  EXPECT_TRUE(user.WaitUntil([] { return World::Get<Board>().strokes().empty(); }));
  EXPECT_TRUE(has_keyboard("clearButton"));

  shell_.picked_folder = folder_.wstring();
  ASSERT_TRUE(step_to("saveButton"));
  user.Press(VK_SPACE);
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"Keys");
  user.Press(VK_RETURN);
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  const std::string path = util::Utf16ToUtf8((folder_ / "Keys.png").wstring());
  // Waits for the text itself, with the path in it, and not only for a toast to appear.
  user.WaitForText("ToastContent/Content",
                   util::Utf8ToUtf16(demo::Text("IDS_DEMO_WHITEBOARD_SAVED", {path})));
  EXPECT_TRUE(ReadPicture(folder_ / "Keys.png"));

  EXPECT_TRUE(has_keyboard("saveButton"));
  ASSERT_TRUE(step_to("closeButton"));
  user.Press(VK_SPACE);
  user.WaitUntilGone("whiteboardWnd");
  // The board itself has ended, not just its window.
  EXPECT_FALSE(World::Get<Board>().open());
}

// Adds only a suite name, by which a test filter can run the picture-taking tests apart from the
// others.
class WhiteboardBrushGallery : public WhiteboardBrushJourney {};

// Saved from the keyboard: the toast says where the picture went, and Save has the keyboard again.
TEST_F(WhiteboardBrushGallery, SavedFromTheKeyboard) {
  ShareTheWhiteboard();
  Drag({100, 100}, {300, 100});
  shell_.picked_folder = folder_.wstring();
  user.Find("saveButton")->SetFocus();
  user.Press(VK_TAB);
  user.Press({VK_SHIFT, VK_TAB});
  user.Press(VK_SPACE);
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("DirPathArrowImg");
  user.Fill("FileNameEdit", L"Plan");
  user.Press(VK_RETURN);
  user.WaitUntilShown("ToastContent");
  // The picture has to show the toast and the focus together, so it waits for both.
  user.WaitUntil([&] { return user.Find("saveButton")->ShowsKeyboardFocus(); });
  user.Shoot("whiteboard_saved_by_keyboard");
}

TEST_F(WhiteboardBrushGallery, EachToolsBrushAndTheSaveDialog) {
  ShareTheWhiteboard();
  Drag({160, 300}, {520, 420});
  user.Click("clearButton");
  user.WaitUntilShown("boardItemMenu");
  user.Shoot("whiteboard_clear_menu");
  // The menu is closed before the next tool is pressed.
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("boardItemMenu");

  user.Click("brushButton");
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  user.Shoot("whiteboard_brush_pen");

  user.Click("graphicalButton");
  user.WaitUntilShown("shapeTableView");
  user.Shoot("whiteboard_brush_shape");

  user.Click("textButton");
  user.WaitUntilShown("fontSizeTableView");
  user.Shoot("whiteboard_brush_text");

  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Shoot("whiteboard_save");

  // A long folder, cut in its field.
  shell_.picked_folder = (folder_ / "weekly product sync" / "shared notes and boards").wstring();
  // These folders were not created, so one pick serves twice: it is too long for the field, and
  // the save into it fails for the next picture.
  user.Click("DirPathArrowImg");
  user.Click("PositiveButton");
  user.WaitUntilShown("SaveErrorText");
  user.Shoot("whiteboard_save_failed");

  // The dialog is still open after the failure, and a folder that exists lets it finish.
  shell_.picked_folder = folder_.wstring();
  user.Click("DirPathArrowImg");
  user.Click("PositiveButton");
  user.WaitUntilShown("ToastContent");
  user.Shoot("whiteboard_saved");
}

}  // namespace
