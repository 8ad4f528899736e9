/*
 * Shows the member panel's control bar as the model describes it and sends each click back as an
 * action. BuildFrame finds the skin's parts, the subscriptions fill them, and OnActivate connects
 * the clicks. A listed button carries its action in its data, while an item of the "more" menu
 * carries its index as its name. Listed buttons are kept in a pool that is reused from one list to
 * the next.
 */
#include "ui/inmeeting/view/members/member_control_view.h"

#include "basalt/data.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "ui/inmeeting/view/members/bar_layout.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::member_control;

// ShowListedButton writes the action under this key and OnControlButtonClick reads it back.
constexpr wchar_t kActionKey[] = L"action";
// Around the measured title of a listed button.
constexpr SIZE kListedButtonPadding = {48, 4};
constexpr hv::Insets kListedButtonMargin = {.left = 16};

}  // namespace

void MemberControlView::SetStubHidden(bool hidden) { members_bar::SetDocked(stub_, hidden); }

hv::Ref<IHVFrame> MemberControlView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:InMeetingMemberView.xml|memberCtrlFrame", host);
  stub_ = Find(L"stubFrame");
  button_panel_ = Find<IHVStackPanel>(L"controlButtonPanel");
  // These start hidden, so that no button shows before the model has described it.
  hv::helper::SetChildHidden(root_frame(), L"muteMicButton", true);
  hv::helper::SetChildHidden(root_frame(), L"handsUpButton", true);
  if (!font_) font_ = hv::theme::GetFont(contract::theme::kLabelFont);
  return root_frame();
}

void MemberControlView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kHidden, &MemberControlView::OnHiddenChanged);
  Subscribe(model, Property::kHandsUp, &MemberControlView::OnHandsUpChanged);
  Subscribe(model, Property::kMoreButton, &MemberControlView::OnMoreButtonChanged);
  Subscribe(model, Property::kMoreMenu, &MemberControlView::OnMoreMenuItems);
  Subscribe(model, Property::kButtons, &MemberControlView::OnControlButtonList);
}

// Connects the skin's buttons and those already in the pool; a button made later is connected by
// ListedButton.
void MemberControlView::OnActivate() {
  OnClick(L"handsUpButton", [this] { SendAction(Action::kHandsUp); });
  OnClick(L"muteMicButton", [this] { SendAction(Action::kMuteMic); });
  OnClick(L"moreCtrlButton", [this] { SendAction(Action::kMore); });
  // The listed buttons lost their handlers with the others.
  for (const hv::Ref<IHVButton>& button : buttons_) {
    OnClick(button.Get(),
            [this](int, IHVFrame* sender, IZRData*) { OnControlButtonClick(sender); });
  }
}

void MemberControlView::OnDeactivate() { more_menu_.Reset(); }

void MemberControlView::OnHiddenChanged(const Variant& hidden) {
  if (!hidden.IsNull()) root_frame()->SetHidden(hidden.AsBool());
}

// A null entry leaves the button as it was. Loading only disables it, so it stays in its place
// while a request is under way.
void MemberControlView::OnHandsUpChanged(const Variant& button) {
  const auto hands_up = FindChildButton(root_frame(), L"handsUpButton");
  if (!hands_up || button.IsNull()) return;
  hands_up->SetText(button.GetWStr(kText));
  hands_up->SetHidden(button.GetBool(kHidden));
  hands_up->SetEnabled(!button.GetBool(kLoading));
}

void MemberControlView::OnMoreButtonChanged(const Variant& button) {
  const auto more = FindChildButton(root_frame(), L"moreCtrlButton");
  if (!more || button.IsNull()) return;
  more->SetText(button.GetWStr(kText));
  more->SetHidden(button.GetBool(kHidden));
}

