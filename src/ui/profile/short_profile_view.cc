#include "ui/profile/short_profile_view.h"

#include "uikit/avatar/avatar_view_manager.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::short_profile;
namespace avatar = contract::avatar;

constexpr wchar_t kSkin[] = L"platformxtml:ShortProfileView.xml|";

// What a click on a row's text or arrow reports, by the row's kind.
struct RowClick {
  CellType type;
  Action action;
};

constexpr RowClick kRowClicks[] = {
    {CellType::kPrimary, Action::kPrimaryRow},
    {CellType::kSecondary, Action::kSecondaryRow},
};

}  // namespace

ShortProfileView::~ShortProfileView() {
  if (root_frame()) ORVANE_LOG(Error) << "short_profile_wnd_ is not nullptr.";
}

void ShortProfileView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kProfile, &ShortProfileView::OnShortProfileChanged);
  Subscribe(model, Property::kTitle, &ShortProfileView::OnTitle);
}

hv::Ref<IHVFrame> ShortProfileView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVStandardWin>(std::wstring(kSkin) + L"ShortProfileView", host);
  if (window) window->Center();
  return root_frame();
}

void ShortProfileView::OnActivate() {
  OnClick(L"SwitchHeadIcon", &ShortProfileView::OnSwitchHeadIconClick);
  avatar_view_ = AvatarViewManager::GetInstance().CreateAvatarView(
      Find(L"HeadFrame"), Variant::Object({{avatar::kAvatarUrl, ""}}));
  SendAction(Action::kShown, page_params_);
}

void ShortProfileView::OnTitle(const Variant& title) {
  if (!window()) return;
  window()->SetTitle(title.AsWStr());
  if (const auto text = FindChild<IHVStatic>(root_frame(), L"WindowTitle")) {
    text->SetText(title.AsWStr());
  }
}

void ShortProfileView::OnShortProfileChanged(const Variant& profile) {
  if (!root_frame()) return;
  UpdateHeader(profile[kHeader]);
  for (hv::Owned<IHVFrame>& row : std::exchange(rows_, {})) row.Reset();
  for (const Variant& item : profile[kList].AsArray()) AddRow(item);
}

void ShortProfileView::OnSwitchHeadIconClick() { SendAction(Action::kSwitch); }

void ShortProfileView::OnCellClick(Action action) { SendAction(action); }

void ShortProfileView::UpdateHeader(const Variant& header) {
  const std::string url = header.GetStr(kAvatarUrl);
  if (!url.empty() && avatar_view_) {
    AvatarViewManager::GetInstance().UpdateAvatar(
        avatar_view_->root_frame(),
        Variant::Object({{avatar::kAvatarUrl, url}, {avatar::kAppUid, header.GetStr(kAppUid)}}));
  }
  if (const auto button = FindChildButton(root_frame(), L"SwitchHeadIcon")) {
    const Variant& switch_button = header[kButton];
    button->SetHidden(!switch_button.GetBool(kShow));
    button->SetText(switch_button.GetWStr(kTitle));
  }
}

void ShortProfileView::AddRow(const Variant& item) {
  const auto content = FindChildFrame(root_frame(), L"content");
  if (!content) return;
  const auto row = CreateHVFrameByXtml(std::wstring(kSkin) + L"ListFrame", content);
  if (!row) return;
  rows_.emplace_back(row);
  const auto text = FindChildButton(row, L"text");
  const auto more = FindChildButton(row, L"moreBtn");
  const auto type = item.GetEnum<CellType>(kCellType);
  for (const auto& [clickable, action] : kRowClicks) {
    if (clickable != type) continue;
    for (IHVButton* button : {text.Get(), more.Get()}) {
      if (button) OnClick(button, [this, action] { OnCellClick(action); });
    }
  }
  if (const auto title = FindChildStatic(row, L"title")) title->SetText(item.GetWStr(kTitle));
  if (text) {
    text->SetText(item.GetWStr(kText));
    text->SetTextColor(util::app::ColorFromUtf8(item.GetStr(kTextColor), "#ffffff"));
  }
  if (more) more->SetHidden(!item.GetBool(kCanClick));
  row->SetHidden(false);
}
