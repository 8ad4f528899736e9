// The chat panel's input: what it sends, the keys that send, the pictures it takes and those it
// refuses.
#include <algorithm>
#include <string>
#include <vector>

#include "atl/automation.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/menu.h"
#include "ui/inmeeting/im/chat_panel/chat_panel_view.h"
#include "ui/inmeeting/im/private_chat/chat_authority_set_panel.h"
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "uikit/control/menu_anchor.h"
#include "util/shell/shell.h"
#include "util/text.h"
#include "xvisor/texture.h"

using namespace contract::chat_panel;
using framework::Variant;

namespace {

constexpr wchar_t kSendKeyMenuSkin[] = L"platformxtml:chat_panel.xml|SendConfigMenu";
constexpr wchar_t kSendKeyMenuItemSkin[] = L"platformxtml:chat_panel.xml|SendConfigMenuItm";
// The send-key menu opens a little right of its button, under the send button's end, and a
// little over its foot, as the title bar's menu does.
constexpr int kSendKeyMenuIndent = 10;
constexpr int kSendKeyMenuOverlap = 4;

// The tips of a refused picture, shown once the handler that refused it has returned.
constexpr int kLimitTipsDelayMs = 10;
// What the line of a picture takes below it: the descent of the text that stands beside it.
constexpr int kTextBelowPicture = 6;
constexpr int64_t kLimitTipsShownMs = 3000;

// The send button's text: blue while there is something to send.
constexpr hv::Color kSendableColor = 0xFF006FFF;
constexpr hv::Color kNothingToSendColor = 0xFF777777;

}  // namespace

void ChatPanelView::FocusInput() {
  const auto input = ATL::QueryAs<IHVFrame>(input_edit_);
  if (input && !input_hidden_ && input->IsEnabled()) input->SetFocus();
}

// The input takes the keyboard a moment after the panel opens, unless the user has opened one of
// the panel's pop-ups meanwhile, such as the receivers' list, whose search has it, or the
// permissions.
bool ChatPanelView::APopupHasTheKeyboard() const {
  const hv::Ref<IHVWin> own_window = window();
  const HWND own = own_window ? own_window->GetHwnd() : nullptr;
  HWND owner = GetActiveWindow();
  while (own && owner && owner != own) owner = GetWindow(owner, GW_OWNER);
  if (authority_panel_ && authority_panel_->IsMenuShown()) return true;
  return own && owner == own && GetActiveWindow() != own;
}

void ChatPanelView::OnTimer(ZRTimerId id) {
  switch (id) {
    case kFocusInputTimer:
      if (!APopupHasTheKeyboard()) FocusInput();
      return;
    case kCountLimitTipsTimer:
      return ShowAnchoredTips(send_picture_button_, ZRLoadString(L"IDS_IM_IMAGE_COUNTLIMIT_TIPS"),
                              kLimitTipsShownMs);
    case kSizeLimitTipsTimer:
      return ShowAnchoredTips(send_picture_button_,
                              ZRLoadString(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS"), kLimitTipsShownMs);
  }
}

// ---- Sending ------------------------------------------------------------------------------------

std::wstring ChatPanelView::InputText() const {
  return input_text_ ? input_text_->GetTextRange(0, input_text_->GetTextLength()) : std::wstring();
}

void ChatPanelView::SetInputText(std::wstring_view text) {
  if (!input_text_) return;
  input_text_->SetSelection({0, -1});
  input_text_->ReplaceSelection(text, false);
}

// The text between the pictures, and each picture by its file.
void ChatPanelView::SendInputMessage() {
  if (!input_text_) return;
  ATL::CComPtr<IRichEditOle> ole;
  input_text_->Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
  if (!ole) return;
  const LONG objects = ole->GetObjectCount();
  if (objects > 0) {
    SendAction(Action::kPicturesCounted,
               Variant::Object({{kSendNum, std::to_string(objects)},
                                {kResult, objects <= kMaxPictures ? "1" : "0"}}));
  }
  if (objects > kMaxPictures) {
    timers_.SetTimeout(kLimitTipsDelayMs, kCountLimitTipsTimer);
    return;
  }
  const LONG length = input_text_->GetTextLength();
  auto items = Variant::Array();
  const auto add_text = [&](LONG start, LONG end) {
    items.Append(
        Variant::Object({{kItemType, ItemType::kText},
                         {kMsgText, util::Utf16ToUtf8(input_text_->GetTextRange(start, end))}}));
  };
  LONG start = 0;
  for (LONG position = 0; position < length; ++position) {
    const ATL::CComPtr<IUnknown> object = input_text_->GetOleObjectAt(position);
    if (!object) continue;
    add_text(start, position);
    if (const auto picture = ATL::QueryAs<IOVRichPicObj>(object)) {
      ATL::CComBSTR path;
      if (SUCCEEDED(picture->GetShowFilePath(path.Receive()))) {
        items.Append(Variant::Object({{kItemType, ItemType::kPicture},
                                      {kMsgImagePath, util::Utf16ToUtf8(ATL::TextOf(path))}}));
      }
    }
    start = position + 1;
  }
  add_text(start, length);
  SendAction(Action::kSend, items);
}

// Enter, or Ctrl+Enter, in the input sends, and leaves no line break; the other inserts one.
void ChatPanelView::OnPreMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown && message.id != hv::MessageId::kSysKeyDown) return;
  if (message.key != VK_RETURN || !IsInInput(message.sender)) return;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (control != ctrl_enter_to_send_) return;
  SendInputMessage();
  message.handled = true;
}

