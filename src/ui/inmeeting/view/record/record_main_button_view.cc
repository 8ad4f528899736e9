/*
 * Keeps the toolbar's record button, its icon, text and badge, in step with the model. A click
 * only sends kClick; the menu opens when the model raises kOpenMenu. The menu is a child view held
 * in menu_, and OnViewEvent passes its opening and closing on to the parent view.
 */
#include "ui/inmeeting/view/record/record_main_button_view.h"

#include "contract/record.h"
#include "ui/inmeeting/meeting_picture.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"

namespace {

using namespace contract::record_button;

std::wstring IconFor(State state) {
  if (state == State::kOn) return MeetingPicture(L"toolbar_icon_record_on.png");
  if (state == State::kPaused) return MeetingPicture(L"toolbar_icon_record_pause.png");
  if (state == State::kOff) return MeetingPicture(L"toolbar_icon_record_off.png");
  // kHidden ends here too; OnRecordStateChanged hides the button in that state, so it needs no
  // picture.
  return {};
}

}  // namespace

hv::Ref<IHVFrame> RecordMainButtonView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  return FindChildFrame(parent_frame(), L"recordButton");
}

void RecordMainButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kState, &RecordMainButtonView::OnRecordStateChanged);
  Subscribe(model, Property::kOpenMenu, &RecordMainButtonView::OpenRecordMenu);
  Subscribe(model, Property::kNewBadge, &RecordMainButtonView::OnNewImageChanged);
}

void RecordMainButtonView::OnActivate() {
  OnClick(root_frame(), [this] { SendAction(Action::kClick); });
}

void RecordMainButtonView::OnDispose() { menu_.Reset(); }

bool RecordMainButtonView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                       const Variant& argument, Variant* reply) {
  const bool closed = event.Is(ToolbarEvent::kItemMenuClosed);
  // The closing is passed on before the menu is let go, so the parent hears of it while menu_
  // still holds the view.
  if (closed || event.Is(ToolbarEvent::kItemMenuOpened)) SendViewEvent(event, argument, reply);
  if (closed) menu_.Reset();
  return true;
}

void RecordMainButtonView::OpenRecordMenu() {
  using Menu = ToolbarItemMenuView;
  // A menu still held goes first, so there is at most one at a time.
  menu_.Reset();
  const Variant params = Menu::ParamsOf(Menu::Kind::kRecordButton, Menu::MenuType::kBottom);
  const auto menu =
      MakeChild<Menu>(contract::toolbar_item_menu::kRecordButtonModelId, parent_frame(), params,
                      ModelContext{params}, Menu::Kind::kRecordButton);
  // Stored before NotifyParent, so that an event which this call may bring to OnViewEvent finds
  // the new menu in menu_.
  menu_ = menu;
  menu->NotifyParent();
}

void RecordMainButtonView::OnNewImageChanged(const Variant& shown) {
  FindChildFrame(parent_frame(), L"recordNewImage")->SetHidden(!shown.AsBool());
}

void RecordMainButtonView::OnRecordStateChanged(const Variant& description) {
  if (description.IsNull()) return;
  const auto state = description.GetEnum<State>(Key::kState);
  const hv::Ref<IHVButton> button = FindChildButton(parent_frame(), L"recordButton");
  button->SetHidden(state == State::kHidden);
  button->SetIcon(IconFor(state));
  button->SetText(description.GetWStr(Key::kText));
}
