// The virtual-background tab of the settings window and its tiles, on recording models and a
// recording shell.

#include "contract/setting_virtual_background.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basalt/i18n.h"
#include "basalt/timer.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/image.h"
#include "hv/images.h"
#include "hv/scroll.h"
#include "setting_tab_fixture.h"
#include "support/held_worker.h"
#include "support/shell/recording_shell.h"
#include "ui/setting/virtual_background/background_tiles.h"
#include "uikit/control/table_metrics.h"
#include "util/text.h"
#include "xvisor/texture.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_virtual_background;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// A picture file of the test's own.
class PictureFile {
 public:
  // Writes 1234 bytes that are no real picture. The tests using it need a readable file of a known
  // size, which comes back as kFileSize. The stream is a temporary and closes at the end of the
  // statement, so the file is complete before it is used.
  explicit PictureFile(const wchar_t* name) : path_(std::filesystem::temp_directory_path() / name) {
    std::ofstream(path_, std::ios::binary) << std::string(1234, 'x');
  }
  ~PictureFile() { std::filesystem::remove(path_); }
  // The form in which models carry paths; the wide form below is what the file dialog returns.
  std::string utf8() const { return util::Utf16ToUtf8(path_.wstring()); }
  std::wstring wide() const { return path_.wstring(); }

 private:
  std::filesystem::path path_;
};

// Builds an item as the model lists it. An empty path is left out altogether, because the tests
// compare whole objects with what the tab sends. There is no kIndex either: the tab adds it when
// it sends an item back.
Variant Tile(TileType type, std::string_view path = {}, bool selected = false) {
  auto tile = Variant::Object({{kType, type}, {kIsSelected, selected}});
  if (!path.empty()) tile.Set(kPath, path);
  return tile;
}

// Makes a list of items whose numbered paths tell them apart.
Variant Tiles(int count, TileType type = TileType::kBundled) {
  auto list = Variant::Array();
  for (int index = 0; index < count; ++index) {
    list.Append(Tile(type, "C:\\backgrounds\\" + std::to_string(index) + ".png"));
  }
  return list;
}

