#include "ui/profile/message_center_entrance_view.h"

using namespace contract::message_center_entrance;

void ProfileMessageCenterEntranceView::SubscribeProperties(Model* model) {
  BindShown(model, Property::kRedDot, L"redDot");
}

hv::Ref<IHVFrame> ProfileMessageCenterEntranceView::BuildFrame(IHVFrame* host,
                                                               const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  return LoadSkin(L"platformxtml:ProfileView.xml|MessageCenterBtn", host);
}

void ProfileMessageCenterEntranceView::OnActivate() {
  OnClick(root_frame(), [this] { SendAction(Action::kOpen); });
}
