#include "ui/profile/profile_view.h"

#include <algorithm>
#include <map>

#include "contract/pages.h"
#include "contract/update.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "ui/common/image_view.h"
#include "uikit/avatar/avatar_view.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/app_settings.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::profile;

constexpr wchar_t kSkin[] = L"platformxtml:ProfileView.xml|";
constexpr SIZE kSeparatorSize = {285, 10};
constexpr int kNameWidth = 137;
constexpr int kNameWidthBesideTag = 112;
constexpr int kCompanyWidth = 180;
constexpr SIZE kEnterpriseTagSize = {65, 18};
constexpr wchar_t kNewTip[] = L"platformres:app\\ProfileWnd\\new.png";
constexpr wchar_t kEnterpriseTag[] = L"res:app\\ProfileWnd\\profile_account_type_enterprise_en.png";
constexpr wchar_t kEnterpriseTagChinese[] =
    L"res:app\\ProfileWnd\\personal_center_tag_company_normal.png";
constexpr wchar_t kTeamTag[] = L"res:app\\ProfileWnd\\profile_team_icon.png";

// The action of a click on a row of each type, when the row may be clicked.
const std::map<CellType, Action> kCellActions = {
    {CellType::kPersonalInfo, Action::kPersonalInfo},
    {CellType::kEmail, Action::kEmail},
    {CellType::kSettings, Action::kSettings},
    {CellType::kFeedback, Action::kFeedback},
    {CellType::kAbout, Action::kAbout},
    {CellType::kPracticeCenter, Action::kPracticeCenter},
    {CellType::kMessages, Action::kMessages},
    {CellType::kPersonalMeetingCode, Action::kPersonalMeetingCode},
    {CellType::kCards, Action::kCards},
};

void SetTextAndColor(IHVStatic* element, std::wstring_view text, std::string_view color) {
  element->SetText(text);
  element->SetTextColor(util::app::ColorFromUtf8(color, "#ffffff"));
}

void SetMaxWidth(IHVFrame* element, int width) { element->SetMaxSize({width, -1}); }

hv::Ref<IHVFrame> MakeRow(std::wstring_view name, IHVFrame* parent) {
  return CreateHVFrameByXtml(kSkin + std::wstring(name), parent);
}

}  // namespace

void ProfileView::Show(const Variant& params) {
  const auto window = this->window();
  if (!window) {
    ORVANE_LOG(Error) << "profile_wnd_ is nullptr.";
    return;
  }
  if (params.Has(contract::profile_page::kX) && params.Has(contract::profile_page::kY)) {
    PlaceWindow(
        {params.GetInt32(contract::profile_page::kX), params.GetInt32(contract::profile_page::kY)});
  }
  show_pending_ = true;
  StartFocusWatch();
  SendAction(Action::kRefresh);
}

void ProfileView::DoModal() { RunViewModal(*this, "profile_wnd_ is nullptr."); }

void ProfileView::Hide() {
  if (root_frame()) root_frame()->SetHidden(true);
}

HWND ProfileView::GetWndHandle() const {
  if (!root_frame()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return nullptr;
  }
  return root_frame()->GetHwnd();
}

void ProfileView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kProfileInfo, &ProfileView::OnProfileInfoChanged);
  Subscribe(model, Property::kRuvionBinding,
            [this](const Variant& binding) { ruvion_bound_ = binding.GetBool(kIsRuvionBound); });
  Subscribe(model, Property::kSwitchIdentityShown,
            [this](const Variant& shown) { OnSwitchIdentityShown(shown.AsBool()); });
  Subscribe(model, Property::kSwitchIdentityDot,
            [this](const Variant& shown) { OnSwitchIdentityDot(shown.AsBool()); });
}

hv::Ref<IHVFrame> ProfileView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVPopupWin>(std::wstring(kSkin) + L"PersonalCenterViewWnd", host);
  if (!window) return {};
  window->Center();
  content_ = Find(L"content");
  content_frame_ = Find(L"content_frame");
  return root_frame();
}

