/*
 * Shows the page of stored layouts that the model sends, with page buttons and dots, and reports
 * clicks on its buttons. Items and dots grow in number up to a fixed limit, and surplus ones are
 * hidden, not destroyed. The model can also change states or a single picture later, by layout id,
 * without sending the whole list again. A blank frame stands in whenever the section or its list
 * is hidden.
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/meeting_custom_layout_stored_list_view.h"

#include "util/app_system.h"
#include "util/log.h"

namespace {

using namespace contract::stored_layouts;

// They line the items up with the two groups above.
constexpr int kLeftMargins[kItemsPerPage] = {5, 3, 15, 3};

// Relative paths, which OnPagesChanged completes with MakePlatformResPath.
constexpr wchar_t kDot[] = L"res:app\\conf_Wnd\\dot_normal.png";
constexpr wchar_t kSelectedDot[] = L"res:app\\conf_Wnd\\dot_selected.png";

}  // namespace

// The action that the base list sends when an item is chosen.
MeetingCustomLayoutStoredListView::MeetingCustomLayoutStoredListView() : ViewOf(Action::kChoose) {}

void MeetingCustomLayoutStoredListView::SubscribeProperties(Model* model) {
  using Self = MeetingCustomLayoutStoredListView;
  Subscribe(model, Property::kTexts, &Self::OnTextsChanged);
  Subscribe(model, Property::kItems, &Self::OnItemsChanged);
  Subscribe(model, Property::kStates, [this](const Variant& states) {
    SetItemStates(states, StateKey::kId, StateKey::kState);
  });
  Subscribe(model, Property::kPreviousShown,
            [this](const Variant& shown) { ShowPageButton(L"preButton", shown); });
  Subscribe(model, Property::kNextShown,
            [this](const Variant& shown) { ShowPageButton(L"nextButton", shown); });
  Subscribe(model, Property::kOpenLink, [](const Variant& link) {
    // An empty value opens nothing.
    if (!link.empty()) util::app::ShellOpen(link.AsWStr());
  });
  Subscribe(model, Property::kSectionShown, &Self::OnSectionShown);
  Subscribe(model, Property::kPicture, &Self::OnPictureChanged);
  Subscribe(model, Property::kPages, &Self::OnPagesChanged);
  // This override replaces the base's, so the base has to be called for its keep-open signals;
  // without it keeps_open() would stay false.
  LayoutListView::SubscribeProperties(model);
}

hv::Ref<IHVFrame> MeetingCustomLayoutStoredListView::BuildFrame(IHVFrame* host,
                                                                const Variant& /*params*/) {
  // These two are looked up in the host before its "customFrame" is adopted as this view's root.
  // No frame is created here.
  blank_frame_ = FindChildFrame(host, L"blankFrame");
  list_frame_ = FindChildFrame(host, L"customLayoutFrame");
  return AdoptFrame(FindChildFrame(host, L"customFrame"));
}

void MeetingCustomLayoutStoredListView::OnActivate() {
  OnClick(L"moreButton", [this] { SendAction(Action::kMore); });
  OnClick(L"preButton", [this] { SendAction(Action::kPreviousPage); });
  OnClick(L"nextButton", [this] { SendAction(Action::kNextPage); });
}

bool MeetingCustomLayoutStoredListView::CreateItem() {
  // The present size is the index of the item to come, so this test also guards the margin lookup
  // below: with two items present, the third is made with margin 15.
  if (items_.size() >= kItemsPerPage) {
    ORVANE_LOG(Trace) << LogPrefix() << "index out of range: " << items_.size();
    return false;
  }
  AddItem(Find(L"customContainer"), kLeftMargins[items_.size()]);
  return true;
}

// Works like CreateItem, with kMaxPageDots as the limit.
bool MeetingCustomLayoutStoredListView::CreatePageDot() {
  if (page_dots_.size() >= kMaxPageDots) {
    ORVANE_LOG(Trace) << LogPrefix() << "index out of range: " << page_dots_.size();
    return false;
  }
  page_dots_.push_back(
      CreateByXtml<IHVImage>(L"platformxtml:SwitchLayoutWnd.xml|PageDot", Find(L"pageContainer")));
  return true;
}

