/*
 * Runs the button that opens the permission menu: the permission value shows or hides it, and each
 * click makes a new menu as a child view. The menu's pick event arrives in OnViewEvent and is
 * passed on from there.
 */
#include "ui/inmeeting/im/private_chat/chat_authority_set_panel.h"

#include "hv/dpi.h"
#include "ui/inmeeting/im/private_chat/chat_authority_set_list_view.h"
#include "ui/inmeeting/im/private_chat/private_chat_event.h"

namespace {

using namespace contract::chat_authority;

}  // namespace

ChatAuthoritySetPanel::~ChatAuthoritySetPanel() { DisposeMenu(); }

void ChatAuthoritySetPanel::OnChatAuthorityChanged(const Variant* authority) {
  if (!authority || !authority->IsObject() || authority->empty() || !button_) return;
  button_->SetHidden(!authority->GetBool(kAllowChatSelectEnable));
}

hv::Ref<IHVFrame> ChatAuthoritySetPanel::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(host);
  button_ = Find<IHVButton>(L"ChatAuthorityBtn");
  return root_frame();
}

void ChatAuthoritySetPanel::OnActivate() {
  OnClick(button_.Get(), &ChatAuthoritySetPanel::OnChatAuthorityBtnClick);
}

bool ChatAuthoritySetPanel::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                        const Variant& argument, Variant* reply) {
  if (!event.Is(PrivateChatEvent::kPicked)) return false;
  SendViewEvent(event, argument, reply);
  return true;
}

void ChatAuthoritySetPanel::OnChatAuthorityBtnClick() {
  // The earlier menu goes first, so the panel holds one at most.
  DisposeMenu();
  menu_ = MakeChild<AuthoritySettingListView>(kModelId, root_frame());
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT button = button_->GetScreenRect();
  menu_->ShowMenu(button.left, button.bottom);
}

// A menu that closed after a pick stays in menu_ until the next click, so the pointer alone does
// not tell.
bool ChatAuthoritySetPanel::IsMenuShown() const { return menu_ && menu_->IsShown(); }

void ChatAuthoritySetPanel::DisposeMenu() {
  // menu_ is emptied before Dispose runs, so a call that comes back here meanwhile finds nothing
  // to dispose of.
  if (const auto menu = std::exchange(menu_, nullptr)) menu->Dispose();
}
