#include "ui/account/binding/ruvion_binding_comfirm_view.h"

#include "contract/ruvion_binding_confirm.h"
#include "ui/account/base_account_controller.h"
#include "ui/controller/page_route.h"

using namespace contract::ruvion_binding_confirm;

namespace {

using RuvionBindingComfirmController = AccountPageController<RuvionBindingComfirmView, kModelId>;
const PageRoute<RuvionBindingComfirmController> kRoute(contract::page::kConfirmRuvionBinding);

}  // namespace

void RuvionBindingComfirmView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"BindingRuvionTitleStatic");
  BindText(model, Property::kConfirmText, L"BindingNewRuvionBtn");
  BindText(model, Property::kPhoneNumberTips, L"PhoneNumberTipsStatic");
  BindText(model, Property::kTips, L"BindingRuvionTipsStatic");
}

hv::Ref<IHVFrame> RuvionBindingComfirmView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(
      L"platformxtml:AccountViewXML/RuvionBindingComfirmView.xml|RuvionBindingComfirmWnd", host);
}

void RuvionBindingComfirmView::OnActivate() {
  OnClick(L"BindingNewRuvionBtn", [this] { SendAction(Action::kConfirm, page_params_); });
  SendAction(Action::kActivated, page_params_);
}
