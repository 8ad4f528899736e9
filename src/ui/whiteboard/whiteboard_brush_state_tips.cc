/*
 * Runs a pop-up of brush tables above a toolbar button. SetBrushState copies the lists into the
 * grids, the adapters turn entries into cells on request, and a click moves the mark in the copy,
 * reloads the table and reports the value to the owner. Tables live from activation to
 * deactivation, while the entries and callbacks outlast them. UpdatePosition relies on the tool
 * that SetBrushState stored, so the state is set before the window is placed.
 */
#include "ui/whiteboard/whiteboard_brush_state_tips.h"

#include <vector>

#include "basalt/timer.h"
#include "contract/whiteboard.h"
#include "hv/dpi.h"
#include "hv/window.h"
#include "ui/inmeeting/view/whiteboard/brush_icon_items.h"
#include "ui/inmeeting/view/whiteboard/color_view_item.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

namespace tb = contract::whiteboard::toolbar;
namespace wb = contract::whiteboard;
using framework::Variant;

// Logical units: PlaceBrushStateTips multiplies these by the DPI scale, except that the two
// heights reach it as its content height.
constexpr int kWidth = 280;
constexpr int kShortHeight = 105;
constexpr int kTallHeight = 205;
constexpr int kLeftOverhang = 10;
constexpr int kGapAboveButton = 6;
constexpr int kHighlighterShift = 21;

// What sets one table apart: the key of its list in the brush state, the frame that holds it, the
// name it is given, its cell size and column gap, and the key of the value that a pick reports.
struct GridSpec {
  const char* list_key;
  const wchar_t* frame;
  const wchar_t* table;
  SIZE cell;
  int column_gap;
  const char* value_key;
};

// In the order of the pop-up's grid ids.
constexpr GridSpec kGrids[] = {
    {tb::kShapeList, L"shapeTableViewFrame", L"shapeTableView", {47, 47}, 5, tb::kShapeType},
    {tb::kDrawStyleList,
     L"transparencyTableViewFrame",
     L"transparencyTableView",
     {47, 47},
     5,
     tb::kDrawStyle},
    {tb::kThicknessList,
     L"thicknessTableViewFrame",
     L"thicknessTableView",
     {47, 47},
     5,
     tb::kThickness},
    {tb::kColorList, L"colorTableViewFrame", L"colorTableView", {29, 47}, 0, wb::kColorInt},
    {tb::kFontSizeList,
     L"fontSizeTableViewFrame",
     L"fontSizeTableView",
     {47, 47},
     20,
     wb::kFontSize},
};

// Cuts toward zero: 233.5 gives 233, and -233.5 gives -233.
int Truncated(float value) { return static_cast<int>(value); }

// The item for the cell: the recycled one when it is of the grid's kind, else a new one.
template <typename Item>
ATL::CComPtr<Item> ReuseOrCreate(const uikit::ItemRequest& request, bool* created) {
  const auto recycled = ATL::QueryAs<IZRBrushStateItem>(request.recycled);
  // The cast gives null for a null pointer as well as for an item of another kind, and both lead
  // to a new item.
  if (Item* const item = dynamic_cast<Item*>(recycled.Get())) return item;
  *created = true;
  return request.parent ? CreateElement<Item>(request.parent) : nullptr;
}

}  // namespace

// The bottom edge ends up six logical units above the button. For a button at (500, 400) that is
// 40 wide, content 105 high and a scale of 1, left is 490 and top is 400 - 105 - 6 = 289. The
// window then spans 490 to 770 across and 289 to 394 down, with the arrow at 20.
BrushStateTipsPlacement PlaceBrushStateTips(POINT button, int button_width, int content_height,
                                            float scale, bool highlighter) {
  const float height = static_cast<float>(content_height) * scale;
  int left = Truncated(static_cast<float>(button.x) - kLeftOverhang * scale);
  const int top = Truncated(static_cast<float>(button.y) - height - kGapAboveButton * scale);
  int arrow = button_width / 2;
  // The window moves left and the arrow right by the same amount, so the arrow stays put on the
  // screen. With the numbers above the shift is 21 + 40 = 61: left becomes 429 and the arrow 81,
  // and their sum is 510 as before.
  if (highlighter) {
    const int shift = Truncated(kHighlighterShift * scale + static_cast<float>(button_width));
    left -= shift;
    arrow += shift;
  }
  const int width = Truncated(kWidth * scale);
  return {{left, top, left + width, top + Truncated(height)}, arrow};
}

