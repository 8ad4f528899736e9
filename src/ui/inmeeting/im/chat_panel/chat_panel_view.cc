#include "ui/inmeeting/im/chat_panel/chat_panel_view.h"

#include <algorithm>
#include <utility>

#include "atl/automation.h"
#include "basalt/i18n.h"
#include "contract/chat_authority.h"
#include "contract/chat_member_select.h"
#include "contract/dock.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/menu.h"
#include "hv/panels.h"
#include "hv/text.h"
#include "hv/window.h"
#include "ui/inmeeting/im/chat_panel/chat_panel_drop_handler.h"
#include "ui/inmeeting/im/private_chat/chat_authority_set_panel.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_panel.h"
#include "ui/inmeeting/im/private_chat/private_chat_event.h"
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/panel_system_buttons.h"
#include "uikit/control/menu_anchor.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::chat_panel;
using framework::Variant;

namespace {

constexpr wchar_t kRootSkin[] = L"platformxtml:chat_panel.xml|ChatPanel";
constexpr wchar_t kWndCtrlMenuSkin[] = L"platformxtml:chat_panel.xml|WndCtrlMenu";
constexpr wchar_t kWndCtrlMenuItemSkin[] = L"platformxtml:chat_panel.xml|WndCtrlMenuItm";

// The title bar and the splitter take so much of the panel's height.
constexpr int kChromeHeight = 56;
// The input may be dragged so much smaller than its largest.
constexpr int kInputShrink = 60;
// The input's rows of controls (the receiver, the tools and the send buttons) and three lines of
// its edit, which a pasted picture's thumbnail fills. A short panel takes it from the messages.
constexpr int kInputLeastHeight = 136;
// The menu opens a little over the button's foot, as a drop-down of the title bar.
constexpr int kWindowMenuOverlap = 4;

constexpr int kFocusInputDelayMs = 100;

void SetHidden(IHVFrame* frame, bool hidden) {
  if (frame) frame->SetHidden(hidden);
}

}  // namespace

ChatPanelView::Layout ChatPanelView::CalcLayout(int height, bool input_hidden) {
  const int available = height - kChromeHeight;
  Layout layout;
  layout.message_height = input_hidden ? available
                                       : std::max(0, std::min(static_cast<int>(available * 0.75),
                                                              available - kInputLeastHeight));
  layout.input_max = height - layout.message_height;
  layout.input_min = layout.input_max - kInputShrink;
  return layout;
}

ChatPanelView::~ChatPanelView() = default;

void ChatPanelView::Close() {
  SendAction(Action::kUsage, kUseCloseWindow);
  SendAction(Action::kClose);
}

// ---- Life ---------------------------------------------------------------------------------------

void ChatPanelView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kPictureConfig, &ChatPanelView::OnPictureConfigChanged);
  Subscribe(model, Property::kMessages, &ChatPanelView::OnMsgListUpdate);
  Subscribe(model, Property::kDocked, &ChatPanelView::OnDockStateChanged);
  Subscribe(model, Property::kCanDock, &ChatPanelView::OnCanDockChanged);
  Subscribe(model, Property::kInputText, &ChatPanelView::OnInputTextChanged);
  Subscribe(model, Property::kChatAuthority, &ChatPanelView::OnChatAuthorityChanged);
  Subscribe(model, Property::kChatKeyReady, &ChatPanelView::OnChatKeyReadyChanged);
  Subscribe(model, Property::kChatKeyTipsShown,
            [this](const Variant& shown) { SetChatKeyTipsHidden(!shown.AsBool()); });
  Subscribe(model, Property::kChatKeyTipsText, &ChatPanelView::OnChatKeyTipsText);
  Subscribe(model, Property::kPanelMode, &ChatPanelView::OnPanelModeChanged);
  Subscribe(model, Property::kTitle, &ChatPanelView::OnTitleChanged);
  Subscribe(model, Property::kSendKey, &ChatPanelView::OnSendKeyChanged);
  Subscribe(model, Property::kUploadProgress, &ChatPanelView::OnMsgProgress);
  Subscribe(model, Property::kDownloadProgress, &ChatPanelView::OnMsgProgress);
}

