/*
 * Shows the host's bar by turning model properties into button texts, styles, visibility and menu
 * items, and by sending each press or menu choice back as an action. The entries of the "more"
 * menu are kept as they arrive; a menu is built from them on opening and brought up to date in
 * place while it stays open. Null property values leave what is shown as it was. One entry may
 * bring a submenu, whose two items are held as fields so that later check changes reach them
 * directly.
 */
#include "ui/inmeeting/view/members/host_control_view.h"

#include <algorithm>
#include <string>

#include "ui/inmeeting/view/members/bar_layout.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::host_control;

constexpr wchar_t kMoreMenuSkin[] = L"platformxtml:InMeetingMemberView.xml|hostMoreCtrlMenu";
constexpr wchar_t kMoreItemSkin[] = L"platformxtml:InMeetingMemberView.xml|moreHostCtrlMenuItem";
constexpr wchar_t kLimitMenuSkin[] = L"platformxtml:InMeetingMemberView.xml|InMeetingLimitMenu";
constexpr wchar_t kLimitItemSkin[] = L"platformxtml:InMeetingMemberView.xml|InMeetingLimitItm";
// The least that an item takes; a longer text widens it.
constexpr SIZE kItemSize = {64, 24};

// A reused item keeps nothing of what it showed before.
void ResetItem(IHVMenuItem* item) {
  item->SetEnabled(true);
  item->SetToolTip(L"");
  item->SetSubMenu(nullptr);
  item->SetChecked(false);
}

}  // namespace

void HostControlView::SetDocked(bool docked) {
  members_bar::SetDocked(FindChild<IHVFrame>(root_frame(), L"stubFrame"), docked);
}

hv::Ref<IHVFrame> HostControlView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:InMeetingMemberView.xml|hostCtrlFrame", host);
}

void HostControlView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMuteAllTexts, &HostControlView::OnTextsChanged);
  Subscribe(model, Property::kMuteAllEmphasized, &HostControlView::OnEmphasisChanged);
  Subscribe(model, Property::kMoreMenu, &HostControlView::OnMoreMenuChanged);
  Subscribe(model, Property::kHidden, &HostControlView::OnHiddenChanged);
  Subscribe(model, Property::kLimitChecks, &HostControlView::OnLimitChecksChanged);
}

void HostControlView::OnActivate() {
  OnClick(L"moreCtrlButton", &HostControlView::OpenMoreMenu);
  OnClick(L"unMuteAllButton", [this] { SendAction(Action::kUnmuteAll); });
  OnClick(L"muteAllButton", [this] { SendAction(Action::kMuteAll); });
}

void HostControlView::OnDeactivate() {
  entries_ = {};
  limit_menu_.Forget();  // An item's sub-menu, which ends with the more menu.
  more_menu_.Reset();
}

void HostControlView::AttachViewModel(bool attach, Variant context) {
  // The bar's kind is added to the context before the base class sees it, so the model is attached
  // with it already in place.
  ViewOf::AttachViewModel(attach, members_bar::WithBar(std::move(context), Bar::kMeeting));
}

void HostControlView::OnTextsChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  SetChildButtonText(root_frame(), L"muteAllButton", texts.GetStr(kMuteAllText));
  SetChildButtonText(root_frame(), L"unMuteAllButton", texts.GetStr(kUnmuteAllText));
}

void HostControlView::OnEmphasisChanged(const Variant& emphasized) {
  if (emphasized.IsNull()) return;
  const auto mute_all = FindChildButton(root_frame(), L"muteAllButton");
  if (mute_all)
    mute_all->SetStyle(emphasized.AsBool() ? L"button_main_opt" : L"button_secondary_opt");
}

// The entries are kept even when no menu is open, because OpenMoreMenu fills the new menu from
// them. Only an open menu has to be changed at once.
void HostControlView::OnMoreMenuChanged(const Variant& entries) {
  if (entries.IsNull()) return;
  entries_ = entries;
  if (more_menu_ && more_menu_->IsOpen()) UpdateMoreMenu();
}

void HostControlView::OnHiddenChanged(const Variant& hidden) {
  if (!hidden.IsNull()) root_frame()->SetHidden(hidden.AsBool());
}

void HostControlView::OnLimitChecksChanged(const Variant& checks) {
  for (const Variant& check : checks.AsArray()) {
    const auto type = check.GetEnum<Limit>(kType);
    if (type == Limit{1}) continue;
    const hv::Ref<IHVMenuItem>& item = LimitItem(type).ref();
    if (item) item->SetChecked(check.GetBool(kChecked));
  }
}

// Each opening makes a new menu, so UpdateMoreMenu finds no items of an earlier one to keep. The
// items go in before the popup is placed.
void HostControlView::OpenMoreMenu() {
  more_menu_.Reset(CreateHVMenuByXtml(kMoreMenuSkin, root_frame()));
  UpdateMoreMenu();
  members_bar::PopupAtMoreButton(more_menu_, root_frame());
}

