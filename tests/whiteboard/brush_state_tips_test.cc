/*
 * Checks the pop-up that offers a drawing tool's colours, sizes, shapes and styles: first the two
 * plain functions that pick a cell's pictures and work out the window's place, then the real
 * window. The window tests play the model's part. They send a brush state through the toolbar's
 * recording model, wait for the pop-up, click cells in its grids and read back the actions that
 * the model recorded. Neither a pick nor a click elsewhere puts the pop-up away; that takes a new
 * state from the model, so one opening can serve several picks.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/whiteboard.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/view/whiteboard/brush_icon_items.h"
#include "ui/whiteboard/whiteboard_brush_state_tips.h"
#include "uikit/control/ov_table_view.h"
#include "whiteboard_steps.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;
using tb::Item;

// The kinds mark themselves differently. A font size keeps its plain picture under the pointer, a
// shape already takes the selected one there, and a chosen thickness uses its hover picture for
// all three states.
TEST(BrushIconLook, PicksEachStatesPictureAsItsKindHasIt) {
  // Joins the three bare file names, so that one string tells a row's whole look. A path without a
  // backslash would pass uncut, since npos + 1 wraps round to 0.
  const auto file = [](const BrushIconLook& look) {
    const auto name = [](const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); };
    return name(look.normal) + L" " + name(look.hover) + L" " + name(look.pressed);
  };
  struct Case {
    BrushIconLook look;
    std::wstring files;
    // Empty where the look says nothing about enabling, as for font sizes and shapes. An empty
    // optional equals neither true nor false, so the comparison below tells that case from a
    // button that is to be disabled.
    std::optional<bool> enabled;
  };
  const Case cases[] = {
      // The first entry is picture 1, the tenth picture 10.
      {LookOfBrushIcon(BrushIconKind::kFontSize, 9, false),
       L"icon_whiteboard_fontsize10_normal.png icon_whiteboard_fontsize10_normal.png "
       L"icon_whiteboard_fontsize10_selected.png",
       std::nullopt},
      {LookOfBrushIcon(BrushIconKind::kShape, 0, false),
       L"icon_whiteboard_shape1_normal.png icon_whiteboard_shape1_selected.png "
       L"icon_whiteboard_shape1_selected.png",
       std::nullopt},
      {LookOfBrushIcon(BrushIconKind::kShape, 2, true),
       L"icon_whiteboard_shape3_selected.png icon_whiteboard_shape3_selected.png "
       L"icon_whiteboard_shape3_selected.png",
       std::nullopt},
      // A draw style greys out whatever its selection.
      {LookOfBrushIcon(BrushIconKind::kDrawStyle, 1, true, /*enabled=*/false),
       L"icon_whiteboard_transparency2_disable.png icon_whiteboard_transparency2_disable.png "
       L"icon_whiteboard_transparency2_disable.png",
       false},
      {LookOfBrushIcon(BrushIconKind::kDrawStyle, 0, false),
       L"icon_whiteboard_transparency1_normal.png icon_whiteboard_transparency1_selected.png "
       L"icon_whiteboard_transparency1_selected.png",
       true},
      // A thickness greys out under the shape tool only.
      {LookOfBrushIcon(BrushIconKind::kThickness, 1, false, /*enabled=*/false, 8),
       L"icon_whiteboard_thickness2_disable.png icon_whiteboard_thickness2_disable.png "
       L"icon_whiteboard_thickness2_disable.png",
       false},
      {LookOfBrushIcon(BrushIconKind::kThickness, 1, false, /*enabled=*/false, 5),
       L"icon_whiteboard_thickness2_normal.png icon_whiteboard_thickness2_hover.png "
       L"icon_whiteboard_thickness2_hover.png",
       std::nullopt},
      {LookOfBrushIcon(BrushIconKind::kThickness, 0, true, true, 8),
       L"icon_whiteboard_thickness1_hover.png icon_whiteboard_thickness1_hover.png "
       L"icon_whiteboard_thickness1_hover.png",
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file(c.look), c.files);
    EXPECT_EQ(c.look.enabled, c.enabled) << testing::PrintToString(c.files);
    // The names above were compared without their folder, so the folder is checked here, on the
    // normal picture.
    EXPECT_TRUE(c.look.normal.starts_with(L"platformres:app\\WhiteboardWnd\\"));
  }
}

