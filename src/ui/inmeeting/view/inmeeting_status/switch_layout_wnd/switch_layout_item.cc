/*
 * Builds one layout's item from its skin and reports a click on its name or its picture to the
 * parent view as the same event with the current id. The setters write to child controls, so
 * BuildFrame has to succeed before they are called.
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_item.h"

#include "util/log.h"

hv::Ref<IHVFrame> SwitchLayoutItem::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:SwitchLayoutWnd.xml|SwitchLayoutItem", host)) {
    ORVANE_LOG(Failure) << "create the item_frame_ failed";
    return nullptr;
  }
  layout_button_ = Find<IHVButton>(L"layoutBtn");
  image_button_ = Find<IHVButton>(L"imageBtn");
  return root_frame();
}

void SwitchLayoutItem::OnActivate() {
  OnClick(layout_button_, &SwitchLayoutItem::OnButtonClick);
  OnClick(image_button_, &SwitchLayoutItem::OnButtonClick);
}

void SwitchLayoutItem::SetTitle(std::wstring_view text) {
  layout_button_->SetText(text);
  layout_button_->SetToolTip(text);
}

void SwitchLayoutItem::SetTooltip(std::wstring_view text) {
  // Replaces the tool tip that SetTitle gave the name, so it has to come second when the two texts
  // differ.
  layout_button_->SetToolTip(text);
  image_button_->SetToolTip(text);
}

void SwitchLayoutItem::SetImage(std::wstring_view path) {
  image_button_->SetBackground(hv::MakeImageDrawing(path, hv::ImageMode::kFit));
}

// The skin draws the frame around the picture from the button's state.
void SwitchLayoutItem::SetSelectState(State state) {
  layout_button_->SetToggled(state == State::kSelected);
  // A disabled item is neither toggled nor marked with the selected icon.
  layout_button_->SetEnabled(state != State::kDisabled);
  Find(L"selectedIcon")->SetHidden(state != State::kSelected);
}

void SwitchLayoutItem::OnButtonClick() {
  ORVANE_LOG(Trace);
  // id_ is read at the click, so a reused item reports the id it was given last.
  SendViewEvent(Event::kChosen, id_);
}