// The panel's named children, and what a click on each button does. A skin without one leaves
// it empty, and its handler unbound.
template <typename Interface>
struct ChatPanelView::Child {
  hv::Ref<Interface> ChatPanelView::* element;
  const wchar_t* name;
};

struct ChatPanelView::Button {
  hv::Ref<IHVButton> ChatPanelView::* element;
  const wchar_t* name;
  void (ChatPanelView::*on_click)();
};

const ChatPanelView::Child<IHVFrame> ChatPanelView::kFrames[] = {
    {&ChatPanelView::loading_frame_, L"LoadingFrame"},
    {&ChatPanelView::chat_key_tips_frame_, L"ChatKeyFailTipsFrame"},
    {&ChatPanelView::split_label_, L"spiltlable"},
    {&ChatPanelView::chat_disabled_stack_, L"disableStack"},
    {&ChatPanelView::message_frame_, L"AIOFrame"},
    {&ChatPanelView::sub_frame_title_frame_, L"TitleFrameForSubFrameMode"},
    {&ChatPanelView::wnd_title_frame_, L"TitleFrameForWndMode"},
};

const ChatPanelView::Child<IHVStatic> ChatPanelView::kStatics[] = {
    {&ChatPanelView::save_failure_text_, L"MessageSaveFail"},
    {&ChatPanelView::hosts_only_text_, L"onlyAllowPrivateChatHosts"},
    {&ChatPanelView::chat_disabled_text_, L"disableChatStatic"},
    {&ChatPanelView::wnd_title_, L"TitleForWndMode"},
    {&ChatPanelView::sub_frame_title_, L"TitleForSubFrameMode"},
};

const ChatPanelView::Button ChatPanelView::kButtons[] = {
    {&ChatPanelView::close_key_tips_button_, L"CloseChatKeyTipsBtn",
     &ChatPanelView::OnCloseChatKeyTipsBtnClick},
    {&ChatPanelView::retry_button_, L"RetryGetChatKeyBtn",
     &ChatPanelView::OnRetryGetChatKeyBtnClick},
    {&ChatPanelView::send_button_, L"SendMsgBtn", &ChatPanelView::SendInputMessage},
    {&ChatPanelView::send_key_button_, L"SendConfigBtn", &ChatPanelView::OnSendConfigBtnClick},
    {&ChatPanelView::merge_button_, L"WndControlBtn", &ChatPanelView::OnMergeBtnClick},
    {&ChatPanelView::send_picture_button_, L"SendPictureBtn", &ChatPanelView::OnPictureBtnClick},
    {&ChatPanelView::wnd_ctrl_menu_button_, L"WndCtrlMenuBtn",
     &ChatPanelView::OnWndCtrlMenuBtnClick},
    {&ChatPanelView::unread_button_, L"UnreadMsgBtn", &ChatPanelView::OnUnreadMsgBtnClick},
};

hv::Ref<IHVFrame> ChatPanelView::BuildFrame(IHVFrame* host, const Variant& params) {
  // The panel fills its host, which has its size already: the panel is then laid out once at it.
  const int height = host ? host->GetHeight() : 0;
  const hv::Ref<IHVFrame> root = LoadSkin<IHVFrame>(kRootSkin, host);
  if (!root) {
    ORVANE_LOG(Trace) << "create the chat_panel failed";
    return nullptr;
  }
  for (const auto& [element, name] : kFrames) this->*element = FindChild<IHVFrame>(root, name);
  for (const auto& [element, name] : kStatics) this->*element = FindChild<IHVStatic>(root, name);
  for (const Button& button : kButtons)
    this->*button.element = FindChild<IHVButton>(root, button.name);
  splitter_ = FindChild<IHVSplitter>(root, L"Spliter");
  ApplyLayout(CalcLayout(height, input_hidden_));
  BuildInput(root);
  BuildMessageList(root);

  SetHidden(loading_frame_, true);
  SetHidden(chat_key_tips_frame_, true);
  SetDockEnabled(params.IsNull() || params.GetBool(contract::dock::kCanDockWnd));
  UpdateUnreadTip();

  member_select_panel_ =
      MakeChild<ChatMemberSelectPanel>(contract::chat_member_select::kModelId, root);
  authority_panel_ = MakeChild<ChatAuthoritySetPanel>(contract::chat_authority::kModelId, root);
  return root;
}