// The button's corner (400, 600) and its width of 40 are pixels, while the content height is in
// units that the scale still multiplies. The window is 280 units wide, which makes 420 pixels at
// 1.5.
TEST(PlaceBrushStateTips, EndsAboveTheButtonWithItsArrowOverIt) {
  struct Case {
    float scale;
    bool highlighter;
    int content_height;
    RECT window;
    // In pixels from the window's left edge: 385 + 20 and 314 + 91 both point at 405.
    int arrow;
  };
  // At scale 1.5 the left edge is 400 - 10 * 1.5 = 385. The gap of 6 units and the 105 of content
  // take 166.5 pixels, which puts the top at 433, and the height of 157.5 is cut to 157. For the
  // highlighter the shift is the button's 40 plus 21 * 1.5, cut to 31: the window goes 71 to the
  // left and the arrow 71 to the right.
  const Case cases[] = {
      {1.5F, false, 105, {385, 433, 385 + 420, 433 + 157}, 20},
      // One button and 21 units further left, the arrow over the same point.
      {1.5F, true, 105, {314, 433, 314 + 420, 433 + 157}, 91},
      {1.0F, false, 205, {390, 389, 390 + 280, 389 + 205}, 20},
  };
  for (const Case& c : cases) {
    const BrushStateTipsPlacement place =
        PlaceBrushStateTips({400, 600}, 40, c.content_height, c.scale, c.highlighter);
    EXPECT_EQ(place.window.left, c.window.left);
    EXPECT_EQ(place.window.top, c.window.top);
    EXPECT_EQ(place.window.right, c.window.right);
    EXPECT_EQ(place.window.bottom, c.window.bottom);
    EXPECT_EQ(place.arrow_offset, c.arrow);
  }
}

// Builds one object for each value, in the given order. `selected` is a position, not a value:
// with {2, 4, 8, 16} and 1 the entry 4 is marked, and a position outside the list marks nothing.
Variant Entries(const char* key, std::initializer_list<int> values, int selected) {
  auto list = Variant::Array();
  int index = 0;
  for (const int value : values) {
    list.Append(Variant::Object({{key, value}, {tb::kSelected, index++ == selected}}));
  }
  return list;
}

// Every list is filled whichever the tool is, so a grid that stays hidden is the pop-up's choice
// and not a lack of data. No colour starts out selected; thickness 4, font size 24 and the first
// shape and style do.
Variant BrushState(int tool) {
  auto colors = Variant::Array();
  // The last one has no leading #, so both spellings reach the grid.
  for (const char* hex : {"#1F2A44", "#FF3C33", "006FFF"}) {
    // The comparison with '#' counts as 1 or 0 and so skips the sign only where there is one. Base
    // 16 then turns 006FFF into 28671.
    colors.Append(Variant::Object(
        {{tb::kColorHex, hex},
         {wb::kColorInt,
          static_cast<int>(std::stoul(std::string(hex).substr(hex[0] == '#'), nullptr, 16))},
         {tb::kSelected, false}}));
  }
  return Variant::Object({{tb::kShow, true},
                          {tb::kCurrentItemId, tool},
                          {tb::kColorList, colors},
                          {tb::kThicknessList, Entries(tb::kThickness, {2, 4, 8, 16}, 1)},
                          {tb::kShapeList, Entries(tb::kShapeType, {1, 2, 3}, 0)},
                          {tb::kDrawStyleList, Entries(tb::kDrawStyle, {1, 2}, 0)},
                          {tb::kFontSizeList, Entries(wb::kFontSize, {16, 24, 36}, 1)}});
}

// Gives an empty string for a missing button or an icon that is no image, so that a comparison
// with a real path fails instead of crashing.
std::wstring IconOf(const hv::Ref<IHVButton>& button) {
  const auto icon = button ? ATL::QueryAs<IHVImageDrawing>(button->GetIcon()) : nullptr;
  return icon ? icon->GetSource() : std::wstring();
}

// The members are built in the order of their declaration, before the constructor's body. The
// runtime must exist before it can hand out the toolbar's model, and the body needs both that
// model and the driver.
class BrushStateTipsTest : public testing::Test {
 protected:
  BrushStateTipsTest() {
    test::ShowWhiteboardWithTools(
        *toolbar_, {Item::kBrush, Item::kHighlighter, Item::kText, Item::kShape}, user_);
  }
  // Closes the page while the runtime and the recording pages still exist, since members are
  // destroyed only after this body has run.
  ~BrushStateTipsTest() override {
    CallPage(contract::page::kWhiteboard, contract::command::kClose);
  }

  // A null state means the full one for `tool`; a test that needs a broken list passes its own.
  // Tests also call this while the pop-up is open, to switch it to another tool.
  void Open(Item tool, Variant state = {}) {
    if (state.IsNull()) state = BrushState(static_cast<int>(tool));
    toolbar_->SendCommand(tb::Property::kBrushState, state);
    user_.WaitUntilShown("WhiteboardBrushStateWnd");
  }