// Opens the virtual-background tab with a camera stream and the green-screen controls in place.
// The tests reach the tiles through the grid's children, because the parts of a tile bear the same
// names in every tile.
class VirtualBackgroundTab : public test::SettingTabTest {
 protected:
  // The stream has a name by default, since an empty one replaces the preview with the note about
  // a missing device.
  void Open(Variant backgrounds, std::string stream = "Front camera") {
    OpenTab(window::Tab::kVirtualBackground, kModelId, "TabVirtualBkg",
            [backgrounds, stream](test::RecordingViewModel& model) {
              model.Publish(Property::kStreamId, stream);
              model.Publish(Property::kChromaKeyShown, true);
              model.Publish(Property::kChromaKeyTexts,
                            Variant::Object({{kChromaKeyTitle, "I have a green screen"},
                                             {kChooseColorTip, "Screen color"}}));
              model.Publish(Property::kBackgrounds, backgrounds);
            });
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
  // The tiles in the grid's order, shown or not.
  std::vector<ATL::CComPtr<IHVFrame>> TileFrames() {
    // Flattens the rows into one list, so that a tile's place here is its item's index. The size
    // is that of the grid and not of the model's list: five items give eight frames.
    std::vector<ATL::CComPtr<IHVFrame>> tiles;
    for (const auto& row : Rows()) {
      for (const auto& tile : row->GetChildren()) tiles.push_back(tile);
    }
    return tiles;
  }
  std::vector<ATL::CComPtr<IHVFrame>> Rows() {
    return user_.Find<IHVFrame>("ItemsPanel")->GetChildren();
  }
  // Searches inside one tile, where a search through the whole window could find another tile's
  // part. The smart pointer holds a reference of its own.
  static ATL::CComPtr<IHVFrame> Child(IHVFrame* tile, const wchar_t* name) {
    return ATL::CComPtr<IHVFrame>(tile->FindChild(name));
  }

  basalt::ManualClock clock_;
  test::RecordingShell shell_;
};

TEST_F(VirtualBackgroundTab, RowsAreMadeOnDemandAndHiddenWhenTheListShrinks) {
  Open(Tiles(5));
  auto tiles = TileFrames();
  // Five items need two rows of four, so three of the tiles have no item.
  ASSERT_EQ(tiles.size(), 8u);
  EXPECT_EQ(Rows()[0]->GetMargin(), (hv::Insets{0, 4, 0, 0}));
  // The last row has an extra 6 beneath it, which the row above does not get.
  EXPECT_EQ(Rows()[1]->GetMargin(), (hv::Insets{0, 4, 0, 6}));
  for (size_t index = 0; index < tiles.size(); ++index) {
    // A tile that never had an item keeps the skin's look, which shows it empty.
    if (index < 5) EXPECT_FALSE(tiles[index]->IsHidden()) << index;
  }

  // Ten items add a third row, and dropping to three must not remove it: rows are kept for reuse,
  // so 12 tiles remain while rows 1 and 2 are hidden.
  Tab()->Publish(Property::kBackgrounds, Tiles(10));
  Tab()->Publish(Property::kBackgrounds, Tiles(3));
  tiles = TileFrames();
  ASSERT_EQ(tiles.size(), 12u);
  EXPECT_FALSE(Rows()[0]->IsHidden());
  EXPECT_TRUE(Rows()[1]->IsHidden());
  EXPECT_TRUE(Rows()[2]->IsHidden());
  // Stops at 10, because tiles 10 and 11 never held an item and were never told to hide.
  for (size_t index = 3; index < 10; ++index) EXPECT_TRUE(tiles[index]->IsHidden()) << index;
}

TEST_F(VirtualBackgroundTab, AppliesAClickedTileWithItsSizeAndNumbersTheItems) {
  const PictureFile picture(L"orvane_background.png");
  auto list = Variant::Array(
      {Tile(TileType::kText, {}, /*selected=*/true), Tile(TileType::kBundled, picture.utf8()),
       Tile(TileType::kBundled, "C:\\missing\\gone.png"), Tile(TileType::kAdd)});
  // The text is set on the list's own item, through its mutable array, before the list is
  // published.
  list.MutableArray()[0].Set(kText, "None");
  Open(list);
  auto tiles = TileFrames();
  user_.Click(tiles[1]);
  user_.Click(tiles[2]);  // A file that cannot be read sends nothing.
  user_.Click(tiles[0]);
  // The tile for adding is clicked on a frame of its own, which the other kinds of tile do not
  // use.
  user_.Click(Child(tiles[3], L"addNewImgFrame"));
  // An applied picture goes back as the item the model gave, with its index and file size added.
  // The text tile has no file and gets just the index.
  auto applied = Tile(TileType::kBundled, picture.utf8());
  applied.Set(kIndex, 1);
  applied.Set(kFileSize, uint64_t{1234});
  auto none = Tile(TileType::kText, {}, true);
  none.Set(kText, "None");
  none.Set(kIndex, 0);
  auto add = Tile(TileType::kAdd);
  // The index is the item's place in the list, so it is 3 even though the unreadable tile before
  // it sent nothing.
  add.Set(kIndex, 3);
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kApply, applied), Sent(Action::kApply, none),
                          Sent(Action::kAddClicked, add)));
}