// The state of one table. The spec refers into the constant array and so outlives the grid.
struct WhiteboardBrushStateTips::Grid {
  const GridSpec& spec;
  PickCallback callback;
  std::vector<Variant> entries;  // The pop-up's copy of the list, with its marks.
  int selected = 0;              // The entry last met with its mark.
  ATL::CComPtr<COVTableView> table;
  std::unique_ptr<uikit::ItemAdapter> adapter;
};

WhiteboardBrushStateTips::WhiteboardBrushStateTips() {
  // The id indexes both arrays, so an entry of kGrids must stand at the position its GridId value
  // gives. A new grid goes into both at the same place.
  for (int id = 0; id < kGridCount; ++id) {
    grids_[id] = std::make_unique<Grid>(Grid{.spec = kGrids[id]});
  }
}

// Defined here, where Grid is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
WhiteboardBrushStateTips::~WhiteboardBrushStateTips() = default;

void WhiteboardBrushStateTips::SetPickCallback(GridId id, PickCallback callback) {
  grids_[id]->callback = std::move(callback);
}

hv::Ref<IHVFrame> WhiteboardBrushStateTips::BuildFrame(IHVFrame* host, const Variant& params) {
  if (root_frame()) return root_frame();
  // Read only when the window is first built. UpdatePosition uses it later to choose the
  // placement.
  highlighter_ = params.GetBool(tb::kIsHighLight);
  const auto window =
      LoadSkin<IHVWin>(L"platformxtml:WhiteboardBrushStateWnd.xml|WhiteboardBrushStateWnd", host);
  if (!window) return nullptr;
  window->SetTopMost(false);
  return root_frame();
}

void WhiteboardBrushStateTips::OnActivate() {
  for (const GridId id : {kShape, kDrawStyle, kThickness, kColor, kFontSize}) {
    CreateTable(*grids_[id]);
  }
  for (int id = 0; id < kGridCount; ++id) {
    Grid& grid = *grids_[id];
    const auto grid_id = static_cast<GridId>(id);
    grid.adapter = std::make_unique<uikit::ItemAdapter>(
        this, uikit::ItemAdapter::Functions{
                  .get_item_count = [this, grid_id] { return GetItemCount(grid_id); },
                  .get_item_frame =
                      [this, grid_id](const uikit::ItemRequest& request) {
                        return GetItemFrame(grid_id, request);
                      },
              });
    // A grid whose frame is not in the skin has no table; it is passed over and the others still
    // work.
    if (grid.table) grid.table->SetAdapter(*grid.adapter);
  }
  messages_.AddListener(root_frame(), &WhiteboardBrushStateTips::OnWindowDeactivated);
}

void WhiteboardBrushStateTips::CreateTable(Grid& grid) {
  const auto frame = Find(grid.spec.frame);
  if (!frame) return;
  grid.table = CreateElement<COVTableView>(frame);
  if (!grid.table) return;
  grid.table->SetName(grid.spec.table);
  grid.table->SetFillParent();
  grid.table->SetItemSize(grid.spec.cell.cx, grid.spec.cell.cy, 0, grid.spec.column_gap);
}

// Drops the tables and adapters but keeps the entries, which the adapters made at the next
// activation read again.
void WhiteboardBrushStateTips::OnDeactivate() {
  for (const auto& grid : grids_) {
    grid->adapter.reset();
    grid->table.Reset();
  }
}

int WhiteboardBrushStateTips::GetItemCount(GridId id) const {
  return static_cast<int>(grids_[id]->entries.size());
}

ATL::CComPtr<IHVFrame> WhiteboardBrushStateTips::GetItemFrame(GridId id,
                                                              const uikit::ItemRequest& request) {
  Grid& grid = *grids_[id];
  // An index outside the list gets no cell, which also keeps the access below in range.
  if (request.index < 0 || request.index >= GetItemCount(id)) return nullptr;
  const Variant entry = grid.entries[request.index];
  bool created = false;
  ATL::CComPtr<IZRBrushStateItem> item;
  switch (id) {
    case kColor:
      item = ReuseOrCreate<CZRColorViewItem>(request, &created);
      break;
    case kShape:
      item = ReuseOrCreate<CZRShapeViewItem>(request, &created);
      break;
    case kDrawStyle:
      item = ReuseOrCreate<CZRTransparencyViewItem>(request, &created);
      break;
    case kThickness:
      item = ReuseOrCreate<CZRThicknessViewItem>(request, &created);
      break;
    default:
      item = ReuseOrCreate<CZRFontSizeViewItem>(request, &created);
      break;
  }
  // Tested before `created`, which is true even when there was no parent to make an item in.
  if (!item) return nullptr;
  // A recycled item still has the handler from its creation. Adding another would report one click
  // twice.
  if (created) {
    On(item.Get(), IZRBrushStateItem::kClickEvent,
       [this, id](IZRData* data) { OnItemClick(id, data); });
  }
  // Done for recycled items too, since they still show the entry they last stood for.
  ConfigureItem(item, entry, request.index);
  // Remembers where the mark is: OnItemClick needs it to clear the mark, and FocusChosenColor to
  // find the cell.
  if (entry.GetBool(tb::kSelected)) grid.selected = request.index;
  return ATL::CComPtr<IHVFrame>(item.Get());
}

