/*
 * Passes the bar's clicks to the model as actions, and takes texts, visibility and the settings
 * list back through subscribed properties. The last settings list is kept: a click on the more
 * button builds a new menu from it, and a list that arrives while that menu is open updates its
 * items in place. Choosable items carry their entry's id as their name, and a choice goes back to
 * the model as that number.
 */
#include "ui/inmeeting/view/members/waiting_host_control_view.h"

#include <string>

#include "ui/inmeeting/view/members/bar_layout.h"
#include "util/log.h"

namespace {

using namespace contract::host_control;

}  // namespace

void WaitingHostControlView::SetDocked(bool docked) { members_bar::SetDocked(stub_, docked); }

// Once a root frame exists it is handed back as it is, so the skin is loaded once and stub_ keeps
// pointing into that frame.
hv::Ref<IHVFrame> WaitingHostControlView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  LoadSkin(L"platformxtml:InMeetingMemberView.xml|waitingHostCtrlFrame", host);
  stub_ = Find(L"stubFrame");
  return root_frame();
}

void WaitingHostControlView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kWaitingTexts, &WaitingHostControlView::OnButtonTextsChanged);
  Subscribe(model, Property::kMoreMenu, &WaitingHostControlView::OnSettingListChanged);
  Subscribe(model, Property::kHidden, &WaitingHostControlView::OnHiddenChanged);
}

void WaitingHostControlView::OnActivate() {
  OnClick(L"moreCtrlButton", &WaitingHostControlView::OnMoreCtrlButtonClick);
  OnClick(L"removeAllOutButton", [this] { SendAction(Action::kRemoveAllFromWaitingRoom); });
  OnClick(L"allowAllInButton", [this] { SendAction(Action::kAdmitAll); });
}

// The menu goes together with the list it was built from, so neither outlasts the activation.
void WaitingHostControlView::OnDeactivate() {
  setting_list_ = {};
  more_menu_.Reset();
}

// The context is marked with this bar on detach as well as on attach.
void WaitingHostControlView::AttachViewModel(bool attach, Variant context) {
  ViewOf::AttachViewModel(attach, members_bar::WithBar(std::move(context), Bar::kWaitingRoom));
}

void WaitingHostControlView::SetAnyoneWaiting(bool anyone) {
  for (const wchar_t* name : {L"removeAllOutButton", L"allowAllInButton"}) {
    FindChild<IHVFrame>(root_frame(), name)->SetEnabled(anyone);
  }
}

void WaitingHostControlView::OnButtonTextsChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  SetChildButtonText(root_frame(), L"removeAllOutButton", texts.GetStr(kRemoveAllText));
  SetChildButtonText(root_frame(), L"allowAllInButton", texts.GetStr(kAdmitAllText));
}

void WaitingHostControlView::OnHiddenChanged(const Variant& hidden) {
  if (!hidden.IsNull()) root_frame()->SetHidden(hidden.AsBool());
}

void WaitingHostControlView::OnSettingListChanged(const Variant& list) {
  if (list.IsNull()) return;
  // Kept before the menu is looked at, so a list that cannot be applied now still serves the next
  // opening.
  setting_list_ = list;
  if (!more_menu_ || !more_menu_->IsOpen()) return;
  const auto entries = setting_list_.AsArray();
  const int count = more_menu_->GetItemCount();
  if (count != static_cast<int>(entries.size())) {
    ORVANE_LOG(Error) << "item_count != items.size().";
    return;
  }
  // A line cannot turn into an entry, nor an entry into a line: such a list waits, like one of
  // another length, for the next opening.
  for (int i = 0; i < count; ++i) {
    // Every position is compared before any item is changed: a mismatch at the last one leaves the
    // open menu wholly as it was, not half updated.
    if (members_bar::IsSeparator(more_menu_->GetItemAt(i)) !=
        members_bar::IsSeparator(entries[i])) {
      ORVANE_LOG(Error) << "the menu's separators moved.";
      return;
    }
  }
  for (int i = 0; i < count; ++i) UpdateMenuItem(more_menu_->GetItemAt(i), entries[i]);
}

void WaitingHostControlView::OnMoreCtrlButtonClick() {
  // Drops the menu of the previous opening, so each opening shows the latest list.
  more_menu_.Reset(
      CreateHVMenuByXtml(L"platformxtml:InMeetingMemberView.xml|hostMoreCtrlMenu", root_frame()));
  if (!more_menu_) return;
  for (const Variant& entry : setting_list_.AsArray()) {
    if (members_bar::IsSeparator(entry)) {
      more_menu_->AppendSeparator();
      // The separator just appended is the last item; here it gets the separator name in place of
      // an id.
      UpdateMenuItem(more_menu_->GetItemAt(more_menu_->GetItemCount() - 1), entry);
      continue;
    }
    const hv::Ref<IHVMenuItem> item = CreateHVMenuItemByXtml(
        L"platformxtml:InMeetingMemberView.xml|moreHostCtrlMenuItem", more_menu_);
    if (!item) continue;
    more_menu_->AppendItem(item);
    UpdateMenuItem(item, entry);
    On(item.Get(), hv::event::kMenuItemChosen, &WaitingHostControlView::OnMoreMenuItemClick);
  }
  members_bar::PopupAtMoreButton(more_menu_, root_frame());
}

void WaitingHostControlView::UpdateMenuItem(IHVMenuItem* item, const Variant& entry) {
  if (!item) return;
  if (members_bar::IsSeparator(entry)) {
    item->SetName(members_bar::kSeparatorName);
    return;
  }
  item->SetChecked(entry.GetBool(kChecked));
  item->SetText(entry.GetWStr(kTitle));
  // The id travels as text, so an entry with id 7 names its item "7".
  item->SetName(std::to_wstring(entry.GetInt32(kId)));
}

void WaitingHostControlView::OnMoreMenuItemClick(IZRData* choice) {
  // A choice that yields no number sends nothing.
  if (const auto id = members_bar::ChosenNumber(choice)) {
    SendAction(Action::kChoose, Variant::Object({{kId, *id}}));
  }
}