TEST_F(VirtualBackgroundTab, AddsTheFileChosenInTheOpenDialog) {
  // The name mixes scripts, so a lossy conversion between the dialog's UTF-16 and the model's
  // UTF-8 would break the comparison at the end.
  const PictureFile picture(L"orvane_own_背景.png");
  Open(Tiles(5));
  Tab()->actions.Take();
  struct Case {
    bool video;
    bool picture;
    std::wstring pattern;  // Empty: every file.
  };
  // When both kinds are allowed, the picture patterns come before the video ones in a single
  // filter. With neither there is no filter at all, which the check below reads as an empty
  // pattern.
  const Case cases[] = {{true, true, L"*.jpg;*.png;*.bmp;*.jpeg;*.mp4;*.mov"},
                        {true, false, L"*.mp4;*.mov"},
                        {false, true, L"*.jpg;*.png;*.bmp;*.jpeg"},
                        {false, false, L""}};
  for (const Case& item : cases) {
    Tab()->Publish(Property::kOpenFile, Variant::Object({{kTitleText, "Add a picture"},
                                                         {kLastDir, "C:\\Pictures"},
                                                         {kEnableVideo, item.video},
                                                         {kEnablePic, item.picture}}));
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(shell_.file_dialogs.empty());
    const util::FileRequest& dialog = shell_.file_dialogs.back();
    EXPECT_EQ(dialog.title, L"Add a picture");
    EXPECT_EQ(dialog.initial_directory, L"C:\\Pictures");
    EXPECT_EQ(dialog.filters.empty() ? L"" : dialog.filters[0].pattern, item.pattern);
  }
  // Each was cancelled.
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());

  // The shell answers each dialog with the entry at its place in the list, and an empty name means
  // cancelled. Four dialogs have been shown, so four blanks come first and the picture answers the
  // fifth.
  shell_.chosen_files.assign(shell_.file_dialogs.size(), L"");
  shell_.chosen_files.push_back(picture.wide());
  Tab()->Publish(Property::kOpenFile, Variant::Object({{kEnablePic, true}}));
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(
          Action::kAddFile,
          Variant::Object({{kPath, picture.utf8()}, {kFileSize, uint64_t{1234}}, {kIndex, 7}}))));
}

// A picture of another host is refused with a word, before anything opens it even for its size.
TEST_F(VirtualBackgroundTab, APictureOnAnotherComputerIsRefusedWithAToast) {
  Open(Tiles(5));
  Tab()->actions.Take();
  // This is the test's first dialog, so the first entry answers it. The two leading backslashes
  // make it a network path.
  shell_.chosen_files = {L"\\\\host\\share\\x.png"};
  Tab()->Publish(Property::kOpenFile, Variant::Object({{kEnablePic, true}}));
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return user_.IsShown(test::Text(ZRLoadString(L"IDS_SETTING_VBG_NOT_LOCAL"))); }));
}

// A tile that showed a new, themed background shows neither mark nor theme for the next one.
TEST_F(VirtualBackgroundTab, AReusedTileForgetsTheMarksOfItsLastItem) {
  auto marked = Tile(TileType::kBundled, "C:\\a.png");
  marked.Set(kIsNew, true);
  marked.Set(kTheme, "Spring");
  Open(Variant::Array({marked}));
  // The frame is kept over the next publish, so the checks at the end look at the very tile that
  // showed the marked item.
  const auto tile = TileFrames()[0];
  EXPECT_TRUE(user_.IsShown(Child(tile, L"newImg")));
  user_.Hover(Child(tile, L"contentFrame"));
  EXPECT_TRUE(user_.IsShown(Child(tile, L"themeFrame")));
  // Moves the pointer away, so that the later hover enters the tile anew, which is when a leftover
  // theme would appear.
  user_.Hover("MirrorButton");

  // One item again, so the first tile is reused and not hidden.
  Tab()->Publish(Property::kBackgrounds, Variant::Array({Tile(TileType::kBundled, "C:\\b.png")}));
  EXPECT_FALSE(user_.IsShown(Child(tile, L"newImg")));
  user_.Hover(Child(tile, L"contentFrame"));
  EXPECT_FALSE(user_.IsShown(Child(tile, L"themeFrame")));
}