void WhiteboardBrushStateTips::ConfigureItem(IZRBrushStateItem* item, const Variant& entry,
                                             int index) {
  const bool selected = entry.GetBool(tb::kSelected);
  item->SetIndex(index);
  // The item's own type, not the grid id, decides what it is given. A colour cell takes its colour
  // and mark and is done; an icon item gets its picture from the index and the mark, after any
  // enable state.
  if (auto* const color = dynamic_cast<CZRColorViewItem*>(item)) {
    color->SetColor(entry.GetStr(tb::kColorHex));
    color->SetSelected(selected);
    return;
  }
  if (auto* const thickness = dynamic_cast<CZRThicknessViewItem*>(item)) {
    thickness->SetEnableState(thickness_enabled_, static_cast<int>(toolbar_item_));
  } else if (auto* const style = dynamic_cast<CZRTransparencyViewItem*>(item)) {
    style->SetEnableState(draw_style_enabled_);
  }
  if (auto* const icon = dynamic_cast<BrushIconItem*>(item)) icon->SetImage(index, selected);
}

void WhiteboardBrushStateTips::OnItemClick(GridId id, IZRData* data) {
  const auto item = data->GetInterface<IZRBrushStateItem>(IZRBrushStateItem::kItemKey);
  if (!item) return;
  Grid& grid = *grids_[id];
  const int picked = item->GetIndex();
  const int count = GetItemCount(id);
  // The remembered index may come from an earlier, longer list, so it is checked against the
  // present count. The old mark is cleared before the new one is set, so picking the marked entry
  // again leaves it marked.
  if (grid.selected >= 0 && grid.selected < count)
    grid.entries[grid.selected].Set(tb::kSelected, false);
  if (picked < 0 || picked >= count) return;
  grid.entries[picked].Set(tb::kSelected, true);
  const int value = grid.entries[picked].GetInt32(grid.spec.value_key);
  // The index in `selected` is not changed here: it follows when the reload asks GetItemFrame for
  // the newly marked cell.
  Reload(id);
  // Called last and through a copy, so an owner that sets another callback from inside this one
  // does not destroy the function being run.
  if (const PickCallback callback = grid.callback) callback(value);
}

void WhiteboardBrushStateTips::Reload(GridId id) {
  if (const auto& table = grids_[id]->table) table->OnDataSetChanged(/*reset=*/false);
}

void WhiteboardBrushStateTips::SetBrushState(Variant state, bool draw_style_enabled,
                                             bool thickness_enabled, tb::Item toolbar_item) {
  brush_state_ = std::move(state);
  for (const auto& grid : grids_) {
    const Variant& list = brush_state_[grid->spec.list_key];
    // Cleared first, so that a key with no array behind it leaves the grid empty instead of
    // showing the old list.
    grid->entries.clear();
    if (list.IsArray()) grid->entries.assign(list.AsArray().begin(), list.AsArray().end());
  }
  draw_style_enabled_ = draw_style_enabled;
  thickness_enabled_ = thickness_enabled;
  toolbar_item_ = toolbar_item;
  CenterColourRow();
  // Comes after the flags and the tool are stored, because ConfigureItem reads them for the cells
  // it sets up.
  for (int id = 0; id < kGridCount; ++id) Reload(static_cast<GridId>(id));
}

// The colours are fewer than their row has room for: they lie in its middle, with even margins.
void WhiteboardBrushStateTips::CenterColourRow() {
  const Grid& colours = *grids_[kColor];
  const auto frame = Find(colours.spec.frame);
  if (!frame) return;
  const int count = static_cast<int>(colours.entries.size());
  // Colour cells have no gap between them, so six colours need 6 * 29 = 174 of the window's 280.
  // An empty list gives a width of 0.
  frame->SetWidth(count > 0 ? count * colours.spec.cell.cx : 0);
}

