/*
 * Shows a list, a table, a tab control and two panels in real windows, and takes a screenshot of
 * each state instead of asserting on it. FillItem turns a request into a filled frame of the skin;
 * the two adapters pass it on to the list and the table. Feed connects a view to its adapter and
 * loads the data, so selection and scrolling come after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "hv/theme.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "uikit/control/ov_grid_panel.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/control/ov_tab_control.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/element/element_helpers.h"

namespace {

constexpr int kItemCount = 10'000;

constexpr char kItemSkins[] = R"(<skin>
  <row name="Header" height="28" padding="12 0"><text name="label" style="caption"/></row>
  <row name="Row" height="44" padding="12 0" gap="10" radius="4">
    <text name="badge" size="28" radius="round" background="accent" color="white" font-size="12"
          text-align="center"/>
    <text name="label"/>
  </row>
  <column name="Tile" radius="8" gap="6" content-align="center">
    <text name="badge" size="40" radius="round" background="stage-panel" color="white"
          text-align="center"/>
    <text name="label" style="caption"/>
  </column>
</skin>)";

bool IsHeader(int index) { return index % 10 == 0; }

// A frame that is only measured returns before it gets a name or texts, so its size must not
// depend on them. A reused frame still carries the last item's values, so name and label are set
// on every fill. The Header skin has no badge, hence the check before that text is set.
ATL::CComPtr<IHVFrame> FillItem(const uikit::ItemRequest& request, std::wstring_view skin) {
  const auto item = request.ReuseOrLoad(L"platformxtml:GalleryItems.xml|" + std::wstring(skin));
  if (request.measuring) return item;
  item->SetName(L"item" + std::to_wstring(request.index));
  if (skin != L"Header") SetChildStaticText(item, L"badge", std::to_string(request.index % 100));
  const std::string number = std::to_string(request.index);
  // One of the two affixes is always empty: item 10 reads "From 10" in English and "10 起" in
  // Chinese.
  SetChildStaticText(
      item, L"label",
      skin == L"Header" ? test::InRunLanguage("From ", "") + number + test::InRunLanguage("", " 起")
                        : test::InRunLanguage("Guest ", "访客 ") + number);
  return item;
}

void Feed(IOVItemView* view, IOVListViewAdpater* adapter) {
  view->SetItemBackgrounds(nullptr, hv::MakeColorDrawing(hv::theme::GetColor("row-hover")),
                           hv::MakeColorDrawing(hv::theme::GetColor("accent-tint-pressed")));
  view->SetAdapter(adapter);
  // A reset drops the selection and the scroll position, so a selection made before Feed would be
  // lost.
  view->OnDataSetChanged(/*reset=*/true);
}

TEST(ControlsGallery, ListAndTable) {
  // The skin has to be registered under this name before a view asks FillItem for its first frame.
  hv::AddSkinSource(L"platformxtml:GalleryItems.xml", kItemSkins);
  // Headers and rows come from different skins, so each kind has its own item type: a Header frame
  // reused for a row would have no badge to fill.
  const uikit::ItemAdapter rows(
      {}, {.get_item_count = [] { return kItemCount; },
           .get_item_frame =
               [](const uikit::ItemRequest& request) {
                 return FillItem(request, IsHeader(request.index) ? L"Header" : L"Row");
               },
           .is_true_item = [](int index) { return !IsHeader(index); },
           .get_item_type = [](int index) { return IsHeader(index) ? 1 : 0; }});
  const uikit::ItemAdapter tiles(
      {}, {.get_item_count = [] { return kItemCount; },
           .get_item_frame =
               [](const uikit::ItemRequest& request) { return FillItem(request, L"Tile"); }});
  // The window is declared after both adapters and is therefore destroyed before them.
  const test::TestWindow window(R"(<window size="720 400"><row size="fill">
      <list-view name="list" width="280" height="fill" margin="0 12" padding="12 0"/>
      <frame style="vertical-hairline" height="fill"/>
      <frame name="host" size="fill" padding="12"/>
    </row></window>)");
  test::Driver user;

  const auto list = window.Find<IOVListView>(L"list");
  Feed(list, rows);
  const auto table = CreateElement<COVTableView>(window.Find(L"host"));
  table->SetFillParent();
  table->SetItemSize(100, 94, 0, 0);
  table->SetCenterAlign(true);
  Feed(table, tiles);

  table->SetSelectedIndex(5);
  // Item 5000 is a header of 28 at the top of the view, so row 5002 lies at 72 to 116 and row 5004
  // at 160 to 204, both in view for the pointer.
  list->ScrollToItem(5'000);
  user.Click("item5002");
  user.Hover("item5004");
  user.Shoot("controls-list-and-table");
}

TEST(ControlsGallery, PanelsAndTabs) {
  // The flex cells are placed by fractions of the panel: the first takes the left 0.7, and the
  // other two start at 0.7 and share the height in halves. The second tab button starts at 104,
  // which is the first one's width of 96 and a gap of 8.
  const test::TestWindow window(test::TextsInRunLanguage(R"(
    <style name="cell" background="accent-tint" color="accent" radius="8" text-align="center"
           margin_left="4" margin_top="4" margin_right="4" margin_bottom="4"/>
    <window size="560 340"><tab-control name="tabs" size="fill" padding="24">
      <tab-button name="flex" size="96 32" radius="4" content-align="center">
        <text text="{{Flex panel|弹性面板}}"/>
      </tab-button>
      <tab-button name="grid" size="96 32" radius="4" content-align="center" margin="104 0 0 0">
        <text text="{{Grid panel|网格面板}}"/>
      </tab-button>
      <tab-page size="fill" margin="0 48 0 0"><flex-panel size="fill">
        <text style="cell" text="70 %" width_ratio="0.7" height_ratio="1"/>
        <text style="cell" text="30 %" left_ratio="0.7" width_ratio="0.3" height_ratio="0.5"/>
        <text style="cell" text="30 %" left_ratio="0.7" width_ratio="0.3" top_ratio="0.5"
              height_ratio="0.5"/>
      </flex-panel></tab-page>
      <tab-page size="fill" margin="0 48 0 0"><grid-panel name="cells" size="fill">
        <text style="cell" border="4 white" text="1"/><text style="cell" border="4 white" text="2"/>
        <text style="cell" border="4 white" text="3" row="1"/>
      </grid-panel></tab-page>
    </tab-control></window>)"));
  test::Driver user;

  for (const wchar_t* name : {L"flex", L"grid"}) {
    window.Find<IOVTabButton>(name)->SetStateHandler(
        [](IOVTabButton* button, IOVTabButton::State state) {
          const bool current = state == IOVTabButton::State::kCurrent;
          button->SetBackground(
              hv::MakeColorDrawing(hv::theme::GetColor(current ? "row-hover" : "surface")));
        });
  }
  const auto grid = window.Find<IOVGridPanel>(L"cells");
  constexpr GridTrack kHalf = {GridTrack::Type::kFraction, 0.5};
  for (int i = 0; i < 2; ++i) {
    grid->AddRow(kHalf);
    grid->AddColumn(kHalf);
  }
  // Row 0 gets the track that it already has, so the two rows stay equal.
  grid->SetRow(0, kHalf);

  user.Click("flex");
  user.Shoot("controls-flex-panel");
  user.Click("grid");
  user.Shoot("controls-grid-panel");
}

}  // namespace
