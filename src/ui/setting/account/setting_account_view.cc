/*
 * Keeps the account card's rows as variants and gives the list a frame for each when asked.
 * OnUIData replaces the rows, and GetItemFrame parses one into a new or recycled frame. Clicks
 * come back through IAccountSettingEvent with the row's type and leave as model actions. Unfolding
 * takes two steps: OnItemFoldClick flips the row's flag and sends the row, and
 * OnItemDetailsChanged stores the details that come back and redraws. Between the two,
 * keyboard_fold_ remembers which arrow should get the focus again.
 */
#include "ui/setting/account/setting_account_view.h"

#include <utility>

#include "hv/drawing.h"
#include "hv/events.h"
#include "hv/image.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "util/app_text.h"

namespace {

using namespace contract::setting_account;

constexpr wchar_t kSkin[] = L"platformxtml:SettingAccount.xml|";

// The banners of the two plain editions; the others keep the skin's.
struct Banner {
  AccountType type;
  const wchar_t* background;
  const wchar_t* badge;
};

constexpr Banner kBanners[] = {
    {AccountType::kFree, L"platformres:app\\setting_Wnd\\account\\image_1.png",
     L"platformres:app\\setting_Wnd\\account\\free_badge.png"},
    {AccountType::kPro, L"platformres:app\\setting_Wnd\\account\\image_2.png",
     L"platformres:app\\setting_Wnd\\account\\pro_badge.png"},
};

const SettingPageRegistration kPage(contract::setting::Tab::kAccount, [](SettingView& window,
                                                                         IHVFrame* container) {
  return window.CreateTabPage<SettingAccountView>(kModelId, container);
});

// "#RRGGBB"; black when missing.
hv::Color ColorOf(const framework::Variant& data, const char* key) {
  return util::app::ColorFromUtf8(data.GetStr(key), "#000000");
}

void SetText(IHVStatic* element, const framework::Variant& data, const char* text,
             const char* color) {
  if (!element) return;
  element->SetText(data.GetWStr(text));
  element->SetTextColor(ColorOf(data, color));
}

}  // namespace

hv::Ref<IHVFrame> SettingAccountView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // kSkin ends with the bar, so the frame's name is simply appended:
  // "platformxtml:SettingAccount.xml|TabAccount".
  return CreateMainWnd(std::wstring(kSkin) + L"TabAccount", host);
}

void SettingAccountView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCard, &SettingAccountView::OnUIData);
  Subscribe(model, Property::kDetails, &SettingAccountView::OnItemDetailsChanged);
}

void SettingAccountView::OnActivate() {
  CreateListView(Find(L"ItemListView"));
  // upgrade_ is read at the click, so the action carries the tag of the latest card.
  OnClick(L"Action", [this] { SendAction(Action::kClick, upgrade_); });
  // Hidden until a card comes, and before the refresh is sent: if the answer came within that
  // call, hiding afterwards would cover the new card.
  Find(L"TopFrame")->SetHidden(true);
  SendAction(Action::kRefresh);
}

void SettingAccountView::OnUIData(const Variant& card) {
  // Any other value leaves the last card and its rows in place.
  if (!card.IsObject()) return;
  Find(L"TopFrame")->SetHidden(false);
  const auto type = card.GetEnum<AccountType>(kType);
  upgrade_ = Variant::Object({{kTag, card[kUpgradeTag]}, {kFrom, kFromSettings}});
  SetText(Find<IHVStatic>(L"Title"), card, kTypeName, kTypeNameColor);
  SetText(Find<IHVStatic>(L"Info"), card, kDescription, kDescriptionColor);
  const auto action = Find<IHVButton>(L"Action");
  action->SetText(card.GetWStr(kUpgradeText));
  action->SetHidden(card.GetStr(kUpgradeText).empty());
  // A card without items keeps the present rows, while an empty list of items removes them.
  if (card.Has(kItems)) {
    const auto items = card[kItems].AsArray();
    rows_.assign(items.begin(), items.end());
  }
  for (const Banner& banner : kBanners) {
    if (banner.type != type) continue;
    Find(L"TopFrame")->SetBackground(hv::MakeImageDrawing(banner.background));
    Find<IHVImage>(L"Logo")->SetImagePath(banner.badge);
  }
  // A new card may bring quite different rows, so here the list is reset, unlike when only details
  // arrive.
  NotifyDataChanged(true);
}