void HostControlView::UpdateMoreMenu() {
  if (!more_menu_) return;
  const auto entries = entries_.AsArray();
  const int wanted = static_cast<int>(entries.size());
  const int present = more_menu_->GetItemCount();
  // Items are only appended, so from the first one of the wrong kind on, all are made anew.
  int kept = 0;
  // Compares kinds only, not ids or texts. With item, separator, item in the menu and item, item,
  // separator, item wanted, the second place differs, so kept is 1: two items are destroyed, three
  // appended, and all four set up.
  while (kept < std::min(wanted, present) &&
         members_bar::IsSeparator(more_menu_->GetItemAt(kept)) ==
             members_bar::IsSeparator(entries[kept])) {
    ++kept;
  }
  // Goes from the end, so that removing an item doesn't shift the indexes still to be visited.
  for (int i = present - 1; i >= kept; --i) more_menu_->GetItemAt(i)->FinalDestroy();
  for (int i = kept; i < wanted; ++i) AppendItem(entries[i]);
  // Kept items are set up too, since one may now stand for another entry or have a new text or
  // check.
  for (int i = 0; i < wanted; ++i) SetUpItem(more_menu_->GetItemAt(i), entries[i]);
}

void HostControlView::AppendItem(const Variant& entry) {
  if (members_bar::IsSeparator(entry)) {
    more_menu_->AppendSeparator();
    return;
  }
  const hv::Ref<IHVMenuItem> item = CreateHVMenuItemByXtml(kMoreItemSkin, more_menu_);
  if (!item) return;
  more_menu_->AppendItem(item);
  // The handler captures no entry id: a kept item can be given to another entry later, so the
  // number is taken from the choice when it is made.
  On(item.Get(), hv::event::kMenuItemChosen, [this](IZRData* choice) {
    if (const auto id = members_bar::ChosenNumber(choice)) {
      SendAction(Action::kChoose, Variant::Object({{kId, *id}}));
    }
  });
}

void HostControlView::SetUpItem(IHVMenuItem* item, const Variant& entry) {
  if (!item) return;
  if (members_bar::IsSeparator(entry)) {
    item->SetName(members_bar::kSeparatorName);
    return;
  }
  ResetItem(item);
  item->SetChecked(entry.GetBool(kChecked));
  item->SetText(entry.GetWStr(kTitle));
  item->SetName(std::to_wstring(entry.GetInt32(kId)));
  item->SetMinSize(kItemSize);
  // Only the entry with this id can be greyed out; the flag is ignored on others. An entry without
  // the flag counts as enabled.
  if (entry.GetInt32(kId) == kEnableableEntry && !entry.GetBool(kIsEnable, true)) {
    item->SetToolTip(entry.GetWStr(kHoverTips));
    item->SetEnabled(false);
  }
  // The kLimitAll text decides whether there is a submenu; an entry that has kLimitInternal alone
  // gets none.
  if (entry.Has(kLimitAll)) AttachLimitMenu(item, entry);
}

void HostControlView::AttachLimitMenu(IHVMenuItem* item, const Variant& entry) {
  // ResetItem has already taken any former submenu off this item when the held menu is replaced
  // here.
  limit_menu_.Reset(CreateHVMenuByXtml(kLimitMenuSkin));
  if (!limit_menu_) return;
  AddLimitItem(entry, kLimitAll, Limit::kEveryone);
  AddLimitItem(entry, kLimitInternal, Limit::kInternal);
  item->SetSubMenu(limit_menu_);
}

void HostControlView::AddLimitItem(const Variant& entry, const char* key, Limit type) {
  if (!entry.Has(key)) return;
  hv::Owned<IHVMenuItem>& held = LimitItem(type);
  // Lets the former item go before its successor is made; the next call alone would create the new
  // one while the old was still held.
  held.Reset();
  held.Reset(CreateHVMenuItemByXtml(kLimitItemSkin, limit_menu_));
  if (!held) return;
  // An entry without kSelectId is compared as -1.
  held->SetChecked(entry.GetEnum<Limit>(kSelectId, Limit{-1}) == type);
  held->SetText(entry.GetWStr(key));
  held->SetName(std::to_wstring(static_cast<int>(type)));
  held->SetMinSize(kItemSize);
  limit_menu_->AppendItem(held);
  On(held.Get(), hv::event::kMenuItemChosen, [this](IZRData* choice) {
    if (const auto type = members_bar::ChosenNumber(choice)) {
      SendAction(Action::kLimitJoining, Variant::Object({{kType, *type}}));
    }
  });
}

hv::Owned<IHVMenuItem>& HostControlView::LimitItem(Limit type) {
  // There is no answer for "neither": whatever isn't kEveryone gets the internal item, so callers
  // must drop other values first.
  return type == Limit::kEveryone ? limit_all_ : limit_internal_;
}
