/*
 * Runs the receiver button and the life of the pop-up that it opens. Each click disposes of the
 * former pop-up and makes a new child view, which the derived panel places through ShowPopup;
 * deactivation and destruction dispose of it too. Model updates set the button's text and pass
 * each receiver on to the derived panel.
 */
#include "ui/inmeeting/im/private_chat/member_select_panel_base.h"

#include <utility>

#include "ui/inmeeting/im/private_chat/chat_member_select_view.h"

using namespace contract::chat_member_select;

MemberSelectPanelBase::~MemberSelectPanelBase() { DisposePopup(); }

hv::Ref<IHVFrame> MemberSelectPanelBase::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(host);
  member_list_button_ = Find<IHVButton>(L"memberListBtn");
  FindElements();
  return root_frame();
}

void MemberSelectPanelBase::OnActivate() {
  OnClick(member_list_button_.Get(), &MemberSelectPanelBase::OnMemberListBtnClick);
}

void MemberSelectPanelBase::OnDeactivate() { DisposePopup(); }

void MemberSelectPanelBase::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButtonText, [this](const Variant& text) {
    if (member_list_button_) member_list_button_->SetText(text.AsWStr());
  });
  Subscribe(model, Property::kReceiver, &MemberSelectPanelBase::OnReceiverChanged);
}

void MemberSelectPanelBase::OnMemberListBtnClick() {
  DisposePopup();
  popup_ = MakeChild<ChatMemberSelectView>(kModelId, root_frame(), {}, for_bullets_);
  ShowPopup(*popup_);
}

void MemberSelectPanelBase::OnReceiverChanged(const Variant& receiver) {
  // popup_ stays set after the window hides, until the next click or deactivation, so this also
  // applies to a hidden pop-up.
  if (receiver.IsObject() && receiver.empty() && popup_)
    SendAction(Action::kEveryoneAgain, receiver);
  OnReceiverChosen(receiver);
}

void MemberSelectPanelBase::DisposePopup() {
  // The member is emptied first, so a call that returns here during Dispose finds nothing to
  // dispose of.
  if (const auto popup = std::exchange(popup_, nullptr)) popup->Dispose();
}