  // The button of the cell that shows entry `index` of a grid.
  hv::Ref<IHVButton> Cell(const char* table, int index, const wchar_t* button) {
    // The cell is looked up afresh on each call, so a test sees the button as it is after a pick
    // or a change of options. The result is null when the grid is missing or shows no entry at
    // that index.
    const auto grid = user_.Find<IOVTableView>(table);
    IHVFrame* const cell = grid ? grid->GetVisibleItem(index) : nullptr;
    return cell ? ATL::QueryAs<IHVButton>(cell->FindChild(button)) : nullptr;
  }

  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> toolbar_ = runtime_.Model(wb::kToolbarModelId);
  test::Driver user_;
};

// Only the order of the edges is checked here; the tests below pin the exact distances.
TEST_F(BrushStateTipsTest, TheShapeToolShowsEveryGridAboveItsButton) {
  Open(Item::kShape);
  for (const char* grid : {"colorTableView", "shapeTableView", "transparencyTableView",
                           "thicknessTableView", "shapeStatic", "transparencyStatic"}) {
    EXPECT_TRUE(user_.IsShown(grid)) << grid;
  }
  EXPECT_FALSE(user_.IsShown("fontSizeTableView"));
  const RECT tips = user_.Find("WhiteboardBrushStateWnd")->GetScreenRect();
  const RECT button = user_.Find("graphicalButton")->GetScreenRect();
  EXPECT_LT(tips.bottom, button.top);
  EXPECT_LE(tips.left, button.left);
}

TEST_F(BrushStateTipsTest, TheTextToolShowsColoursAndFontSizesAboveItsButton) {
  Open(Item::kText);
  EXPECT_TRUE(user_.IsShown("colorTableView"));
  EXPECT_TRUE(user_.IsShown("fontSizeTableView"));
  EXPECT_FALSE(user_.IsShown("thicknessTableView"));
  EXPECT_FALSE(user_.IsShown("shapeTableView"));
  // Its own button's, not the pen's beside it.
  const RECT tips = user_.Find("WhiteboardBrushStateWnd")->GetScreenRect();
  const RECT button = user_.Find("textButton")->GetScreenRect();
  // The same distances that PlaceBrushStateTips keeps at scale 1: 10 to the left of the button and
  // 6 above it.
  EXPECT_EQ(tips.left, button.left - 10);
  EXPECT_EQ(tips.bottom, button.top - 6);
}

// The colours lie in the middle of their row, as far from the pop-up's left edge as from its right.
TEST_F(BrushStateTipsTest, TheColourRowHasEvenMargins) {
  // Both tools show the colour row, but with different grids beside it, so the margins must not
  // depend on those.
  for (const Item tool : {Item::kShape, Item::kText}) {
    Open(tool);
    const auto colours = user_.Find<IOVTableView>("colorTableView");
    ASSERT_TRUE(colours);
    const RECT body = user_.Find("whiteboardBrushStateTipsBody")->GetScreenRect();
    const RECT first = colours->GetVisibleItem(0)->GetScreenRect();
    const RECT last = colours->GetVisibleItem(2)->GetScreenRect();
    // One pixel of difference is allowed, as an odd remainder cannot be split evenly.
    EXPECT_NEAR(first.left - body.left, body.right - last.right, 1) << static_cast<int>(tool);
  }
}

// Each tool's pop-up stands over its own button, whichever showed before it. The highlighter's
// lies a button and 21 units further left, its arrow over the same point.
TEST_F(BrushStateTipsTest, EachToolsPopUpStandsOverItsOwnButton) {
  struct Case {
    Item tool;
    const char* button;
    // The highlighter's -83 is the usual -10, less the 52 of the button's width, less 21.
    int left;  // Of the pop-up, from the button's.
  } const cases[] = {{Item::kBrush, "brushButton", -10},
                     {Item::kHighlighter, "fluorescentButton", -83},
                     {Item::kShape, "graphicalButton", -10},
                     {Item::kText, "textButton", -10},
                     {Item::kBrush, "brushButton", -10}};
  // The pop-up is not closed between the rows. The brush comes first and last, so its second
  // opening would show a place left over from the text tool.
  for (const auto& [tool, button, left] : cases) {
    Open(tool);
    const RECT tips = user_.Find("WhiteboardBrushStateWnd")->GetScreenRect();
    const RECT below = user_.Find(button)->GetScreenRect();
    EXPECT_EQ(tips.left - below.left, left) << button;
    EXPECT_EQ(tips.bottom, below.top - 6) << button;
  }
}

