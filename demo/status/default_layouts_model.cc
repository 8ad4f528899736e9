/*
 * Lists the built-in layouts, marks the one in use and applies the one that is picked. Both rest
 * on Choice::ApplyTo: Refresh compares its result with the meeting's layout, and Choose stores it
 * there. Through LayoutWindow this model tells the button's model that a layout was chosen and
 * when the list went away.
 */
#include <algorithm>
#include <string_view>

#include "contract/switch_layout.h"
#include "demo/status/layout_window.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::default_layouts;
using contract::switch_layout::ItemState;

struct Choice {
  // What it leaves open stays as the user has had it.
  Layout ApplyTo(Layout layout) const {
    layout.kind = kind;
    if (kind == Layout::Kind::kPresenter) {
      layout.strip = strip;
    } else {
      layout.tiles_per_page = tiles_per_page;
      // Without this the layout button would go on finding the stored layout by its id and show
      // that name instead of the plain grid.
      layout.stored_id.clear();
    }
    return layout;
  }

  std::string_view id;
  std::string_view name_id;
  Layout::Kind kind;
  int tiles_per_page = 0;
  Layout::Strip strip = {};
};

// Filled by position, so the presenter rows need a 0 for the tiles to get to the strip; ApplyTo
// does not read that 0.
constexpr Choice kChoices[] = {
    {"nine", "IDS_DEMO_LAYOUT_NINE", Layout::Kind::kGrid, 9},
    {"twenty_five", "IDS_DEMO_LAYOUT_TWENTY_FIVE", Layout::Kind::kGrid, 25},
    {"right", "IDS_DEMO_LAYOUT_RIGHT", Layout::Kind::kPresenter, 0, Layout::Strip::kRight},
    {"top", "IDS_DEMO_LAYOUT_TOP", Layout::Kind::kPresenter, 0, Layout::Strip::kTop},
};

class DefaultLayoutsModel : public ModelOf<Contract, StageModel> {
 public:
  DefaultLayoutsModel() {
    On(Action::kChoose, &DefaultLayoutsModel::Choose);
    Publish(Property::kTitles,
            Variant::Object({{TitleKey::kSection, Text("IDS_DEMO_LAYOUT_TITLE")},
                             {TitleKey::kFirstGroup, Text("IDS_DEMO_LAYOUT_GRID")},
                             {TitleKey::kSecondGroup, Text("IDS_DEMO_LAYOUT_PRESENTER")}}));
  }

 private:
  void OnAttach() override { FollowMeeting(); }
  // The button's model compares this time with that of a click, to tell the press that closed the
  // window from a new one.
  void OnDetach() override { window_.closed_at_ms = basalt::NowMs(); }

  void Refresh() override {
    auto items = Variant::Array();
    for (const Choice& choice : kChoices) {
      const bool is_grid = choice.kind == Layout::Kind::kGrid;
      // A choice is in use when applying it would change nothing. With a grid of 9 tiles and no
      // stored id that is "nine"; with a stored id neither grid choice is marked, as both would
      // clear it.
      const bool in_use = choice.ApplyTo(*meeting_.layout) == *meeting_.layout;
      items.Append(Variant::Object(
          {{ItemKey::kId, choice.id},
           {ItemKey::kName, Text(choice.name_id)},
           {ItemKey::kToolTip,
            Text(is_grid ? "IDS_DEMO_LAYOUT_GRID_TIP" : "IDS_DEMO_LAYOUT_PRESENTER_TIP")},
           {ItemKey::kState, in_use ? ItemState::kSelected : ItemState::kNormal}}));
    }
    PublishChange(Property::kItems, items);
  }

  void Choose(const Variant& id) {
    const auto* const choice = std::ranges::find(kChoices, id.AsStr(), &Choice::id);
    // An id that is not in the table is ignored, and the window stays open.
    if (choice == std::end(kChoices)) return;
    // Emitted before the layout changes and also for the choice already in use, so picking that
    // one closes the window too.
    window_.layout_chosen.Emit();
    meeting_.layout.Set(choice->ApplyTo(*meeting_.layout));
  }

  LayoutWindow& window_ = World::Get<LayoutWindow>();
};

const ModelRegistration<DefaultLayoutsModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
