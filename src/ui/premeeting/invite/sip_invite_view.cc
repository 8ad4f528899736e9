/*
 * Collects a SIP number and a room name, typed or filled in from the room chooser, and sends both
 * to the model as an invitation. A change of the number clears the shown error, goes to the model
 * for checking unless the view itself wrote it, and then updates the invite button. The model
 * answers through kNumberError and kRoomName, and its states show the waiting frame and lock the
 * page while an invitation is under way.
 */
#include "ui/premeeting/invite/sip_invite_view.h"

#include "hv/edit.h"
#include "hv/events.h"
#include "ui/premeeting/invite/invite_events.h"
#include "ui/premeeting/invite/sip_room_choose_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/loading/loading_frame.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::sip_invite;
namespace chooser = contract::sip_room_choose;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:InviteWnd.xml|SipTabPage";
constexpr hv::Color kErrorLine{0xFFFF0000};
constexpr hv::Color kLine{0xFFDDDDDD};

}  // namespace

// Out of line, where the waiting frame's interface is whole.
SipInviteView::SipInviteView() = default;
SipInviteView::~SipInviteView() = default;

void SipInviteView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kNumberError,
            [this](const Variant& error) { SetNumberError(error.GetWStr(kErrorTips)); });
  Subscribe(model, Property::kRoomName,
            [this](const Variant& name) { room_name_->SetText(name.AsWStr()); });
  Subscribe(model, Property::kChooseRoom, &SipInviteView::ChooseRoom);
  Subscribe(model, Property::kTexts, &SipInviteView::OnTextsChanged);
}

hv::Ref<IHVFrame> SipInviteView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(kSkin, host)) return nullptr;
  number_ = Find<IHVEdit>(L"sipNumberEdit");
  number_error_ = Find<IHVStatic>(L"sipNumberErrorStatic");
  room_name_ = Find<IHVEdit>(L"sipRoomNameEdit");
  invite_button_ = Find<IHVButton>(L"sipInviteBtn");
  number_->SetFocus();
  return root_frame();
}

void SipInviteView::OnActivate() {
  waiting_ = CreateWaitingFrame(invite_button_);
  if (waiting_) {
    waiting_->SetMargin({0, 0, 60, 0});
    // Hidden until OnStateEntered meets kInviting. The frame may be missing, so each use tests it.
    waiting_->SetHidden(true);
  }
  On(number_, hv::event::kTextChanged, &SipInviteView::OnNumberChanged);
  On(room_name_, hv::event::kTextChanged, &SipInviteView::OnRoomNameChanged);
  OnClick(L"sipRoomChooseBtn", [this] { SendAction(Action::kChooseRoom); });
  OnClick(invite_button_, &SipInviteView::Invite);
  On(L"sipNumberTipsIcon", hv::event::kPointerEnter, [this] {
    // The text is read from texts_ at the moment of hovering, so the bubble has the latest
    // wording.
    ShowTipsBubble(texts_.GetWStr(kNumberTips), Find(L"sipNumberTipsIcon"));
    SendAction(Action::kTipsHovered);
  });
  On(L"sipNumberTipsIcon", hv::event::kPointerLeave, [this] { HideTipsBubble(); });
  // The invite window shows its tabs in turn; this one starts at the number.
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kHiddenChanged,
                              [this](hv::Message& message) {
                                if (message.shown) number_->SetFocus();
                              });
}

// If the page goes while the pointer is on the icon, no leave event may come to take the bubble
// down.
void SipInviteView::OnDeactivate() { HideTipsBubble(); }

void SipInviteView::OnStateEntered(State state, const Variant& /*data*/) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  // Empties the form for the next invitation. The number's change handler runs for this write too,
  // so the invite button is disabled again.
  if (state == State::kInvited) {
    number_->SetText(L"");
    room_name_->SetText(L"");
  }
  const bool inviting = state == State::kInviting;
  if (waiting_) waiting_->SetHidden(!inviting);
  // Disabling the root blocks the fields and both buttons at once, so a second invitation cannot
  // be started from the page meanwhile. Entering any other state enables it again.
  root_frame()->SetEnabled(!inviting);
}

void SipInviteView::OnTextsChanged(const Variant& texts) {
  // Titles and hints are replaced only when present, so an update without them keeps the old
  // wording.
  if (texts.Has(kNumberTitle))
    SetChildStaticText(root_frame(), L"sipNumberStatic", texts.GetStr(kNumberTitle));
  if (texts.Has(kRoomNameTitle)) {
    SetChildStaticText(root_frame(), L"sipRoomNameStatic", texts.GetStr(kRoomNameTitle));
  }
  if (texts.Has(kNumberHint)) number_->SetPlaceholder(texts.GetWStr(kNumberHint));
  if (texts.Has(kRoomNameHint)) room_name_->SetPlaceholder(texts.GetWStr(kRoomNameHint));
  SetChildButtonTextFromVariant(root_frame(), texts, L"sipRoomChooseBtn", kChooseRoomText);
  SetChildButtonTextFromVariant(root_frame(), texts, L"sipInviteBtn", kInviteText);
  // The tab button belongs to the invite window, so its title goes up as a view event, which
  // InviteView::OnViewEvent writes to the button.
  SendViewEvent(InviteEvent::kSipTabTitle, Variant(texts.GetStr(kTabTitle)));
  // Kept whole for the tips bubble and as the params of the room chooser.
  texts_ = texts;
}

void SipInviteView::OnNumberChanged() {
  // The old error goes first and the button is updated last, because UpdateInviteButton reads
  // whether the error is hidden.
  SetNumberError({});
  if (!filling_) {
    SendAction(Action::kNumberChanged,
               Variant::Object({{kPhoneNumber, util::Utf16ToUtf8(number_->GetText())}}));
  }
  UpdateInviteButton();
}

void SipInviteView::OnRoomNameChanged() {
  // Only clearing is reported; a typed name reaches the model with the invitation.
  if (room_name_->GetText().empty()) SendAction(Action::kRoomNameCleared);
}

void SipInviteView::Invite() {
  SendAction(Action::kInvite,
             Variant::Object({{kPhoneNumber, util::Utf16ToUtf8(number_->GetText())},
                              {kNickname, util::Utf16ToUtf8(room_name_->GetText())}}));
}

// The chooser runs modally inside this handler; a chosen room's number is the view's own writing,
// which the model need not check again.
void SipInviteView::ChooseRoom() {
  const auto chooser_view = MakeChild<SipRoomChooseView>(chooser::kModelId, root_frame(), texts_);
  const Variant chosen = chooser_view->DoModal();
  chooser_view->Dispose();
  // Null means that the chooser closed without a confirmed room, and both fields keep what they
  // had.
  if (chosen.IsNull()) return;
  room_name_->SetText(chosen.GetWStr(chooser::kRoom));
  // The flag relies on the change handler running inside SetText. The handler still clears an old
  // error and updates the button, but sends no kNumberChanged.
  filling_ = true;
  number_->SetText(chosen.GetWStr(chooser::kSipNumber));
  filling_ = false;
}

// An empty text means no error: the label is hidden and the line under the number turns from red
// back to grey.
void SipInviteView::SetNumberError(std::wstring_view error) {
  number_error_->SetText(error);
  number_error_->SetHidden(error.empty());
  hv::helper::SetBackgroundColor(Find(L"sipNumberLine"), error.empty() ? kLine : kErrorLine);
}

void SipInviteView::UpdateInviteButton() {
  invite_button_->SetEnabled(!number_->GetText().empty() && number_error_->IsHidden());
}
