#include "ui/profile/pay_info_view.h"

#include "hv/dpi.h"
#include "util/app_text.h"

namespace {

using namespace contract::pay_info;

constexpr wchar_t kSkin[] = L"platformxtml:ProfilePayInfoView.xml|";
constexpr int kDetailGap = 4;
// What the model is told with kRebuilt.
constexpr int kRebuiltType = 2;

// Another kind keeps the look that the card had.
struct TypeLook {
  AccountType type;
  const wchar_t* style;  // Of the card.
  const wchar_t* badge;
};

constexpr TypeLook kLooks[] = {
    {AccountType::kFree, L"pay-card-free", L"res:app\\ProfileWnd\\free_badge.png"},
    {AccountType::kPro, L"pay-card-pro", L"res:app\\ProfileWnd\\pro_badge.png"},
    {AccountType::kEnterprise, L"pay-card-enterprise",
     L"res:app\\ProfileWnd\\enterprise_badge.png"},
    {AccountType::kEnterpriseTrial, L"pay-card-enterprise",
     L"res:app\\ProfileWnd\\enterprise_badge.png"},
    {AccountType::kTeam, L"pay-card-team", L"res:app\\ProfileWnd\\team_badge.png"},
};

// A colour written with or without its number sign; anything else is white.
hv::Color ColorOf(const framework::Variant& item, const char* key) {
  return util::app::ColorFromUtf8(item.GetStr(key), "#ffffff");
}

void SetText(IHVStatic* element, const framework::Variant& item, const char* text,
             const char* color) {
  if (!element) return;
  element->SetText(item.GetWStr(text));
  element->SetTextColor(ColorOf(item, color));
}

}  // namespace

void ProfilePayInfoView::ShowPayInfo() {
  panel_->SetHidden(false);
  if (!std::exchange(refreshed_on_activate_, false)) SendAction(Action::kRefresh);
}

bool ProfilePayInfoView::OwnsWindow(HWND window) const {
  return window && detail_window_ && detail_window_->GetHwnd() == window;
}

void ProfilePayInfoView::HideDetails() {
  if (detail_window_) detail_window_->Show(SW_HIDE);
}

void ProfilePayInfoView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCard, &ProfilePayInfoView::OnCard);
  Subscribe(model, Property::kCardAgain, &ProfilePayInfoView::OnCard);
  Subscribe(model, Property::kDetails, &ProfilePayInfoView::OnDetails);
}

hv::Ref<IHVFrame> ProfilePayInfoView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  panel_ = LoadSkin(std::wstring(kSkin) + L"ProfilePayInfoWnd", host);
  return root_frame();
}

void ProfilePayInfoView::OnActivate() {
  On(L"AccountTypeDetailButton", hv::event::kPointerEnter, &ProfilePayInfoView::ShowDetails);
  // The keyboard reads the details where the pointer does.
  On(L"AccountTypeDetailButton", hv::event::kFocusChanged, [this](IZRData* data) {
    if (data->GetBool(L"bFocus")) return ShowDetails();
    HideDetails();
  });
  SendAction(Action::kRefresh);
  refreshed_on_activate_ = true;
}

void ProfilePayInfoView::OnCard(const Variant& card) {
  if (card.IsNull()) return;
  hv::DestroyChildren(panel_, /*kept=*/1);
  UpdateCard(card);
  int position = 1;
  for (const Variant& row : card[kItems].AsArray()) AddRow(row, position++);
  SendAction(Action::kRebuilt, Variant::Object({{kType, kRebuiltType}}));
}

void ProfilePayInfoView::UpdateCard(const Variant& card) {
  type_ = card.GetEnum<AccountType>(kType);
  const auto frame = Find(L"AccountFrame");
  for (const TypeLook& look : kLooks) {
    if (look.type != type_) continue;
    frame->SetStyle(look.style);
    Find<IHVImage>(L"AccountTypeIcon")->SetImagePath(MakePlatformResPath(look.badge));
  }
  SetText(Find<IHVStatic>(L"AccountTypeStatic"), card, kTypeName, kTypeNameColor);

  const bool plain = type_ == AccountType::kFree || type_ == AccountType::kPro;
  const auto upgrade = Find<IHVButton>(L"AccountUpgradeButton");
  const auto company = Find<IHVStatic>(L"EnterpriseOrTeamStatic");
  const auto description = Find<IHVStatic>(L"AccountTypeDescStatic");
  company->SetHidden(plain || !card.GetBool(kCompanyShown));
  description->SetHidden(!plain);
  Find(L"AccountTypeDetailButton")->SetHidden(!plain || !card.GetBool(kDetailShown));
  upgrade->SetHidden(!plain || card.GetStr(kUpgradeText).empty());
  if (plain) {
    SetText(description, card, kDescription, kDescriptionColor);
    upgrade->SetText(card.GetWStr(kUpgradeText));
    OnClick(upgrade, [this, tag = card.GetInt32(kUpgradeTag)] { SendClick(tag); });
  } else {
    SetText(company, card, kCompanyName, kCompanyColor);
    Find(L"AccountTypeIcon")->SetHidden(!card.GetBool(kBadgeShown));
  }
  for (const auto& [key, element] :
       {std::pair{kBadgeUrl, L"AccountTypeIcon"}, std::pair{kBackgroundUrl, L"AccountFrame"}}) {
    if (card.GetStr(key).empty()) continue;
    image_views_.push_back(
        MakeChild<ImageView>(contract::image::kModelId, Find(element), {}, card.GetStr(key)));
    image_views_.back()->SetzOrder(99);
  }
}

