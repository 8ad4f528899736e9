#include "ui/account/identity/select_login_view.h"

#include <utility>

#include "ui/account/base_account_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::select_identity;
using framework::Variant;

namespace {

using SelectLoginController = AccountPageController<SelectLoginView, kModelId>;
const PageRoute<SelectLoginController> kRoute(contract::page::kSelectAccount, RouteTable::kLogin);

constexpr int kCardGap = 20;

}  // namespace

void SelectLoginView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"SelectLoginAcountTitleStatic");
  BindText(model, Property::kSubtitle, L"SelectLoginAcountSubTitleStatic");
  BindText(model, Property::kConfirmText, L"ConfirmBtn");
  BindEnabled(model, Property::kConfirmEnabled, L"ConfirmBtn");
}

hv::Ref<IHVFrame> SelectLoginView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:AccountViewXML/SelectLoginView.xml|SelectLoginWnd", host);
  list_view_ = Find<IOVListView>(L"LoginSelectView");
  list_view_->SetAdapter(list_adapter_);
  list_view_->SetItemSpacing(kCardGap);
  // The cards show what is chosen themselves; the list adds the keyboard's ring around them.
  list_view_->SetItemBackgrounds(nullptr, nullptr, nullptr);
  list_view_->ReachByKeyboard();
  return root_frame();
}

void SelectLoginView::OnActivate() {
  using namespace uikit::list_event;
  OnClick(L"ConfirmBtn", &SelectLoginView::Confirm);
  On(list_view_, kItemSelected,
     [this](IZRData* data) { MoveMark(selected_index_, uikit::ItemIndexOf(data)); });
  On(list_view_, kItemEntered,
     [this](IZRData* data) { MoveMark(hover_index_, uikit::ItemIndexOf(data)); });
  On(list_view_, kItemLeft, [this] { MoveMark(hover_index_, uikit::kNoItem); });
  On(list_view_, kInvoked, [this](IZRData* data) {
    if (uikit::KeyOf(data) == VK_RETURN) ConfirmIfEnabled();
  });

  list_view_->OnDataSetChanged(/*reset=*/true);
  if (!identities().empty()) list_view_->SetSelectedIndex(selected_index_);
  list_view_->FocusItems();
  if (IHVWin* const window = root_frame()->GetWindow()) window->BringToTop();
}

std::span<const Variant> SelectLoginView::identities() const {
  return page_params_[kIdentities].AsArray();
}

void SelectLoginView::SelectAndReveal(int index) {
  list_view_->SetSelectedIndex(index);
  list_view_->ScrollToItem(index);
}

ATL::CComPtr<IHVFrame> SelectLoginView::GetItemFrame(const uikit::ItemRequest& request) {
  const Variant& identity = identities()[request.index];
  const Type type = IdentityTypeOf(identity);
  const hv::Ref<IHVFrame> frame = request.ReuseOrLoad(IdentityCard::SkinFor(type));
  if (!frame || request.measuring) return frame;

  IdentityCard& card = cards_.try_emplace(frame.Get(), frame.Get(), type).first->second;
  card.Fill(identity, *this);
  card.SetHighlighted(IsHighlighted(request.index));
  return frame;
}

void SelectLoginView::MoveMark(int& mark, int index) {
  UpdateItemState(std::exchange(mark, index));
  UpdateItemState(index);
}

void SelectLoginView::UpdateItemState(int index) {
  const auto card = cards_.find(list_view_->GetVisibleItem(index));
  if (card != cards_.end()) card->second.SetHighlighted(IsHighlighted(index));
}

void SelectLoginView::ConfirmIfEnabled() {
  if (Find(L"ConfirmBtn")->IsEnabled()) Confirm();
}

void SelectLoginView::Confirm() {
  const Variant& identity = page_params_[kIdentities][selected_index_];
  if (identity.IsNull()) return;
  const Type type = IdentityTypeOf(identity);
  Variant request = page_params_;
  request.Set(kType, type);
  if (type == Type::kCorporate) request.Set(kCorpId, identity.GetStr(kCorpId));
  SendAction(Action::kConfirm, request);
}