// A large picture holds no window while it is decoded: the worker does it, and the tile shows it
// once it has.
TEST_F(VirtualBackgroundTab, ALargePictureIsDecodedOnAWorkerAndThenShown) {
  // Opaque, in the order alpha, red, green, blue.
  constexpr xvisor::Pixel kBlue = 0xFF2878DC;
  const std::filesystem::path large =
      std::filesystem::temp_directory_path() / L"orvane_large_tile.png";
  // Four and a half million pixels of one colour: large enough to go to the worker, and
  // recognisable by a single pixel once drawn.
  ASSERT_TRUE(xvisor::SavePng(
      xvisor::Texture(3000, 1500, std::vector<xvisor::Pixel>(3000 * 1500, kBlue)), large));
  // Has to hold the worker before the tab opens; otherwise the decoding could finish before the
  // first check.
  test::HeldWorker worker(Util::HV::kPictureWorker);
  Open(Variant::Array(
      {Tile(TileType::kText), Tile(TileType::kOwn, util::Utf16ToUtf8(large.wstring()))}));
  const auto picture = Child(TileFrames()[1], L"contentImg");
  // Captures the picture as drawn and looks at its middle, away from edges and corners.
  const auto middle = [&] {
    const xvisor::TexturePtr shown = user_.Capture(picture.Get());
    return shown->PixelAt(shown->width() / 2, shown->height() / 2);
  };
  // While the worker is held, a blue pixel could only have come from decoding on the window's own
  // thread.
  EXPECT_NE(middle(), kBlue) << "decoded on the window's thread";
  worker.Release();
  // Waits, because the decoded picture comes back from another thread and is drawn afterwards.
  EXPECT_TRUE(user_.WaitUntil([&] { return middle() == kBlue; }));
  std::filesystem::remove(large);
}

// A tile is drawn again only for another kind, file or selection; a video's first picture comes
// later, for its file.
TEST_F(VirtualBackgroundTab, ATileIsRedrawnForWhatShowsAndTakesAVideosPictureLater) {
  auto text = Tile(TileType::kText);
  text.Set(kText, "None");
  auto video = Tile(TileType::kOwnVideo, "C:\\clip.mp4");
  video.Set(kIsVideo, true);
  video.Set(kLogo, "C:\\clip_logo.png");
  Open(Variant::Array({text, video}));
  const auto tiles = TileFrames();
  EXPECT_EQ(user_.TextOf(Child(tiles[0], L"contentLabel")), L"None");
  const auto picture = ATL::QueryAs<IHVImage>(Child(tiles[1], L"contentImg"));
  // Until the video's own picture arrives, the tile shows the logo file. The prefix marks a path
  // on the disk.
  EXPECT_EQ(picture->GetImagePath(), L"OSRoot:C:\\clip_logo.png");
  EXPECT_TRUE(user_.IsShown(Child(tiles[1], L"videoLogo")));

  // Only the text changes here, while kind, file and selection stay the same, so the label still
  // reads None below. A model that wants a new text shown must change one of the other three.
  text.Set(kText, "Nothing");
  Tab()->Publish(Property::kBackgrounds, Variant::Array({text, video}));
  EXPECT_EQ(user_.TextOf(Child(tiles[0], L"contentLabel")), L"None");

  // Two by two pixels at three bytes each, 12 in all. The message carries just a pointer to them,
  // so the array has to outlive the publish.
  const uint8_t rgb[2 * 2 * 3] = {};
  Tab()->Publish(
      Property::kThumbnail,
      Variant::Object(
          {{kPath, "C:\\clip.mp4"},
           {kThumb,
            Variant::Object({{kBmp, static_cast<const void*>(rgb)}, {kWidth, 2}, {kHeight, 2}})}}));
  // The picture is now set from memory, so the logo's path is gone. The thumbnail found its tile
  // by the file's path, not by an index.
  EXPECT_EQ(picture->GetImagePath(), L"");
}

TEST_F(VirtualBackgroundTab, HoverShowsTheSelectionAndTheDeleteButtonOfOwnPictures) {
  Open(Variant::Array({Tile(TileType::kOwn, "C:\\own.png"),
                       Tile(TileType::kBundled, "C:\\bundled.png", /*selected=*/true),
                       Tile(TileType::kAdd)}));
  const auto tiles = TileFrames();
  // A plain pointer is enough, because the tiles vector holds the reference for the whole test.
  IHVFrame* const own = tiles[0];
  EXPECT_FALSE(user_.IsShown(Child(own, L"selectedFrame")));
  user_.Hover(Child(own, L"contentFrame"));
  EXPECT_TRUE(user_.IsShown(Child(own, L"selectedFrame")));
  // The button appears while the pointer is over the tile, so the hover above has to come first.
  // The press sends the deletion alone and does not apply the tile as well.
  user_.Click(Child(own, L"delBtn"));
  auto deleted = Tile(TileType::kOwn, "C:\\own.png");
  deleted.Set(kIndex, 0);
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kDelete, deleted)));
  // Moving to a control outside the grid ends the hover, and both the frame and the button go.
  user_.Hover("MirrorButton");
  EXPECT_FALSE(user_.IsShown(Child(own, L"selectedFrame")));
  EXPECT_FALSE(user_.IsShown(Child(own, L"delBtn")));

  // A bundled one has no delete button; a selected one keeps its frame.
  user_.Hover(Child(tiles[1], L"contentFrame"));
  EXPECT_FALSE(user_.IsShown(Child(tiles[1], L"delBtn")));
  user_.Hover("MirrorButton");
  EXPECT_TRUE(user_.IsShown(Child(tiles[1], L"selectedFrame")));
}