void ProfilePayInfoView::AddRow(const Variant& row, int position) {
  const auto item = CreateHVFrameByXtml(std::wstring(kSkin) + L"ProfilePayInfoListItem");
  panel_->InsertFrame(item, position);
  SetText(FindChildStatic(item, L"TitleStatic"), row, kTitle, kTitleColor);
  const int tag = row.GetInt32(kButtonTag);
  const auto link = FindChildButton(item, L"ContentStaticBtn");
  const auto content = FindChildStatic(item, L"ContentStatic");
  const bool clickable = row.GetBool(kContentClickable);
  link->SetHidden(!clickable);
  content->SetHidden(clickable);
  if (clickable) {
    link->SetText(row.GetWStr(kContent));
    link->SetToolTip(row.GetWStr(kContentTips));
    OnClick(link, [this, tag] { SendClick(tag); });
  } else {
    SetText(content, row, kContent, kContentColor);
    content->SetToolTip(row.GetWStr(kContentTips));
  }
  const auto button = FindChildButton(item, L"ItemButton");
  button->SetHidden(!row.GetBool(kButtonShown));
  if (!row.GetBool(kButtonShown)) return;
  SetText(button, row, kButtonTitle, kButtonColor);
  OnClick(button, [this, tag] { SendClick(tag); });
}

void ProfilePayInfoView::OnDetails(const Variant& details) {
  if (details.IsNull()) return;
  BuildDetailWindow(details);
  if (!detail_content_) return;
  hv::DestroyChildren(detail_content_, /*kept=*/1);
  for (const Variant& entry : details[kItems].AsArray()) {
    const auto item =
        CreateHVFrameByXtml(std::wstring(kSkin) + L"ProfilePayInfoDetailItem", detail_content_);
    // A row that went while it was being filled (a newer list replaced it) is left alone.
    const auto title = FindChildStatic(item, L"DetailItemTitleStatic");
    const auto date = FindChildStatic(item, L"DetailItemDateStatic");
    const auto button = FindChildButton(item, L"DetailItemButton");
    if (!title || !date || !button) continue;
    title->SetText(entry.GetWStr(kTitle) + entry.GetWStr(kContent));
    title->SetTextColor(ColorOf(entry, kTitleColor));
    SetText(date, entry, kDate, kDateColor);
    button->SetText(entry.GetWStr(kButtonTitle));
    OnClick(button, [this] { SendAction(Action::kDetailClick); });
  }
}

// Once: later details keep the first title. A window that went with the personal center's is
// made again.
void ProfilePayInfoView::BuildDetailWindow(const Variant& details) {
  if (detail_window_ && !detail_window_->IsDestroyed()) return;
  detail_window_ =
      CreateHVFrameByXtml(std::wstring(kSkin) + L"ProfilePayInfoDetailWnd", parent_frame());
  detail_content_ = FindChildFrame(detail_window_, L"DetailContentPanel");
  SetText(FindChildStatic(detail_window_, L"DetailTitleStatic"), details, kTitle, kTitleColor);
}

// Centred under the details button, without taking the focus from the personal center.
void ProfilePayInfoView::ShowDetails() {
  if (!detail_window_ || detail_window_->IsVisible()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT button = Find(L"AccountTypeDetailButton")->GetScreenRect();
  const SIZE size = hv::SizeOf(detail_window_->GetRect());
  detail_window_->SetPosition(
      {button.left - (size.cx - hv::Width(button)) / 2, button.bottom + kDetailGap});
  detail_window_->Show(SW_SHOWNA);
}

void ProfilePayInfoView::SendClick(int tag) {
  SendAction(Action::kClick, Variant::Object({{kTag, tag}, {kFrom, 0}}));
}