void WhiteboardBrushStateTips::SetEnableFlags(bool draw_style_enabled, bool thickness_enabled) {
  // Only the table whose flag has changed is reloaded, and the flag is stored first because the
  // cells read it.
  if (thickness_enabled != thickness_enabled_) {
    thickness_enabled_ = thickness_enabled;
    Reload(kThickness);
  }
  if (draw_style_enabled != draw_style_enabled_) {
    draw_style_enabled_ = draw_style_enabled;
    Reload(kDrawStyle);
  }
}

void WhiteboardBrushStateTips::UpdatePosition(const POINT* button, int button_width) {
  const auto window = ATL::QueryAs<IHVWin>(root_frame().Get());
  if (!window || !button) return;
  const float scale = Util::HV::DPI::GetDPIScale();
  const CDPIScaleIgnoreHelper device_pixels;

  using Item = tb::Item;
  const bool shapes = toolbar_item_ == Item::kShape;
  const bool text = toolbar_item_ == Item::kText;
  // Only the shape tool shows the shape and draw style rows, hence its height of 205 against 105
  // for the rest. The text tool shows font sizes, and the other tools show thickness instead.
  content_height_ = shapes ? kTallHeight : kShortHeight;
  for (const wchar_t* name : {L"shapeTableViewFrame", L"transparencyTableViewFrame", L"shapeStatic",
                              L"transparencyStatic", L"brushStateLabels", L"brushStateShapes"}) {
    hv::helper::SetChildHidden(root_frame(), name, !shapes);
  }
  hv::helper::SetChildHidden(root_frame(), L"thicknessTableViewFrame", text);
  hv::helper::SetChildHidden(root_frame(), L"fontSizeTableViewFrame", !text);

  const BrushStateTipsPlacement place =
      PlaceBrushStateTips(*button, button_width, content_height_, scale, highlighter_);
  Find(L"whiteboardBrushStateTipsArrowFrame")->SetMargin({.left = place.arrow_offset, .bottom = 1});
  window->SetRect(place.window);
}

void WhiteboardBrushStateTips::Show(bool topmost) {
  const auto window = ATL::QueryAs<IHVWin>(root_frame().Get());
  if (!window) {
    ORVANE_LOG(Error) << "tips_wnd_ is nullptr.";
    return;
  }
  window->SetTopMost(topmost);
  // SW_SHOWNA shows the window without activating it, so this call does not take the keyboard from
  // the window in use.
  window->Show(SW_SHOWNA);
  BringFrameWindowToTop(window);
  // Opened by a key, it takes the keyboard on the colour in use, where the arrows and Tab go on.
  if (hv::KeyboardIsInUse()) FocusChosenColor();
}

void WhiteboardBrushStateTips::FocusChosenColor() {
  const Grid& colors = *grids_[kColor];
  if (!colors.table) return;
  // Brings the cells up to date before one is looked up. The selected index is also read after
  // this, as building the marked cell is what sets it.
  root_frame()->UpdateLayout();
  IHVFrame* const cell = colors.table->GetVisibleItem(colors.selected);
  if (const hv::Ref<IHVFrame> button = FindChildFrame(cell, L"colorButton")) {
    hv::FocusByKeyboard(button.Get());
  }
}

// Two messages lead to the owner's callback. Escape calls it at once, while a lost activation
// calls it from a posted task, which first checks that the pop-up still exists and is still
// inactive.
void WhiteboardBrushStateTips::OnWindowDeactivated(hv::Message& message) {
  // Escape closes it as a press elsewhere does, and the keyboard goes back to the tool.
  if (message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE) {
    message.handled = true;
    // Called through a copy, since the owner may let the pop-up go, and the stored function with
    // it, from inside the call.
    if (const auto deactivated = deactivated_) deactivated();
    return;
  }
  if (message.id != hv::MessageId::kWindowDeactivated) return;
  // Closed once the activation has gone where the user sent it. Destroyed while the system hands
  // it on, the window would pass it to its owner first, and on the way back it can be lost to no
  // window, which leaves the keys going nowhere.
  basalt::Post([this, weak = weak_from_this()] {
    const auto alive = weak.lock();  // The owner may let it go as it hears of the deactivation.
    if (!alive) return;
    if (hv::helper::IsFrameWindowActive(root_frame())) return;  // Taken back meanwhile.
    if (const auto deactivated = deactivated_) deactivated();
  });
}
