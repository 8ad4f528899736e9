/*
 * Shows the built-in layouts as two titled groups of two items and fills them from the model.
 * BuildFrame adopts the host's frame and has AddGroup load each group's skin, add its items and
 * return its title. The property handlers then write titles and items by position alone, so the
 * groups have to exist before a value arrives.
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_default_layout_view.h"

namespace {

using namespace contract::default_layouts;

// Indexed by an item's position in items_: the first two pictures go to the first group, the last
// two to the second. A change to the number or order of the items needs the same change here.
constexpr std::wstring_view kPictures[] = {
    L"res:app\\conf_Wnd\\tile_layout_nine.png",
    L"res:app\\conf_Wnd\\tile_layout_twentyfive.png",
    L"res:app\\conf_Wnd\\gallery_layout_right.png",
    L"res:app\\conf_Wnd\\gallery_layout_top.png",
};

constexpr int kGroupGap = 10;
constexpr int kLeftMarginsInGroup[] = {5, 3};

}  // namespace

SwitchDefaultLayoutView::SwitchDefaultLayoutView() : ViewOf(Action::kChoose) {}

void SwitchDefaultLayoutView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTitles, &SwitchDefaultLayoutView::OnTitlesChanged);
  Subscribe(model, Property::kItems, &SwitchDefaultLayoutView::OnItemsChanged);
  Subscribe(model, Property::kStates, [this](const Variant& states) {
    SetItemStates(states, StateKey::kId, StateKey::kState);
  });
  LayoutListView::SubscribeProperties(model);
}

hv::Ref<IHVFrame> SwitchDefaultLayoutView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!AdoptFrame(FindChildFrame(host, L"defaultFrame"))) return nullptr;
  // The elements of a braced list are evaluated left to right, so the first group's items are
  // added before the second's.
  group_titles_ = {AddGroup(/*left_margin=*/0), AddGroup(kGroupGap)};
  return root_frame();
}

hv::Ref<IHVStatic> SwitchDefaultLayoutView::AddGroup(int left_margin) {
  const hv::Ref<IHVFrame> group = CreateHVFrameByXtml(
      L"platformxtml:SwitchLayoutWnd.xml|DefaultModeFrame", Find(L"defaultContainer"));
  group->SetMargin({.left = left_margin});
  for (const int margin : kLeftMarginsInGroup) {
    AddItem(FindChildFrame(group, L"itemContainer"), margin);
  }
  return FindChildStatic(group, L"modeTitle");
}

void SwitchDefaultLayoutView::OnTitlesChanged(const Variant& titles) {
  if (titles.IsNull()) return;
  Find<IHVStatic>(L"defaultTitle")->SetText(titles.GetWStr(TitleKey::kSection));
  group_titles_[0]->SetText(titles.GetWStr(TitleKey::kFirstGroup));
  group_titles_[1]->SetText(titles.GetWStr(TitleKey::kSecondGroup));
}

void SwitchDefaultLayoutView::OnItemsChanged(const Variant& layouts) {
  // A list of another length is dropped whole: three layouts for four items change nothing.
  if (layouts.AsArray().size() != items_.size()) return;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Variant& layout = layouts[i];
    items_[i]->SetId(layout.GetStr(ItemKey::kId));
    items_[i]->SetTitle(layout.GetWStr(ItemKey::kName));
    // Has to follow SetTitle, which also sets the name's tool tip and would overwrite this one.
    items_[i]->SetTooltip(layout.GetWStr(ItemKey::kToolTip));
    items_[i]->SetSelectState(layout.GetEnum<SwitchLayoutItem::State>(ItemKey::kState));
    items_[i]->SetImage(MakePlatformResPath(kPictures[i]));
  }
}