void ProfileView::OnActivate() {
  OnClick(L"UpgradeToVipBtn", [this] { SendAction(Action::kUpgrade); });
  OnClick(L"UsernameBtn", [this] {
    if (nickname_clickable_) SendAction(Action::kEditNickname);
  });
  OnClick(L"renameBtn", [this] { SendAction(Action::kEditNickname); });
  On(root_frame(), hv::event::kPopupAutoHidden, [this] { OnHidden(); });
  avatar_view_ = AvatarViewManager::GetInstance().CreateAvatarView(Find(L"HeadFrame"));
  if (avatar_view_) avatar_view_->Update();
  StartFocusWatch();
  if (pay_tag_image_view_) pay_tag_image_view_->Reactivate();
}

void ProfileView::OnDeactivate() {
  focus_watch_.Stop();
  if (pay_tag_image_view_) pay_tag_image_view_->Deactivate();
}

// Centred under the point, whose units are the screen's.
void ProfileView::PlaceWindow(POINT point) {
  const CDPIScaleIgnoreHelper device_pixels;
  const SIZE size = hv::SizeOf(root_frame()->GetRect());
  root_frame()->SetPosition({point.x - size.cx / 2, point.y});
}

// Filled, the card can be taller than the room under the avatar: it moves up, and in from the
// sides, so that all of it, the sign-out at its foot too, stays on the monitor.
void ProfileView::KeepOnItsMonitor() {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT card = root_frame()->GetScreenRect();
  const RECT area = hv::helper::GetWorkAreaFromRect(card);
  const LONG left = std::max(area.left, std::min(card.left, area.right - (card.right - card.left)));
  const LONG top = std::max(area.top, std::min(card.top, area.bottom - (card.bottom - card.top)));
  if (left != card.left || top != card.top) root_frame()->SetPosition({left, top});
}

void ProfileView::StartFocusWatch() {
  focus_watch_.StartRepeating(kFocusWatchMs, [this] { OnFocusWatch(); });
}