void ChatPanelView::BuildInput(IHVFrame* root) {
  input_text_ = FindChildChatRichEdit(root, L"ChatInputEdit");
  input_edit_ = input_text_;
  if (!input_edit_) return;
  On(input_edit_, hv::event::kRichEditNotify, &ChatPanelView::OnInputNotify);
  On(input_edit_, chat_richedit::kInsertOleObject, &ChatPanelView::OnInputObjectInsert);
  On(input_edit_, chat_richedit::kPictureNotLocal, &ChatPanelView::OnPictureNotLocal);
  // A paste or a drop that brings more pictures than a message holds gives the input the first
  // of them, and the user the word on the rest.
  input_text_->SetPictureLimit(kMaxPictures);
  On(input_edit_, chat_richedit::kPicturesLeftOut, &ChatPanelView::OnPicturesLeftOut);
  input_edit_->SetPlaceholder(ZRLoadString(L"IDS_IM_DEFAULT_INPUT_EDIT_TXT"));
}

// Files dropped on the messages go to the input, as those dropped on the input itself.
void ChatPanelView::BuildMessageList(IHVFrame* root) {
  drop_handler_ = std::make_shared<ChatPanelDropHandler>(message_frame_, input_edit_);
  COVRichEditCtrl* const list = FindChildChatRichEdit(root, L"AIORichEdit");
  if (!list) return;
  message_list_ = std::make_shared<ChatConversation>(
      list,
      [this] {
        if (unread_count_ == 0) return;
        unread_count_ = 0;
        UpdateUnreadTip();
      },
      [this] {
        SetHidden(loading_frame_, false);
        SendAction(Action::kLoadOlder);
      },
      [this](int code, OVAIOMsgPtr msg) { OnMsgCommand(code, std::move(msg)); },
      /*record_mode=*/false);
}

// The list takes its size before the first messages, which it would otherwise wrap twice.
void ChatPanelView::OnFrameCreated(IHVFrame* /*root*/) { LayOut(); }

void ChatPanelView::OnActivate() {
  for (const Button& button : kButtons) OnClick(this->*button.element, button.on_click);
  messages_.AddPreListener(root_frame(), [this](hv::Message& message) { OnPreMessage(message); });
  for (const int event : {hv::event::kSysMinimize, hv::event::kSysMaximize, hv::event::kSysClose,
                          hv::event::kSysRestore}) {
    On(L"sysButton", event, [this, event](IZRData* command) {
      in_meeting::AnswerPanelSystemButton(window(), event, command, [this] { Close(); });
    });
  }
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kSizeChanged,
                              [this] { UpdateLayout(); });
  activated_ = true;
  UpdateLayout();
  SendAction(Action::kUsage, kUseImSuc);
  timers_.SetTimeout(kFocusInputDelayMs, kFocusInputTimer);
}

void ChatPanelView::OnFrameDestoryed(IHVFrame* /*root*/) {
  message_list_ = nullptr;
  drop_handler_ = nullptr;
  for (hv::Ref<IHVMenu>* menu : {&send_key_menu_, &wnd_ctrl_menu_}) {
    if (*menu) (*menu)->Close(0);
    *menu = nullptr;
  }
}

// The user writes on once a receiver or a permission is picked.
bool ChatPanelView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(PrivateChatEvent::kPicked)) return false;
  FocusInput();
  return true;
}