TEST_F(VirtualBackgroundTab, PicksAColourInThePreviewOrCancels) {
  Open(Tiles(2));
  // The picker belongs to the panel, so the green screen is switched on and the panel shown before
  // it can be clicked.
  Tab()->Publish(Property::kChromaKeyOn, true);
  Tab()->Publish(Property::kColorPanelShown, true);
  Tab()->actions.Take();

  user_.Click("ColorPicker");
  EXPECT_FALSE(user_.IsShown("ChromaKeyOperateFrame"));
  // Escape ends the pick: the controls return, and the model is told with false that the picking
  // is over.
  user_.Press(VK_ESCAPE);
  EXPECT_TRUE(user_.IsShown("ChromaKeyOperateFrame"));
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kPickColor, Variant::Object({{kSelectColorStart, true}})),
                          Sent(Action::kPickColor, Variant::Object({{kSelectColorStart, false}}))));

  user_.Click("ColorPicker");
  user_.Click("VideoFrame");
  // A successful pick sends no closing false. The colour's place goes through do_actions, a
  // separate log, and that is where it must be looked for.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kPickColor, Variant::Object({{kSelectColorStart, true}}))));
  ASSERT_EQ(Tab()->do_actions.Count(Action::kColorPicked), 1);
  const Variant pick = Tab()->do_actions.Last(Action::kColorPicked);
  EXPECT_GT(pick.GetInt32(kFrameWidth), 0);
  // The driver clicks the middle of the frame, so the point lies at half its width, give or take
  // two pixels for rounding. The width goes along because the point means nothing without it.
  EXPECT_NEAR(pick.GetInt32(kPointX), pick.GetInt32(kFrameWidth) / 2, 2);
  EXPECT_EQ(pick.GetInt32(kRenderMode), 2);

  // A press outside the preview ends a pick; reset is its own.
  user_.Click("ColorPicker");
  // This one click does two things: it ends the pick and still switches the mirror, so both
  // actions are expected, in that order.
  user_.Click("MirrorButton");
  user_.Click("ColorReset");
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kPickColor, Variant::Object({{kSelectColorStart, true}})),
                          Sent(Action::kPickColor, Variant::Object({{kSelectColorStart, false}})),
                          Sent(Action::kMirror, Variant::Object({{kSwitchEnable, true}})),
                          Sent(Action::kResetColor)));
}

TEST_F(VirtualBackgroundTab, SwitchesTellTheModelOnlyWhatTheUserDid) {
  Open(Tiles(1));
  // Both values are published so that the switch really changes at least once, which must not be
  // reported as the user's doing.
  Tab()->Publish(Property::kMirror, false);
  Tab()->Publish(Property::kMirror, true);
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
  // The model left the mirror on, so the click asks for false. The green screen was never switched
  // on, so its click asks for true.
  user_.Click("MirrorButton");
  user_.Click("ChromaKeyButton");
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kMirror, Variant::Object({{kSwitchEnable, false}})),
                          Sent(Action::kChromaKey, Variant::Object({{kSwitchEnable, true}}))));

  // Without a camera, the preview gives way to its note.
  Tab()->Publish(Property::kStreamId, "");
  EXPECT_TRUE(user_.IsShown("VideoNoDeviceFrame"));
  EXPECT_FALSE(user_.IsShown("VideoFrame"));
}

