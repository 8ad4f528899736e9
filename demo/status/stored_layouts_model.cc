/*
 * Shows the stored layouts page by page and lets the user choose one for the meeting. page_ picks
 * the slice of layouts_ that Refresh describes, and InUse decides which item is marked as
 * selected. Layouts are told apart by address, so FindStoredLayout and StoredLayouts have to give
 * elements of the same array. Choose changes the meeting's layout and leaves page_ alone.
 */
#include <algorithm>
#include <string>

#include "contract/switch_layout.h"
#include "demo/status/layout_window.h"
#include "demo/video/stage_model.h"
#include "demo/video/stored_layouts.h"

namespace demo {
namespace {

using namespace contract::stored_layouts;
using contract::switch_layout::ItemState;

constexpr char kHelpUrl[] = "https://demo.orvane.example/layouts";

class StoredLayoutsModel : public ModelOf<Contract, StageModel> {
 public:
  StoredLayoutsModel() {
    On(Action::kChoose, &StoredLayoutsModel::Choose);
    On(Action::kMore, [this] { SendCommand(Property::kOpenLink, kHelpUrl); });
    On(Action::kPreviousPage, [this] { TurnPage(-1); });
    On(Action::kNextPage, [this] { TurnPage(+1); });

    Publish(Property::kSectionShown, 1u);
    Publish(Property::kTexts, Variant::Object({{TextKey::kTitle, Text("IDS_DEMO_LAYOUT_STORED")},
                                               {TextKey::kMore, Text("IDS_DEMO_LAYOUT_MORE")}}));
  }

 private:
  // Null while the meeting has a built-in layout.
  const StoredLayout* InUse() const {
    const Layout& layout = *meeting_.layout;
    return layout.kind == Layout::Kind::kGrid ? FindStoredLayout(layout.stored_id) : nullptr;
  }

  void OnAttach() override {
    // Opens at the page of the layout in use: with 4 to a page, index 6 would give page 6 / 4 = 1.
    // With a built-in layout page_ stays as it is.
    if (InUse()) page_ = static_cast<int>(InUse() - layouts_.data()) / kItemsPerPage;
    FollowMeeting();
  }

  void TurnPage(int pages) {
    // Needs at least one layout, as std::clamp asks for an upper bound not below the lower.
    page_ = std::clamp(page_ + pages, 0, page_count_ - 1);
    Refresh();
  }

  void Refresh() override {
    auto items = Variant::Array();
    for (const StoredLayout& layout : layouts_.subspan(page_ * kItemsPerPage)) {
      if (items.size() < kItemsPerPage) items.Append(Describe(layout));
    }
    PublishChange(Property::kItems, items);
    PublishChange(Property::kPreviousShown, page_ > 0);
    PublishChange(Property::kNextShown, page_ + 1 < page_count_);
    PublishChange(Property::kPages, Variant::Object({{PageKey::kCount, page_count_},
                                                     {PageKey::kSelected, page_},
                                                     {PageKey::kDotsShown, page_count_ > 1}}));
  }

  Variant Describe(const StoredLayout& layout) const {
    return Variant::Object(
        {{ItemKey::kId, layout.id},
         {ItemKey::kName, Text(layout.name_id)},
         {ItemKey::kPicture, "platformres:app\\demo\\layout_" + std::string(layout.id) + ".png"},
         {ItemKey::kState, &layout == InUse() ? ItemState::kSelected : ItemState::kNormal}});
  }

  void Choose(const Variant& id) {
    if (!FindStoredLayout(id.AsStr())) return;
    // Works on a copy, so that kind and stored_id change together in one Set.
    Layout layout = *meeting_.layout;
    layout.kind = Layout::Kind::kGrid;
    layout.stored_id = id.AsStr();
    World::Get<LayoutWindow>().layout_chosen.Emit();
    meeting_.layout.Set(std::move(layout));
  }

  const std::span<const StoredLayout> layouts_ = StoredLayouts();
  // Rounds up: 9 layouts with 4 to a page would give (9 + 3) / 4 = 3. It reads layouts_, which
  // therefore has to be declared first.
  const int page_count_ = (static_cast<int>(layouts_.size()) + kItemsPerPage - 1) / kItemsPerPage;
  int page_ = 0;
};

const ModelRegistration<StoredLayoutsModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