// The menu opens when its entries arrive, not on the click itself: the click only sends kMore.
// Each arrival replaces the former menu and pops up a new one.
void MemberControlView::OnMoreMenuItems(const Variant& items) {
  if (!root_frame()) return;
  more_menu_.Reset(
      CreateHVMenuByXtml(L"platformxtml:InMeetingMemberView.xml|memberMoreCtrlMenu", root_frame()));
  if (!more_menu_) return;
  const auto& entries = items.AsArray();
  for (size_t i = 0; i < entries.size(); ++i) {
    const hv::Ref<IHVMenuItem> item = CreateHVMenuItemByXtml(
        L"platformxtml:InMeetingMemberView.xml|moreMemberCtrlMenuItem", more_menu_);
    if (!item) continue;
    more_menu_->AppendItem(item);
    item->SetText(entries[i].GetWStr(kTitle));
    // The name is the entry's index in the model's list, not the position in the menu. If the
    // second of three items could not be made, the others are still named 0 and 2, and a click on
    // the last sends 2.
    item->SetName(std::to_wstring(i));
    On(item.Get(), hv::event::kMenuItemChosen, &MemberControlView::OnMoreMenuItemClick);
  }
  members_bar::PopupAtMoreButton(more_menu_, root_frame());
}

void MemberControlView::OnControlButtonList(const Variant& list) {
  const Variant& entries = list[kControlButtonList];
  if (!button_panel_ || !entries.IsArray()) return;
  const auto& array = entries.AsArray();
  for (size_t i = 0; i < array.size(); ++i) ShowListedButton(ListedButton(i), array[i]);
  // With four buttons in the pool and two entries, buttons 0 and 1 are filled and 2 and 3 are
  // hidden, ready for a longer list.
  for (size_t i = array.size(); i < buttons_.size(); ++i) buttons_[i]->SetHidden(true);
  button_panel_->UpdateLayout();
}

// Grows the pool up to `index` and returns that button, or null when one could not be made. The
// caller has checked button_panel_. A button's place in the panel is its index in the pool, which
// keeps the buttons in the order of the entries.
hv::Ref<IHVButton> MemberControlView::ListedButton(size_t index) {
  while (buttons_.size() <= index) {
    const hv::Ref<IHVButton> button = hv::Make<IHVButton>();
    if (!button) return nullptr;
    // ShowListedButton sets the size itself, from the measured title.
    button->SetAutoSize(false, false);
    button->Create(button_panel_, nullptr);
    button_panel_->InsertFrame(button, static_cast<int>(buttons_.size()));
    buttons_.push_back(button);
    OnClick(button.Get(),
            [this](int, IHVFrame* sender, IZRData*) { OnControlButtonClick(sender); });
  }
  return buttons_[index];
}

void MemberControlView::ShowListedButton(const hv::Ref<IHVButton>& button, const Variant& entry) {
  if (!button) return;
  const std::wstring title = entry.GetWStr(kTitle);
  // Measured with the same font that the button gets below, or the title would not fit its size. A
  // title of 56 by 20 gives a button of 104 by 24.
  const SIZE text = hv::helper::CalcTextSize(font_, title);
  button->SetStyle(entry.GetEnum(kType, ButtonType::kPlain) == ButtonType::kMain
                       ? L"button_main_opt"
                       : L"app-textButton");
  button->SetSize({text.cx + kListedButtonPadding.cx, text.cy + kListedButtonPadding.cy});
  button->SetAlignment(L"CENTER");
  button->SetMargin(kListedButtonMargin);
  button->SetFont(font_);
  button->SetText(title);
  // Replaced at each refresh, since a reused button may now stand for another action. The click
  // handler reads it at the time of the click and so needs no index of its own.
  const auto data = Util::Data::CreateZRData();
  data->SetInt(kActionKey, entry.GetInt32(kAction));
  button->SetData(data);
  // An earlier, shorter list may have hidden this button.
  button->SetHidden(false);
}

void MemberControlView::OnControlButtonClick(IHVFrame* sender) {
  const ATL::CComPtr<IHVButton> button = ATL::QueryAs<IHVButton>(sender);
  IZRData* data = button ? button->GetData() : nullptr;
  if (!data) return;
  SendAction(static_cast<Action>(data->GetInt(kActionKey)));
}

// A choice that yields no number sends nothing.
void MemberControlView::OnMoreMenuItemClick(IZRData* data) {
  const std::optional<int> index = members_bar::ChosenNumber(data);
  if (index) SendAction(Action::kChooseMore, Variant::Object({{kId, *index}}));
}