void ChatPanelView::ShowAnchoredTips(IHVFrame* anchor, const std::wstring& text,
                                     int64_t timeout_ms) {
  const hv::Ref<IHVWin> own_window = window();
  if (!own_window || !own_window->GetHwnd()) return;
  if (own_window->GetWindowState() == hv::WindowState::kMinimized) return;
  // The user goes on typing.
  ShowTipsBubble(text, anchor, {.auto_hide_ms = timeout_ms});
}

// ---- Layout -------------------------------------------------------------------------------------

// Reading the height lays the panel out, so the model's first values, which come before the
// activation, leave it to the activation, which lays it out once for them all.
void ChatPanelView::UpdateLayout() {
  if (activated_) LayOut();
}

void ChatPanelView::LayOut() {
  const hv::Ref<IHVFrame>& root = root_frame();
  if (!root || !message_frame_) return;
  const Layout layout = CalcLayout(root->GetHeight(), input_hidden_);
  // The sizes that the panel has already would only have it laid out anew.
  if (layout != applied_layout_ || message_frame_->GetHeight() != layout.message_height) {
    ApplyLayout(layout);
  }
  if (message_list_) message_list_->ScrollToBottom();
}

void ChatPanelView::ApplyLayout(const Layout& layout) {
  if (!message_frame_) return;
  applied_layout_ = layout;
  message_frame_->SetHeight(layout.message_height);
  if (splitter_) {
    splitter_->SetMaxExtent(layout.input_max);
    splitter_->SetMinExtent(layout.input_min);
  }
}

void ChatPanelView::SetDockEnabled(bool can_dock) {
  if (!merge_button_) return;
  merge_button_->SetEnabled(can_dock);
  merge_button_->SetToolTip(can_dock ? ZRLoadString(L"IDS_IM_MERGE_TO_WND") : std::wstring());
}

// The button's messages are read as it takes the user to them.
void ChatPanelView::OnUnreadMsgBtnClick() {
  if (message_list_) message_list_->ScrollToBottom();
  unread_count_ = 0;
  UpdateUnreadTip();
}

void ChatPanelView::UpdateUnreadTip() {
  if (!unread_button_) return;
  unread_button_->SetHidden(unread_count_ <= 0);
  if (unread_count_ <= 0) return;
  unread_button_->SetText(std::to_wstring(unread_count_) + ZRLoadString(L"IDS_IM_NEWMSGTIP"));
}

// ---- What the model publishes -------------------------------------------------------------------

void ChatPanelView::OnMsgListUpdate(const Variant& batch) {
  if (!batch.Has(kMsgList)) return;
  const auto update_type = batch.GetEnum<UpdateType>(kUpdateType);
  const Variant& list = batch[kMsgList];
  const ULONGLONG started = GetTickCount64();
  if (message_list_) {
    // Whether the user reads older messages, before the batch moves the end. The list keeps a user
    // at the end there itself.
    const bool at_bottom = message_list_->IsAtBottom();
    message_list_->UpdateMessage(static_cast<int>(update_type), &list);
    if (update_type == UpdateType::kNew && !at_bottom) {
      int count = 0;
      for (const Variant& message : list.AsArray()) {
        if (!message.GetBool(kMsgIsSelf) && message.GetEnum<MsgType>(kMsgType) != MsgType::kTip) {
          ++count;
        }
      }
      unread_count_ += count;
      UpdateUnreadTip();
    }
  }
  ORVANE_LOG(Trace) << "update msg list costs " << (GetTickCount64() - started);
  SetHidden(loading_frame_, true);
}

void ChatPanelView::OnMsgProgress(const Variant& progress) {
  if (message_list_) message_list_->UpdateMessageProgress(&progress);
}

