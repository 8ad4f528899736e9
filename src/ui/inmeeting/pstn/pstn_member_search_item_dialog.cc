/*
 * Offers two numbers as buttons, reports the one pressed and closes itself. BuildFrame fills the
 * buttons, OnActivate connects them, and Show comes after both because it needs the window and the
 * buttons.
 */
#include "ui/inmeeting/pstn/pstn_member_search_item_dialog.h"

#include "hv/button.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

using framework::Variant;

hv::Ref<IHVFrame> PstnMemberSearchItemDialog::BuildFrame(IHVFrame* host, const Variant& params) {
  if (!LoadSkin(L"platformxtml:PstnMemberSearchWnd.xml|PstnMemberSearchListItemSelectDialog",
                host)) {
    return nullptr;
  }
  short_number_ = Find<IHVButton>(L"ShortNumber");
  phone_number_ = Find<IHVButton>(L"PhoneNumber");
  // Other params are logged but do not stop the build: the buttons keep the texts that the skin
  // gave them.
  if (params.IsArray() && params.AsArray().size() == 2) {
    short_number_->SetText(params[0].AsWStr());
    phone_number_->SetText(params[1].AsWStr());
  } else {
    ORVANE_LOG(Error) << "the numbers are not a pair";
  }
  return root_frame();
}

void PstnMemberSearchItemDialog::OnActivate() {
  OnClick(short_number_, [this] { Choose(Number::kShort); });
  OnClick(phone_number_, [this] { Choose(Number::kPhone); });
  messages_.AddPreListener(window(), [this](hv::Message& message) { OnPreMessage(message); });
}

void PstnMemberSearchItemDialog::Show() {
  if (!window()) {
    ORVANE_LOG(Trace) << "the dialog has no window";
    return;
  }
  hv::helper::CenterWindow(window());
  window()->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(root_frame());
  short_number_->SetFocus();
}

// The arrows move the focus between the two numbers, and Enter presses the one that has it.
void PstnMemberSearchItemDialog::OnPreMessage(hv::Message& message) {
  // Enter is not tested here and no message is marked as handled, so pressing is left to the
  // button with the focus.
  if (message.id != hv::MessageId::kKeyDown) return;
  if (message.key == VK_LEFT || message.key == VK_UP) short_number_->SetFocus();
  if (message.key == VK_RIGHT || message.key == VK_DOWN) phone_number_->SetFocus();
}

void PstnMemberSearchItemDialog::Choose(Number number) {
  // The event goes out before Dispose ends the view. Its argument is 0 for the short number and 1
  // for the phone number, the same order as in the params.
  SendViewEvent(Event::kNumberChosen, static_cast<int>(number));
  Dispose();
}
