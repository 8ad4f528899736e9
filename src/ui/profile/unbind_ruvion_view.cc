#include "ui/profile/unbind_ruvion_view.h"

#include "ui/controller/page_route.h"
#include "ui/profile/edit_page_controller.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

using namespace contract::unbind_ruvion;

const PageRoute<EditPageController<ProfileUnbindRuvionView, kModelId>> kRoute(
    contract::page::kUnbindRuvion);

}  // namespace

void ProfileUnbindRuvionView::Show(const Variant& params) {
  if (ShowWindow()) SendAction(Action::kShown, params);
}

void ProfileUnbindRuvionView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &ProfileUnbindRuvionView::OnUnbindInfoChanged);
  Subscribe(model, Property::kWindowTitle,
            [this](const Variant& title) { window()->SetTitle(title.AsWStr()); });
}

hv::Ref<IHVFrame> ProfileUnbindRuvionView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:UnbindRuvionView.xml|UnbindRuvionView", host);
  if (window) window->Center();
  return root_frame();
}

void ProfileUnbindRuvionView::OnActivate() {
  OnClick(L"OkBtn", [this] { SendAction(Action::kConfirm); });
}

void ProfileUnbindRuvionView::OnStateEntered(State state, const Variant& /*data*/) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (state == State::kClosed) Dispose();
}

void ProfileUnbindRuvionView::OnUnbindInfoChanged(const Variant& texts) {
  SetChildStaticText(root_frame(), L"HeaderTitle", texts.GetStr(kHeaderTitle));
  SetChildStaticText(root_frame(), L"RuvionTitle", texts.GetStr(kRuvionTitle));
  SetChildStaticText(root_frame(), L"TextStatic", texts.GetStr(kText));
  SetChildButtonText(root_frame(), L"OkBtn", texts[kButton].GetStr(kTitle));
}
