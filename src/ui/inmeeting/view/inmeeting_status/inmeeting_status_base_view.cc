/*
 * Runs the parts that the status bars share, between the model and the meeting window. A derived
 * class builds its bar through LoadBar, which also finds the full-screen button that the tooltips,
 * OnActivate and OnViewEvent rely on. A press only sends kToggleFullScreen to the window; the
 * title and the button's state are set when a kFullScreen event arrives.
 */
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_base_view.h"

#include "contract/status_bar.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "util/log.h"

InMeetingStatusBaseView::InMeetingStatusBaseView() { ORVANE_LOG(Trace) << LogPrefix(); }

InMeetingStatusBaseView::~InMeetingStatusBaseView() { ORVANE_LOG(Trace) << LogPrefix(); }

void InMeetingStatusBaseView::SubscribeProperties(Model* model) {
  SubscribeValue(model, Property::kTitle, &InMeetingStatusBaseView::OnTitleChanged);
  SubscribeValue(model, Property::kFullScreenTip,
                 [this](const Variant& tip) { full_screen_button_->SetToolTip(tip.AsWStr()); });
  SubscribeValue(model, Property::kExitFullScreenTip, [this](const Variant& tip) {
    full_screen_button_->SetToggledToolTip(tip.AsWStr());
  });
}

void InMeetingStatusBaseView::SubscribeValue(Model* model, Property property,
                                             Model::PropertyCallback handler) {
  // The handler is moved into the callback, because it is called long after this method has
  // returned.
  Subscribe(model, property, [handler = std::move(handler)](const Variant& value) {
    if (!value.IsNull()) handler(value);
  });
}

hv::Ref<IHVFrame> InMeetingStatusBaseView::LoadBar(std::wstring_view skin, IHVFrame* host) {
  if (root_frame()) {
    ORVANE_LOG(Error) << LogPrefix() << "alreay exist";
    return nullptr;
  }
  const hv::Ref<IHVFrame> bar = LoadSkin(skin, host);
  // The button is part of the skin, so it can be looked up only once that is loaded.
  full_screen_button_ = Find<IHVButton>(L"fullScreenButton");
  return bar;
}

void InMeetingStatusBaseView::OnActivate() {
  On(full_screen_button_, hv::event::kToggled, &InMeetingStatusBaseView::OnFullScreenButtonClicked);
}

bool InMeetingStatusBaseView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                          const Variant& argument, Variant* /*reply*/) {
  ORVANE_LOG(Trace) << LogPrefix() << event.number();
  // False leaves other events to whoever else handles them.
  if (!event.Is(in_meeting_event::StatusBar::kFullScreen)) return false;
  Find(L"toolbarTopTitle")->SetHidden(!argument.AsBool());
  // The state is set from the event and not only by presses, so the button is also right when full
  // screen was entered or left in another way.
  full_screen_button_->SetToggled(argument.AsBool());
  return true;
}

void InMeetingStatusBaseView::OnTitleChanged(const Variant& title) {
  Find<IHVStatic>(L"toolbarTopTitle")->SetText(title.AsWStr());
  // The window gets the title as well, whether or not the label is hidden at the moment.
  SendViewEvent(in_meeting_event::Window::kTitle, title);
}

void InMeetingStatusBaseView::OnFullScreenButtonClicked() {
  ORVANE_LOG(Trace) << LogPrefix();
  SendViewEvent(in_meeting_event::Window::kToggleFullScreen);
}