// Rows are reported once seen for a second, in batches of five or more, and the rest when the
// tab goes.
TEST_F(VirtualBackgroundTab, ReportsTheRowsThatTheUserHasSeen) {
  // Twelve items fill three rows of four.
  Open(Tiles(12));
  user_.Advance(1000);
  // Row 0 leaves after a second; rows 1 and 2 are in view.
  user_.Find<IHVScrollView>("VBGScrollView")->SetScrollPos({0, 1000});
  user_.RunUntilIdle();
  // Row 0 has had its second, but its four tiles are fewer than the five that a batch needs, so
  // nothing is sent yet.
  EXPECT_EQ(Tab()->actions.Count(Action::kExposure), 0);
  // Brings row 1, in view since the opening, past its second, while row 2 has been seen for 300
  // milliseconds and must stay out of the report.
  user_.Advance(300);
  // Closing sends what was still waiting: tiles 0 to 7, the first two rows, in one message.
  CallPage(contract::page::kSetting, contract::command::kClose);
  auto seen = Variant::Array();
  for (int index = 0; index < 8; ++index) seen.Append(index);
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kExposure, seen)));
}

// Four to a row, as the tab shows them.
TEST(BackgroundTile, ArrowsMoveThroughTheGridAsInAList) {
  // Here count is the number of items and -1 means that the key moves nothing. From 3, Down in a
  // list of 6 would reach 7, which does not exist, so it goes to the last item, 5. From 5 there is
  // no row beneath, and the answer is -1. A start at or past the count gives -1 as well.
  const struct {
    int from;
    UINT key;
    int count;
    int to;
  } kCases[] = {
      {0, VK_RIGHT, 6, 1},  {3, VK_RIGHT, 6, 4},  // On from a row's end to the next row.
      {5, VK_RIGHT, 6, -1}, {4, VK_LEFT, 6, 3},  {0, VK_LEFT, 6, -1},
      {1, VK_DOWN, 9, 5},   {3, VK_DOWN, 6, 5},  // The row beneath is shorter.
      {5, VK_DOWN, 6, -1},  {4, VK_DOWN, 9, 8},  {8, VK_DOWN, 9, -1},
      {5, VK_UP, 6, 1},     {2, VK_UP, 6, -1},   {1, VK_HOME, 6, -1},
      {0, VK_RIGHT, 1, -1}, {7, VK_LEFT, 6, -1},  // A tile that is not shown.
  };
  for (const auto& [from, key, count, to] : kCases) {
    EXPECT_EQ(uikit::GridIndexAfterKey(from, key, /*columns=*/4, count), to)
        << from << " key " << key << " of " << count;
  }
}

TEST_F(VirtualBackgroundTab, ArrowsMoveTheKeyboardBetweenTilesAndSpaceChoosesOne) {
  auto list = Tiles(5);
  // Five pictures and the tile for adding make six, so the last tile is number 5, second in the
  // second row.
  list.Append(Tile(TileType::kAdd));
  Open(list);
  auto tiles = TileFrames();
  // The keyboard rests on the frame inside the tile, not on the tile itself.
  Child(tiles[0], L"contentFrame")->SetFocus();
  user_.Press(VK_RIGHT);
  EXPECT_TRUE(Child(tiles[1], L"contentFrame")->HasFocus());
  // From 1, one row of four down is 5, the tile for adding, which takes the focus on its own
  // frame.
  user_.Press(VK_DOWN);
  EXPECT_TRUE(Child(tiles[5], L"addNewImgFrame")->HasFocus());
  user_.Press(VK_RIGHT);  // The last tile keeps it.
  EXPECT_TRUE(Child(tiles[5], L"addNewImgFrame")->HasFocus());
  user_.Press(VK_LEFT);
  EXPECT_TRUE(Child(tiles[4], L"contentFrame")->HasFocus());
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());  // Moving chooses nothing.
  user_.Press(VK_RIGHT);
  // Space on the focused tile does what a click does, here asking the model to add a file.
  user_.Press(VK_SPACE);
  auto add = Tile(TileType::kAdd);
  add.Set(kIndex, 5);
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kAddClicked, add)));
}