bool ChatPanelView::IsInInput(IHVFrame* element) const {
  const hv::Ref<IHVFrame> input = ATL::QueryAs<IHVFrame>(input_edit_);
  for (IHVFrame* frame = element; frame; frame = frame->GetParent()) {
    if (frame == input.Get()) return true;
  }
  return false;
}

void ChatPanelView::OnSendConfigBtnClick() {
  if (!send_key_menu_) send_key_menu_ = CreateByXtml<IHVMenu>(kSendKeyMenuSkin);
  if (!send_key_menu_ || !send_key_button_) return;
  send_key_menu_->Show(SW_HIDE);
  send_key_menu_->RemoveAllItems();
  const std::pair<const wchar_t*, bool> entries[] = {{L"IDS_IM_ENTER_TO_SEND", false},
                                                     {L"IDS_IM_ENTERWITHCTRL_TO_SEND", true}};
  for (const auto& [text, ctrl_enter] : entries) {
    const auto item = CreateByXtml<IHVMenuItem>(kSendKeyMenuItemSkin, send_key_menu_);
    if (!item) continue;
    item->SetText(ZRLoadString(text));
    item->SetChecked(ctrl_enter == ctrl_enter_to_send_);
    send_key_menu_->AppendItem(item);
    On(item, hv::event::kMenuItemChosen,
       [this, ctrl_enter] { SendAction(Action::kSendKey, ctrl_enter); });
  }
  uikit::PopupBelowButton(send_key_menu_, send_key_button_, kSendKeyMenuIndent,
                          kSendKeyMenuOverlap);
}

// ---- Pictures -----------------------------------------------------------------------------------

void ChatPanelView::OnPictureBtnClick() {
  SendAction(Action::kPickPicture, Variant::Object({{kType, 1}}));
  const hv::Ref<IHVWin> own_window = window();
  const std::vector<std::wstring> chosen =
      util::shell().choose_files({.owner = own_window ? own_window->GetHwnd() : nullptr,
                                  .filters = {{L"IMAGE", L"*.jpg;*.jpeg;*.bmp;*.png"}}});
  // The panel may have gone while the dialog was open.
  if (!input_text_) return;
  // A picture of another host is not opened, as one pasted or dropped is not: the user is told
  // before anything reads it.
  bool refused = false;
  for (const std::wstring& path : chosen) {
    if (basalt::IsLocalPath(path)) {
      input_text_->InsertPicture(path);
    } else {
      refused = true;
    }
  }
  if (refused) TellPictureNotLocal();
  // The user goes on typing beside them.
  if (!chosen.empty()) input_text_->SetFocus();
}

// A paste or a drop left a picture of another host out, unopened, as the dialog does.
void ChatPanelView::OnPictureNotLocal(IZRData* /*notice*/) { TellPictureNotLocal(); }

// A paste or a drop brought more pictures than a message holds: the input took the first.
void ChatPanelView::OnPicturesLeftOut(IZRData* /*notice*/) {
  timers_.SetTimeout(kLimitTipsDelayMs, kCountLimitTipsTimer);
}

void ChatPanelView::TellPictureNotLocal() {
  ShowAnchoredTips(send_picture_button_, ZRLoadString(L"IDS_IM_IMAGE_NOT_LOCAL_TIPS"),
                   kLimitTipsShownMs);
}

// The send button is blue while the input holds something.
void ChatPanelView::OnInputNotify(IZRData* notice) {
  if (!input_text_ || !send_button_ || notice->GetInt(L"dwNotify") != EN_CHANGE) return;
  const hv::Color color = InputText().empty() ? kNothingToSendColor : kSendableColor;
  for (const hv::PointerState state :
       {hv::PointerState::kNormal, hv::PointerState::kHover, hv::PointerState::kPressed}) {
    send_button_->SetStateTextColor(state, color);
  }
}

// Pictures come in from the dialog, the clipboard and drops; those that no message may carry stay
// out.
void ChatPanelView::OnInputObjectInsert(IZRData* request) {
  const auto picture = request->GetInterface<IOVRichPicObj>(chat_richedit::kOleObjectKey);
  if (!picture) return;
  if (!show_album_) return request->SetBool(chat_richedit::kCancelInsertKey, true);
  ATL::CComBSTR path;
  picture->GetImagePath(path.Receive());
  const std::wstring file(ATL::TextOf(path));
  // The size of the picture comes from its header alone, so that one too large to be decoded
  // is refused as one too large to be sent, before anything reads its pixels.
  const SIZE size = GetImageFileSize(file);
  if (GetLocalFileSize(file) > kMaxPictureBytes ||
      (size.cx > 0 && size.cy > 0 && !xvisor::IsDecodable(size))) {
    request->SetBool(chat_richedit::kCancelInsertKey, true);
    timers_.SetTimeout(kLimitTipsDelayMs, kSizeLimitTipsTimer);
    return;
  }
  if (size.cx == 0 || size.cy == 0) return request->SetBool(chat_richedit::kCancelInsertKey, true);
  // Its line stays whole in the input, however little of the panel that has.
  const int room =
      input_edit_->GetHeight() - input_edit_->GetPadding().Height() - kTextBelowPicture;
  picture->FitHeight(hv::dpi::Scaled(std::max(room, 1)));
}