void SettingAccountView::OnItemDetailsChanged(const Variant& details) {
  if (details.IsNull()) return;
  Variant* row = FindRow(details.GetInt32(kRowType));
  // The rows may have been replaced since the details were asked for; details for a type no longer
  // listed are dropped.
  if (!row) return;
  row->Set(kDetails, details[kItems]);
  // The rows stay where the user scrolled them: only the unfolded one grows.
  NotifyDataChanged(/*reset=*/false);
  // The list makes its rows anew, and the arrow that unfolded them would lose the keyboard.
  const int type = std::exchange(keyboard_fold_, -1);
  // The request was cleared above whether or not it matches, so it serves one delivery at most.
  // After a keyboard fold of type 2, details for 2 give its arrow the focus; if details for 5 come
  // first, the request is spent and the focus is not moved.
  if (type == details.GetInt32(kRowType) && row_frames_.contains(type)) {
    row_frames_[type]->FocusFold();
  }
}

ATL::CComPtr<IHVFrame> SettingAccountView::GetItemFrame(const uikit::ItemRequest& request) {
  // An index outside the rows gets no frame.
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const auto recycled = ATL::QueryAs<IAccountSettingItem>(request.recycled);
  // Reuses the offered frame if it is one of these rows, and otherwise makes one, which needs a
  // parent.
  ATL::CComPtr<IAccountSettingItem> row =
      recycled ? ATL::CComPtr<IAccountSettingItem>(recycled.Get())
               : (request.parent ? CreateAccountSettingItem(request.parent) : nullptr);
  if (!row) return nullptr;
  row->SetEventSink(this);
  Variant& data = rows_[request.index];
  // The position is written into the stored row itself, so the row that OnItemFoldClick sends
  // carries it: the third row has 2.
  data.Set(kId, request.index);
  const AccountItemData parsed = ParseAccountItemData(data);
  row->SetData(parsed);
  // If two rows share a type, the one drawn last is kept here.
  row_frames_[parsed.type] = row;
  return ATL::CComPtr<IHVFrame>(row.Get());
}

// The pointer leads into rows_ and holds only until OnUIData next replaces them, so callers use it
// at once and do not store it.
framework::Variant* SettingAccountView::FindRow(int type) {
  for (Variant& row : rows_) {
    if (row.GetInt32(kRowType) == type) return &row;
  }
  return nullptr;
}

void SettingAccountView::OnItemActionClick(int type) {
  if (const Variant* row = FindRow(type)) {
    SendAction(Action::kClick,
               Variant::Object({{kTag, (*row)[kButtonTag]}, {kFrom, kFromSettings}}));
  }
}

void SettingAccountView::OnItemFoldClick(int type, bool by_keyboard) {
  Variant* row = FindRow(type);
  if (!row) return;
  // Unfolding with the pointer also cancels a keyboard request that is still waiting.
  keyboard_fold_ = by_keyboard ? type : -1;
  // Flipped before sending, so the model receives the state the user asked for: a folded row goes
  // out with true. The list is not redrawn here.
  row->Set(kShowDetail, !row->GetBool(kShowDetail));
  SendAction(Action::kFold, *row);
}

// Only while the user works in this program.
void SettingAccountView::OnItemTips(bool show, const std::wstring& tips, IHVFrame* frame) {
  if (!show) return HideTipsBubble();
  ShowTipsBubble(tips, frame, {.only_in_foreground = true});
}