// Like a menu, the card goes as soon as another window is in front, unless that is one of its own.
void ProfileView::OnFocusWatch() {
  if (!root_frame()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  const HWND foreground = GetForegroundWindow();
  const HWND nickname_page =
      QueryPage(contract::page::kProfileNickname, kWindowHandleQuery).AsPtr<HWND>();
  const bool card_pop_up = pay_info_view_ && pay_info_view_->OwnsWindow(foreground);
  if (foreground == root_frame()->GetHwnd() || (nickname_page && foreground == nickname_page) ||
      card_pop_up || IsToastForeground()) {
    return;
  }
  if (root_frame()->IsVisible()) Hide();
  OnHidden();
}

// What the next show rebuilds is not seen before it.
void ProfileView::OnHidden() {
  focus_watch_.Stop();
  if (pay_info_view_) pay_info_view_->HideDetails();
  ClearCells();
  messages_entrance_.Reset();
}

// ---- The header --------------------------------------------------------------------------------

void ProfileView::OnProfileInfoChanged(const Variant& info) {
  const Variant& header = info[kHeader];
  nickname_clickable_ = header.GetBool(kNicknameClickable);
  if (header.GetBool(kAccountCardShown) && !pay_info_view_) {
    pay_info_view_ =
        MakeChild<ProfilePayInfoView>(contract::pay_info::kModelId, Find(L"PayCardPanel"));
  }
  const bool on_show = show_pending_ || root_frame()->IsVisible();
  if (header.GetBool(kMessagesShown) && !messages_entrance_ && on_show) {
    messages_entrance_ = MakeChild<ProfileMessageCenterEntranceView>(
        contract::message_center_entrance::kModelId, Find(L"UserInfoPanel"));
  }
  UpdateHeader(header);
  BuildCells(info);
  if (!std::exchange(show_pending_, false)) return;
  if (pay_info_view_) pay_info_view_->ShowPayInfo();
  KeepOnItsMonitor();
  window()->Show(SW_SHOW);
  BringFrameWindowToTop(root_frame());
  // The watch may have ended while the card waited for these data.
  StartFocusWatch();
}

void ProfileView::UpdateHeader(const Variant& header) {
  Find(L"renameBtn")->SetHidden(!header.GetBool(kCanRename));
  const auto name = Find<IHVButton>(L"UsernameBtn");
  SetMaxWidth(name, kNameWidth);
  SetTextAndColor(name, header.GetWStr(kNickname), header.GetStr(kNicknameColor));

  const auto tag = Find(L"AccountTypeFrame");
  tag->SetHidden(!header.GetBool(kPayTagShown));
  if (!header.GetBool(kPayTagShown)) return;
  SetAccountTag(header);

  const auto company = Find<IHVButton>(L"CorpName");
  company->SetHidden(!header.GetBool(kCompanyShown));
  if (!header.GetBool(kCompanyShown)) return;
  SetMaxWidth(company, kCompanyWidth);
  SetTextAndColor(company, header.GetWStr(kCompanyName), header.GetStr(kCompanyColor));
}

void ProfileView::SetAccountTag(const Variant& header) {
  const auto tag = FindChildImage(Find(L"AccountTypeFrame"), L"accountTagImage");
  switch (header.GetEnum<PayTag>(kPayTag)) {
    case PayTag::kEnterprise:
      if (util::app::GetCurrnetLanguage() == util::app::kSimplifiedChinese) {
        return tag->SetImagePath(MakePlatformResPath(kEnterpriseTagChinese));
      }
      SetMaxWidth(Find(L"UsernameBtn"), kNameWidthBesideTag);
      tag->SetImagePath(MakePlatformResPath(kEnterpriseTag));
      {
        const CDPIScaleIgnoreHelper device_pixels;
        tag->SetSize(Util::HV::DPI::Scaled(kEnterpriseTagSize));
      }
      return;
    case PayTag::kTeam:
      return tag->SetImagePath(MakePlatformResPath(kTeamTag));
    default:
      tag->SetImagePath(L"");
      return SetPayTagIcon(header.GetStr(kPayTagIcon));
  }
}

// Made once: a later icon is not shown.
void ProfileView::SetPayTagIcon(const std::string& path) {
  if (path.empty() || pay_tag_image_view_) return;
  pay_tag_image_view_ =
      MakeChild<ImageView>(contract::image::kModelId, Find(L"AccountTypeFrame"), {}, path);
}

// ---- The list ----------------------------------------------------------------------------------

// Only the switch-identity row and the button frame are kept; the other rows go.
void ProfileView::ClearCells() {
  for (const auto& kept : {switch_identity_item_, button_frame_}) {
    if (kept) content_->DelFrame(kept);
  }
  hv::DestroyChildren(content_);
  cells_.clear();
}

void ProfileView::BuildCells(const Variant& info) {
  ClearCells();
  pmi_item_.Reset();
  bool has_meeting_code = false;
  for (const Variant& item : info[kList].AsArray()) BuildCell(item, has_meeting_code);
  if (info.Has(kPmi)) BuildCell(info[kPmi], has_meeting_code);
  BuildSwitchIdentityRow(info[kSwitchIdentityButton]);
  BuildButtonFrame(info[kLogoutButton]);
  OnSwitchIdentityShown(info[kSwitchIdentityButton].GetBool(kVisible));
  Find<IHVScrollView>(L"listDetailScrollView")->HideScrollBar(hv::Axis::kVertical);
}

void ProfileView::BuildCell(const Variant& item, bool& has_meeting_code) {
  const auto type = item.GetEnum<CellType>(kCellType);
  if (type == CellType::kHidden) return;
  if (type == CellType::kPracticeCenter) {
    const auto row = MakeRow(L"ParcticeCenterItem", content_);
    OnClick(FindChildButton(row, L"listItemBackgroundBtn"),
            [this] { SendAction(Action::kPracticeCenter); });
    cells_.emplace_back(row, type);
    return;
  }
  const bool is_meeting_code = type == CellType::kPersonalMeetingCode;
  const auto row = MakeRow(L"ListItem", is_meeting_code ? nullptr : content_.Get());
  if (is_meeting_code) {
    // Above the list.
    content_frame_->InsertFrame(row, 0);
    pmi_item_.Reset(row);
    has_meeting_code = true;
  }
  cells_.emplace_back(row, type);

  const bool is_separator = type == CellType::kSeparator;
  FindChildFrame(row, L"FrameContent")->SetHidden(is_separator);
  FindChildFrame(row, L"Splitline")->SetHidden(!is_separator);
  if (is_separator) return row->SetSize(kSeparatorSize);

  if (is_meeting_code && item.GetInt32(kMeetingCodeType) == kChosenCode) {
    FindChildFrame(row, L"limitFrame")->SetHidden(false);
    SetChildStaticText(row, L"limitText", item.GetStr(kChosenCodeTips));
  }
  if (item.GetBool(kClickable)) BindCellClick(row, type, item);

  SetChildStaticText(row, L"titleStatic", item.GetStr(kTitle));
  const auto content = FindChildStatic(row, L"ItemContentStatic");
  if (!item.GetWStr(kText).empty()) {
    content->SetText(item.GetWStr(kText));
    content->SetHidden(false);
  }
  if (!item.GetStr(kTextColor).empty()) {
    content->SetTextColor(util::app::ColorFromUtf8(item.GetStr(kTextColor), "#ffffff"));
  }
  if (type == CellType::kDotAfterTitle) {
    FindChildFrame(row, L"redDot")->SetHidden(true);
    FindChildFrame(row, L"titleDot")->SetHidden(!item.GetBool(kRedDot));
  } else {
    FindChildFrame(row, L"redDot")->SetHidden(!item.GetBool(kRedDot));
  }

  const auto tip = FindChildImage(row, L"tipImage");
  const auto tip_icon = item.GetEnum<TipIcon>(kTipIcon);
  tip->SetHidden(tip_icon == TipIcon::kNone);
  if (tip_icon == TipIcon::kNew) tip->SetImagePath(kNewTip);
  if (tip_icon == TipIcon::kPicture && item.Has(kTipIconPath)) {
    tip->SetImagePath(MakePlatformResPath(item.GetWStr(kTipIconPath)));
  }
}

// Each row reports its own click: two web rows each open their own address.
void ProfileView::BindCellClick(IHVFrame* row, CellType type, const Variant& item) {
  const auto button = FindChildButton(row, L"listItemBackgroundBtn");
  if (type == CellType::kRuvion) {
    OnClick(button,
            [this] { SendAction(ruvion_bound_ ? Action::kUnbindRuvion : Action::kBindRuvion); });
  } else if (type == CellType::kCheckVersion) {
    OnClick(button, &ProfileView::OnCheckVersionClick);
  } else if (type == CellType::kWeb) {
    OnClick(button, [this, url = item.GetStr(kUrl)] {
      SendAction(Action::kOpenWeb, Variant::Object({{kUrl, url}}));
    });
  } else if (const auto found = kCellActions.find(type); found != kCellActions.end()) {
    OnClick(button, [this, action = found->second] { SendAction(action); });
  } else {
    return;
  }
  button->SetCursor(L"hand");
}

void ProfileView::BuildSwitchIdentityRow(const Variant& button) {
  if (!switch_identity_item_) {
    switch_identity_item_ = MakeRow(L"switchidentityListItem", content_);
  } else {
    content_->AddFrame(switch_identity_item_, nullptr);
  }
  OnClick(FindChildButton(switch_identity_item_, L"switchidentitylistItemBackgroundBtn"),
          [this] { SendAction(Action::kSwitchIdentity); });
  const auto title = FindChildStatic(switch_identity_item_, L"switchidentitytitleStatic");
  title->SetHidden(button.GetStr(kTitle).empty());
  title->SetText(button.GetWStr(kTitle));
}

void ProfileView::BuildButtonFrame(const Variant& button) {
  if (!button_frame_) {
    button_frame_ = MakeRow(L"ButtonFrame", content_);
    const auto logout = FindChildButton(button_frame_, L"logoutBtn");
    logout->SetHidden(false);
    OnClick(logout, [this] { SendAction(Action::kLogout); });
  } else {
    content_->AddFrame(button_frame_, nullptr);
  }
  FindChildButton(button_frame_, L"logoutBtn")->SetText(button.GetWStr(kTitle));
}

void ProfileView::OnSwitchIdentityShown(bool shown) {
  if (switch_identity_item_) switch_identity_item_->SetHidden(!shown);
}

void ProfileView::OnSwitchIdentityDot(bool shown) {
  if (!switch_identity_item_) return;
  FindChildFrame(switch_identity_item_, L"switchidentityredDot")->SetHidden(!shown);
  FindChildFrame(switch_identity_item_, L"switchidentityItemContentStatic")->SetHidden(!shown);
}

void ProfileView::OnCheckVersionClick() {
  SendAction(Action::kCheckVersion);
  CallPage(contract::page::kUpgrade, contract::update::kCheckCommand);
}
