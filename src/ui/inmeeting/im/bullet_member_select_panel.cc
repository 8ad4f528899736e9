#include "ui/inmeeting/im/bullet_member_select_panel.h"

#include "hv/dpi.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_view.h"

using namespace contract::chat_member_select;

POINT PlaceBulletMemberPopup(const RECT& text_input, SIZE popup, int gap, int screen_height) {
  const int x = text_input.left + gap;
  const int below = text_input.bottom + gap;
  if (below + popup.cy < screen_height) return {x, below};
  return {x, text_input.top - popup.cy - gap};
}

BulletMemberSelectPanel::~BulletMemberSelectPanel() { DisposePopup(); }

hv::Ref<IHVFrame> BulletMemberSelectPanel::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(host);
  member_list_button_ = Find<IHVButton>(L"memberListBtn");
  text_panel_ = Find(L"QuickReplyTextPanel");
  return root_frame();
}

void BulletMemberSelectPanel::OnActivate() {
  OnClick(member_list_button_.Get(), &BulletMemberSelectPanel::OnMemberListBtnClick);
}

void BulletMemberSelectPanel::OnDeactivate() { DisposePopup(); }

void BulletMemberSelectPanel::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButtonText, [this](const Variant& text) {
    if (member_list_button_) member_list_button_->SetText(text.AsWStr());
  });
  Subscribe(model, Property::kReceiver, &BulletMemberSelectPanel::OnReceiverChanged);
}

void BulletMemberSelectPanel::OnMemberListBtnClick() {
  DisposePopup();
  popup_ = MakeChild<ChatMemberSelectView>(kModelId, root_frame(), {}, /*flag=*/true);
  if (!text_panel_) return;
  const int gap = static_cast<int>(hv::dpi::GetDPIScale());
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT text_input = text_panel_->GetScreenRect();
  const POINT corner = PlaceBulletMemberPopup(text_input, popup_->GetPopupSize(), gap,
                                              GetSystemMetrics(SM_CYSCREEN));
  popup_->ShowAt(corner.x, corner.y);
}

void BulletMemberSelectPanel::OnReceiverChanged(const Variant& receiver) {
  if (receiver.IsObject() && receiver.empty() && popup_)
    SendAction(Action::kEveryoneAgain, receiver);
}

void BulletMemberSelectPanel::DisposePopup() {
  if (const auto popup = std::exchange(popup_, nullptr)) popup->Dispose();
}
