#include "ui/profile/profile_nickname_view.h"

#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "ui/profile/edit_page_controller.h"
#include "ui/profile/nickname_width.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::profile_nickname;

// From the top-left corner of the window that opens it.
constexpr POINT kOffset = {-100, 100};

const PageRoute<EditPageController<ProfileNicknameView, kModelId>> kRoute(
    contract::page::kProfileNickname);

// The personal center's window while it shows, which opens the page; else null.
IHVWin* ShownPersonalCenter() {
  IHVWin* const center =
      QueryPage(contract::page::kProfile, contract::query::kWindow).AsPtr<IHVWin>();
  return center && center->IsVisible() ? center : nullptr;
}

}  // namespace

void ProfileNicknameView::Show(const Variant& params) {
  const auto window = this->window();
  if (!window) {
    ORVANE_LOG(Error) << Complaint();
    return;
  }
  if (IHVFrame* const opener = params.GetPtr<IHVFrame>(contract::param::kFrame)) {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT owner = opener->GetWindow()->GetScreenRect();
    window->SetPosition({owner.left + kOffset.x, owner.top + kOffset.y});
  }
  ShowWindow();
  SendAction(Action::kShown, params);
}

void ProfileNicknameView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &ProfileNicknameView::OnTexts);
}

hv::Ref<IHVFrame> ProfileNicknameView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  // The personal center owns the page that it opens: the page stays in front of it, and the system
  // gives the activation back to the center when the page goes, rather than to the window beneath.
  IHVFrame* const owner = host ? host : ShownPersonalCenter();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:ProfileNicknameView.xml|ProfileNicknameView", owner);
  if (!window) return {};
  window->Center();
  edit_ = Find<IHVEdit>(L"AccountChangeEdit");
  note_.Attach(edit_, Find<IHVStatic>(L"NicknameNoteStatic"));
  return root_frame();
}

void ProfileNicknameView::OnActivate() {
  On(edit_, hv::event::kTextChanged, &ProfileNicknameView::OnEditChanged);
  OnClick(L"OkBtn", &ProfileNicknameView::Save);
  OnClick(L"CancelBtn",
          [] { CallPage(contract::page::kProfileNickname, contract::command::kClose); });
  OnClick(L"ClearBtn", [this] { edit_->SetText(L""); });
  // Like a pop-up, it goes when the user turns elsewhere; "show" brings it back as it was.
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kWindowDeactivated, [this] { Hide(); });
}

void ProfileNicknameView::OnStateEntered(State state, const Variant& /*data*/) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (state == State::kClosed) Dispose();
}

void ProfileNicknameView::OnTexts(const Variant& texts) {
  SetChildStaticText(root_frame(), L"NameTitleStatic", texts.GetStr(kNameTitle));
  SetChildStaticText(root_frame(), L"TitleStatic", texts.GetStr(kHeaderTitle));
  edit_->SetPlaceholder(texts.GetWStr(kPlaceholder));
  accepted_nickname_ = texts.GetWStr(kNickname);
  edit_->SetText(accepted_nickname_);
  edit_->SetFocus();
}

// An edit that makes the name too wide keeps what fits of it, and the note says so.
void ProfileNicknameView::OnEditChanged() {
  const profile::FittedNickname fitted =
      profile::FitNicknameEdit(accepted_nickname_, edit_->GetText());
  if (fitted.cut) {
    edit_->SetText(fitted.text);
    const int caret = static_cast<int>(fitted.caret);
    edit_->SetSel(caret, caret);
    note_.Refuse(hv::Refused::kLength);
  }
  const std::wstring text = edit_->GetText();
  Find(L"OkBtn")->SetEnabled(!text.empty());
  Find(L"ClearBtn")->SetHidden(text.empty());
  accepted_nickname_ = text;
}

void ProfileNicknameView::Save() {
  const std::string nickname = util::Utf16ToUtf8(edit_->GetText());
  ORVANE_LOG(Trace) << "Setting nickname has been called, nickname: " << nickname;
  SendAction(Action::kSave, Variant::Object({{kNickname, nickname}}));
}