// The grid is one stop of Tab, entered at the chosen tile.
TEST_F(VirtualBackgroundTab, TabEntersTheGridAtTheChosenTileAndLeavesItFromAnyOther) {
  auto list = Tiles(5);
  // Chooses a tile in the middle, so that entering at the first or the last one would be noticed.
  list.MutableArray()[2].Set(kIsSelected, true);
  list.Append(Tile(TileType::kAdd));
  Open(list);
  const auto tiles = TileFrames();
  // Looks at both kinds of frame in every tile, since the one for adding takes the focus on its
  // own. The answer is -1 when the keyboard is outside the grid.
  const auto focused_tile = [&tiles] {
    for (size_t index = 0; index < tiles.size(); ++index) {
      for (const wchar_t* button : {L"contentFrame", L"addNewImgFrame"}) {
        if (Child(tiles[index], button)->HasFocus()) return static_cast<int>(index);
      }
    }
    return -1;
  };
  user_.Find("MirrorButton")->SetFocus();
  // Tabs forward until the grid is reached, but eight times at most, so that a grid which cannot
  // be reached fails the test and does not hang it.
  for (int stop = 0; stop < 8 && focused_tile() < 0; ++stop) user_.Press(VK_TAB);
  EXPECT_EQ(focused_tile(), 2);
  user_.Press(VK_TAB);
  EXPECT_EQ(focused_tile(), -1);
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(focused_tile(), 2);
  // Moves the keyboard without changing the choice, so tile 2 is still the one selected.
  user_.Press(VK_RIGHT);
  EXPECT_EQ(focused_tile(), 3);
  // From tile 3, one step back leaves the grid altogether and does not stop at tile 2.
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(focused_tile(), -1);
  user_.Press(VK_TAB);
  // Coming back enters at the chosen tile again, not at the one the keyboard was on last.
  EXPECT_EQ(focused_tile(), 2);
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
}

// The model asks for the green screen's tips as the pointer rests on its icon; by then the window
// may have been minimised from the task bar, and a bubble would stand alone where it was parked.
TEST_F(VirtualBackgroundTab, TheGreenScreensTipsAreNotShownWhileTheWindowIsMinimised) {
  Open(Tiles(2));
  const hv::Ref<IHVFrame> window = user_.Find("SettingMainWnd");
  // Shows first that the bubble does appear in an open window; otherwise its absence below would
  // prove nothing.
  Tab()->Publish(Property::kChromaKeyTips, true);
  user_.WaitUntilShown("TipsBubble");
  Tab()->Publish(Property::kChromaKeyTips, false);
  user_.Advance(1000);  // It fades out.
  user_.WaitUntilGone("TipsBubble");

  // Posted, so it is handled later by the message loop, and the wait below has to see the window
  // minimised before the tips are asked for.
  PostMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  user_.WaitUntil([&] { return IsIconic(window->GetHwnd()) != 0; });
  Tab()->Publish(Property::kChromaKeyTips, true);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("TipsBubble"));
  Tab()->Publish(Property::kChromaKeyTips, false);
}

TEST(BackgroundTile, TurnsRgbBytesIntoPixels) {
  // Three bytes a pixel in the order red, green, blue. 10, 20, 30 is 0A, 14, 1E in hex, and with
  // full opacity in front the pixel reads FF0A141E.
  const uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
  const xvisor::TexturePtr texture =
      VirtualBkgSettingListItm::CreateTextureWithRGBBuff(rgb, /*width=*/2, /*height=*/1);
  ASSERT_TRUE(texture);
  const xvisor::ConstPixels pixels = texture->pixels();
  EXPECT_EQ(pixels.Row(0)[0], 0xFF0A141Eu);
  EXPECT_EQ(pixels.Row(0)[1], 0xFF28323Cu);
  // Without a buffer there is no texture, and the answer is null.
  EXPECT_FALSE(VirtualBkgSettingListItm::CreateTextureWithRGBBuff(nullptr, 2, 1));
}

}  // namespace