void ChatPanelView::OnMsgCommand(int code, OVAIOMsgPtr msg) {
  using chat_message::MsgCommand;
  static constexpr std::pair<MsgCommand, Action> kActions[] = {
      {MsgCommand::kDelete, Action::kDelete},
      {MsgCommand::kResend, Action::kResend},
      {MsgCommand::kRecall, Action::kRecall},
      {MsgCommand::kDownloadPicture, Action::kPictureClicked},
      {MsgCommand::kPictureSaved, Action::kPictureSaved},
      {MsgCommand::kCopied, Action::kCopied},
      {MsgCommand::kPictureOpened, Action::kPictureOpened},
  };
  const auto found = std::ranges::find(kActions, static_cast<MsgCommand>(code),
                                       &std::pair<MsgCommand, Action>::first);
  if (found == std::end(kActions)) return;
  auto argument = Variant::Object();
  if (msg) {
    argument.Set(kMsgId, msg->msg_id);
    argument.Set(kMessageType, msg->chat_type);
  }
  if (msg && found->second == Action::kPictureClicked) {
    // The picture that still has to come, or else the first: never a text item's empty fields.
    const OVAIOMsgItem* picture = nullptr;
    for (const OVAIOMsgItem& item : msg->content) {
      if (item.type != OVAIOMsgItem::kPicture) continue;
      if (!picture) picture = &item;
      if (item.content.empty()) {
        picture = &item;
        break;
      }
    }
    if (picture) {
      argument.Set(kUuid, picture->uuid);
      argument.Set(kUrl, picture->url);
    }
  }
  SendAction(found->second, argument);
}

void ChatPanelView::OnDockStateChanged(const Variant& docked) {
  docked_ = docked.AsBool();
  SetHidden(sub_frame_title_frame_, !docked_);
  SetHidden(wnd_title_frame_, docked_);
  SetHidden(merge_button_, docked_);
  UpdateLayout();
}

void ChatPanelView::OnCanDockChanged(const Variant& can_dock) {
  SetDockEnabled(!can_dock.IsBool() || can_dock.AsBool());
}

void ChatPanelView::OnInputTextChanged(const Variant& text) {
  if (text.IsString()) SetInputText(text.AsWStr());
}

void ChatPanelView::OnPanelModeChanged(const Variant& mode) {
  input_hidden_ = mode.AsInt32() == 1;
  SetHidden(wnd_ctrl_menu_button_, input_hidden_);
  hv::helper::SetChildHidden(root_frame(), L"InputFrame", input_hidden_);
  hv::helper::SetChildHidden(root_frame(), L"Spliter", input_hidden_);
  UpdateLayout();
}

void ChatPanelView::OnTitleChanged(const Variant& title) {
  if (!title.IsString()) return;
  for (IHVStatic* label : {wnd_title_.Get(), sub_frame_title_.Get()}) {
    if (label) label->SetText(title.AsWStr());
  }
}

void ChatPanelView::OnSendKeyChanged(const Variant& ctrl_enter) {
  ctrl_enter_to_send_ = ctrl_enter.AsBool();
}

void ChatPanelView::OnPictureConfigChanged(const Variant& config) {
  show_album_ = config.GetBool(kIsShowAlbumBtn, true);
  // While chat is off the button stays hidden with the other send controls.
  SetHidden(send_picture_button_, !show_album_ || chat_off_);
  if (config.Has(kCompressionPath))
    SetImageDirectory(util::Utf8ToUtf16(config.GetStr(kCompressionPath)));
}

// ---- Who may chat, and the chat key -------------------------------------------------------------