TEST_F(BrushStateTipsTest, APickIsSentAndMarkedAndThePopUpStaysOpen) {
  Open(Item::kBrush);
  EXPECT_FALSE(user_.IsShown("shapeTableView"));
  // This is the colour spelt without #. The action carries its number, not its text.
  user_.Click(Cell("colorTableView", 2, L"colorButton"));
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kColor),
            Variant::Object({{wb::kColorInt, 0x006FFF}}));
  user_.Click(Cell("thicknessTableView", 3, L"thicknessButton"));
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kThickness),
            Variant::Object({{tb::kThickness, 16}}));
  // Picking the marked entry again still reports it.
  user_.Click(Cell("thicknessTableView", 3, L"thicknessButton"));
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kThickness), 2);
  EXPECT_TRUE(user_.IsShown("WhiteboardBrushStateWnd"));

  // The mark moved: the picked cell shows its chosen picture, the old one its plain one.
  EXPECT_EQ(IconOf(Cell("thicknessTableView", 3, L"thicknessButton")),
            LookOfBrushIcon(BrushIconKind::kThickness, 3, true).normal);
  // Entry 1 was the marked one in the state that Open sent. No new state has come since, so the
  // pop-up itself must have moved the mark.
  EXPECT_EQ(IconOf(Cell("thicknessTableView", 1, L"thicknessButton")),
            LookOfBrushIcon(BrushIconKind::kThickness, 1, false).normal);
}

// An action carries the entry's value and not its index: index 1 is 2 among the shapes {1, 2, 3}
// and the styles {1, 2}, and index 2 is 36 among the font sizes {16, 24, 36}.
TEST_F(BrushStateTipsTest, ShapesAndStylesAndFontSizesReportTheirValues) {
  Open(Item::kShape);
  user_.Click(Cell("shapeTableView", 1, L"shapeButton"));
  user_.Click(Cell("transparencyTableView", 1, L"transparencyButton"));
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kShape), Variant::Object({{tb::kShapeType, 2}}));
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kDrawStyle), Variant::Object({{tb::kDrawStyle, 2}}));

  Open(Item::kText);
  user_.Click(Cell("fontSizeTableView", 2, L"fontSizeButton"));
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kFontSize), Variant::Object({{wb::kFontSize, 36}}));
}

TEST_F(BrushStateTipsTest, ClickingElsewhereIsReportedAndAHiddenStateClosesIt) {
  Open(Item::kBrush);
  user_.Click("whiteboardFrame");
  // How often a single click is reported is left open; it has to be at least once.
  EXPECT_GE(toolbar_->actions.Count(tb::Action::kBrushStateClosed), 1);
  // The model decides: the pop-up closes when it says so.
  EXPECT_TRUE(user_.IsShown("WhiteboardBrushStateWnd"));
  toolbar_->SendCommand(tb::Property::kBrushState, Variant::Object({{tb::kShow, false}}));
  user_.WaitUntilGone("WhiteboardBrushStateWnd");
}

TEST_F(BrushStateTipsTest, DisabledStylesAndThicknessesCannotBePicked) {
  // Published before the pop-up opens, so the cells must start out with these flags. The two are
  // opposite here and swapped below, which would show a grid that follows the wrong one.
  toolbar_->Publish(tb::Property::kBrushOptions, Variant::Object({{tb::kDrawStyleEnabled, false},
                                                                  {tb::kThicknessEnabled, true}}));
  // The shape tool shows both grids, and it is the tool under which a thickness greys out.
  Open(Item::kShape);
  EXPECT_FALSE(Cell("transparencyTableView", 0, L"transparencyButton")->IsEnabled());
  EXPECT_TRUE(Cell("thicknessTableView", 0, L"thicknessButton")->IsEnabled());

  // While it is open, too.
  toolbar_->Publish(tb::Property::kBrushOptions, Variant::Object({{tb::kDrawStyleEnabled, true},
                                                                  {tb::kThicknessEnabled, false}}));
  EXPECT_TRUE(Cell("transparencyTableView", 0, L"transparencyButton")->IsEnabled());
  EXPECT_FALSE(Cell("thicknessTableView", 0, L"thicknessButton")->IsEnabled());
}

TEST_F(BrushStateTipsTest, AListThatIsNoArrayLeavesItsGridEmpty) {
  Variant state = BrushState(static_cast<int>(Item::kBrush));
  // An object where an array belongs. Its grid must have no entry 0, while the thickness grid is
  // still filled from its own list.
  state.Set(tb::kColorList, Variant::Object({{tb::kColorHex, "#FF0000"}}));
  Open(Item::kBrush, state);
  EXPECT_EQ(user_.Find<IOVTableView>("colorTableView")->GetVisibleItem(0), nullptr);
  EXPECT_NE(Cell("thicknessTableView", 0, L"thicknessButton"), nullptr);
}

}  // namespace
