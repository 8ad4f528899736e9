/*
 * Shows the button as the model describes it and opens a menu under it when the model asks. A
 * click on the button only sends an action; the menu's choices and its closing come back through
 * the public methods and go out as actions too.
 */
#include "ui/inmeeting/view/inmeeting_status/no_video_meeting_view.h"

#include "contract/no_video_members.h"

using namespace contract::no_video_members;

void NoVideoMeetingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButton, &NoVideoMeetingView::OnButtonChanged);
  Subscribe(model, Property::kOpenMenu, &NoVideoMeetingView::OpenMenu);
}

hv::Ref<IHVFrame> NoVideoMeetingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  button_ = FindChildButton(host, L"nonVideoMemberButton");
  return nullptr;
}

void NoVideoMeetingView::OnActivate() {
  OnClick(button_, [this] { SendAction(Action::kButtonClicked); });
}

void NoVideoMeetingView::OnButtonChanged(const Variant& button) {
  // A null value leaves the button as it was.
  if (button.IsNull()) return;
  button_->SetText(button.GetWStr(kContent));
  button_->SetHidden(!button.GetBool(kShown));
}

void NoVideoMeetingView::OpenMenu(const Variant& texts) {
  if (!button_) return;
  // The menu and its window are made on the first opening and reused until disposal, while the
  // texts are set anew each time.
  if (!menu_) {
    menu_ = std::make_shared<NonMeetingMembersMenu>(*this);
    menu_->Init(button_);
  }
  menu_->SetTexts(texts);
  menu_->Show();
}

void NoVideoMeetingView::OnMenuItemClicked(NonMeetingMembersMenu::Item item) {
  // Anything other than kShowMembers counts as managing the members.
  const bool shows = item == NonMeetingMembersMenu::Item::kShowMembers;
  SendAction(shows ? Action::kShowMembers : Action::kManageMembers);
}

void NoVideoMeetingView::OnMenuHidden() { SendAction(Action::kMenuClosed); }