void ChatPanelView::OnChatAuthorityChanged(const Variant& authority) {
  if (authority_panel_) authority_panel_->OnChatAuthorityChanged(&authority);
  if (member_select_panel_) member_select_panel_->OnChatAuthorityChanged(&authority);
  const bool rule_shown = authority.GetBool(kMuteRuleVisible);
  for (const auto& [label, key] : {std::pair{hosts_only_text_.Get(), kAllowChatWordingDesc},
                                   std::pair{chat_disabled_text_.Get(), kDisableChatDesc}}) {
    if (!label) continue;
    label->SetText(util::Utf8ToUtf16(authority.GetStr(key)));
    label->SetHidden(!rule_shown);
    label->SetEnabled(!rule_shown);
  }
  const bool chat_off = authority.Has(kDisableChat) ? authority.GetBool(kDisableChat) : rule_shown;
  chat_off_ = chat_off;
  // The stack lies over the input, which it would cover while the user may still write there.
  SetHidden(chat_disabled_stack_, !rule_shown || !chat_off);
  if (input_edit_) ATL::QueryAs<IHVFrame>(input_edit_)->SetEnabled(!chat_off);
  SetHidden(send_picture_button_, chat_off || !show_album_);
  for (IHVFrame* control : {static_cast<IHVFrame*>(send_key_button_.Get()),
                            static_cast<IHVFrame*>(send_button_.Get()), split_label_.Get()}) {
    SetHidden(control, chat_off);
  }
  if (input_text_ && chat_off) {
    if (saved_draft_.empty()) saved_draft_ = InputText();
    SetInputText({});
  } else if (input_text_ && !saved_draft_.empty()) {
    SetInputText(std::exchange(saved_draft_, {}));
  }
  UpdateLayout();
}

void ChatPanelView::OnChatKeyReadyChanged(const Variant& ready) {
  SetChatKeyTipsHidden(ready.IsObject() && ready.GetBool(kIsChatKeyReady));
}

void ChatPanelView::OnChatKeyTipsText(const Variant& texts) {
  if (retry_button_) retry_button_->SetText(util::Utf8ToUtf16(texts.GetStr(kRetryGetKeyTitle)));
  if (save_failure_text_) {
    save_failure_text_->SetText(util::Utf8ToUtf16(texts.GetStr(kMessageSaveFail)));
  }
}

// A button of the notice that hides with it hands the keyboard on to the input.
void ChatPanelView::SetChatKeyTipsHidden(bool hidden) {
  const bool had_focus = hidden && ((retry_button_ && retry_button_->HasFocus()) ||
                                    (close_key_tips_button_ && close_key_tips_button_->HasFocus()));
  SetHidden(chat_key_tips_frame_, hidden);
  if (had_focus) FocusInput();
}

void ChatPanelView::OnCloseChatKeyTipsBtnClick() { SendAction(Action::kCloseChatKeyTips); }

void ChatPanelView::OnRetryGetChatKeyBtnClick() {
  SetChatKeyTipsHidden(true);
  SendAction(Action::kRetryChatKey);
}

// ---- The title bars -----------------------------------------------------------------------------

void ChatPanelView::OnMergeBtnClick() {
  SendAction(Action::kUsage, docked_ ? kUseImWindow : kUseMergeWindow);
  SendAction(Action::kSwitchDock);
}

void ChatPanelView::OnWndCtrlMenuBtnClick() {
  // Each menu is a window of its own, made when it is first asked for.
  if (!wnd_ctrl_menu_) wnd_ctrl_menu_ = CreateByXtml<IHVMenu>(kWndCtrlMenuSkin);
  if (!wnd_ctrl_menu_ || !wnd_ctrl_menu_button_) return;
  wnd_ctrl_menu_->Show(SW_HIDE);
  wnd_ctrl_menu_->RemoveAllItems();
  const std::pair<const wchar_t*, void (ChatPanelView::*)()> entries[] = {
      {L"IDS_IM_CLOSE", &ChatPanelView::Close}, {L"IDS_IM_POPUP_WND", &ChatPanelView::PopOut}};
  for (const auto& [text, choose] : entries) {
    const auto item = CreateByXtml<IHVMenuItem>(kWndCtrlMenuItemSkin, wnd_ctrl_menu_);
    if (!item) continue;
    item->SetText(ZRLoadString(text));
    wnd_ctrl_menu_->AppendItem(item);
    On(item, hv::event::kMenuItemChosen, [this, choose] { (this->*choose)(); });
  }
  uikit::PopupBelowButton(wnd_ctrl_menu_, wnd_ctrl_menu_button_, 0, kWindowMenuOverlap);
}

void ChatPanelView::PopOut() {
  SendAction(Action::kUsage, kUseImWindow);
  SendAction(Action::kSwitchDock);
}