void MeetingCustomLayoutStoredListView::OnTextsChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  Find<IHVStatic>(L"customTitle")->SetText(texts.GetWStr(TextKey::kTitle));
  Find<IHVButton>(L"moreButton")->SetText(texts.GetWStr(TextKey::kMore));
}

void MeetingCustomLayoutStoredListView::OnItemsChanged(const Variant& layouts) {
  if (!layouts.IsArray()) return;
  list_frame_->SetHidden(layouts.empty());
  // Reads the hidden state of list_frame_, so it has to come after the line above.
  UpdateBlankFrame();

  while (items_.size() < layouts.size()) {
    // Once the page is full CreateItem adds nothing, and without the break the loop would never
    // end. Layouts beyond the limit are not shown.
    if (!CreateItem()) break;
  }
  // With four items present and two layouts, the first two are filled and shown and the other two
  // hidden. Hidden items keep their old id, but shown ones come first, so FindItem prefers a shown
  // item with the same id.
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->root_frame()->SetHidden(i >= layouts.size());
    if (i >= layouts.size()) continue;
    const Variant& layout = layouts[i];
    items_[i]->SetId(layout.GetStr(ItemKey::kId));
    items_[i]->SetTitle(layout.GetWStr(ItemKey::kName));
    items_[i]->SetSelectState(layout.GetEnum<SwitchLayoutItem::State>(ItemKey::kState));
    items_[i]->SetImage(layout.GetWStr(ItemKey::kPicture));
  }
}

void MeetingCustomLayoutStoredListView::OnPictureChanged(const Variant& picture) {
  if (!picture.IsObject()) return;
  // A picture for a layout that no item holds is dropped.
  if (SwitchLayoutItem* const item = FindItem(picture.GetStr(PictureKey::kId))) {
    item->SetImage(picture.GetWStr(PictureKey::kPicture));
  }
}

void MeetingCustomLayoutStoredListView::OnPagesChanged(const Variant& pages) {
  if (!pages.IsObject()) return;
  Find(L"pageContainer")->SetHidden(!pages.GetBool(PageKey::kDotsShown));

  const size_t count = pages.GetUint32(PageKey::kCount);
  const size_t selected = pages.GetUint32(PageKey::kSelected);
  while (page_dots_.size() < count) {
    // As with the items, the loop must stop when the limit is reached, even if the model counts
    // more pages.
    if (!CreatePageDot()) break;
  }
  // With five dots present, a count of 3 and a selected index of 1, the first three show, the
  // second as selected, and the last two are hidden. Indexes start at 0.
  for (size_t i = 0; i < page_dots_.size(); ++i) {
    page_dots_[i]->SetHidden(i >= count);
    page_dots_[i]->SetImagePath(MakePlatformResPath(i == selected ? kSelectedDot : kDot));
  }
}

void MeetingCustomLayoutStoredListView::OnSectionShown(const Variant& shown) {
  if (shown.IsNull()) return;
  // The value is read as a number: 0 hides the section, any other shows it.
  root_frame()->SetHidden(shown.AsUint32() == 0);
  UpdateBlankFrame();
}

void MeetingCustomLayoutStoredListView::ShowPageButton(std::wstring_view name,
                                                       const Variant& shown) {
  // Null leaves the button as it is.
  if (!shown.IsNull()) Find(name)->SetHidden(!shown.AsBool());
}

void MeetingCustomLayoutStoredListView::UpdateBlankFrame() {
  // The blank frame is hidden only while both the section and the list are visible. The handlers
  // for the items and for the section each call this after their own change, so the result does
  // not depend on which property arrives first.
  blank_frame_->SetHidden(!root_frame()->IsHidden() && !list_frame_->IsHidden());
}
