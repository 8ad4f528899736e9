#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contract/chat_panel.h"
#include "ui/inmeeting/im/message/chat_conversation.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

class ChatAuthoritySetPanel;
class ChatPanelDropHandler;
class ChatMemberSelectPanel;
struct IHVButton;
struct IHVMenu;
struct IHVSplitter;
struct IHVStatic;
class COVRichEditCtrl;

// The meeting's chat: the conversation above, the input below, a title bar for each of its two
// places (docked beside the meeting, or a window of its own) and the notices. The dock makes it
// with {contract::dock::kCanDockWnd}. The panel keeps no chat: it shows what the model publishes
// and reports what the user does.
class ChatPanelView : public ViewOf<contract::chat_panel::Contract> {
 public:
  // The title bar's split of the height: the message area has three quarters of what the title
  // and the splitter leave, unless the input is hidden.
  struct Layout {
    int message_height = 0;
    int input_max = 0;  // The splitter's limits for the input below it.
    int input_min = 0;
    bool operator==(const Layout&) const = default;
  };
  static Layout CalcLayout(int height, bool input_hidden);

  ~ChatPanelView() override;

  // As the close of the panel's own window.
  void Close();
  // What the message list asks about a message: its chat_message::MsgCommand, told to the model.
  void OnMsgCommand(int code, OVAIOMsgPtr msg);
  // A tip above `anchor`, for `timeout_ms`; none while the panel's window is minimised.
  void ShowAnchoredTips(IHVFrame* anchor, const std::wstring& text, int64_t timeout_ms);

  // What one message may hold.
  static constexpr int kMaxPictures = 9;
  static constexpr uint64_t kMaxPictureBytes = 10 * 1024 * 1024;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameCreated(IHVFrame* root) override;
  void OnActivate() override;
  void OnDeactivate() override { activated_ = false; }
  void OnFrameDestoryed(IHVFrame* root) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  static constexpr ZRTimerId kFocusInputTimer = 10001;
  // The tips of a refused picture, shown once the handler that refused it has returned.
  static constexpr ZRTimerId kCountLimitTipsTimer = 20001;
  static constexpr ZRTimerId kSizeLimitTipsTimer = 20002;

  // The panel's named children, and what a click on each button does.
  template <typename Interface>
  struct Child;
  struct Button;
  static const Child<IHVFrame> kFrames[];
  static const Child<IHVStatic> kStatics[];
  static const Button kButtons[];

  void BuildInput(IHVFrame* root);
  void BuildMessageList(IHVFrame* root);

  void UpdateLayout();
  void LayOut();
  void ApplyLayout(const Layout& layout);
  void SetDockEnabled(bool can_dock);
  void UpdateUnreadTip();
  void OnUnreadMsgBtnClick();
  void OnTimer(ZRTimerId id);

  void OnMsgListUpdate(const Variant& batch);
  void OnMsgProgress(const Variant& progress);
  void OnDockStateChanged(const Variant& docked);
  void OnCanDockChanged(const Variant& can_dock);
  void OnInputTextChanged(const Variant& text);
  void OnPanelModeChanged(const Variant& mode);
  void OnTitleChanged(const Variant& title);
  void OnSendKeyChanged(const Variant& ctrl_enter);
  void OnPictureConfigChanged(const Variant& config);
  void OnChatAuthorityChanged(const Variant& authority);
  void OnChatKeyReadyChanged(const Variant& ready);
  void OnChatKeyTipsText(const Variant& texts);
  void OnCloseChatKeyTipsBtnClick();
  void OnRetryGetChatKeyBtnClick();
  void SetChatKeyTipsHidden(bool hidden);

  void OnMergeBtnClick();
  void PopOut();
  void OnWndCtrlMenuBtnClick();
  void SendInputMessage();
  void OnPreMessage(hv::Message& message);
  bool IsInInput(IHVFrame* element) const;
  void OnSendConfigBtnClick();
  void OnPictureBtnClick();
  void OnInputNotify(IZRData* notice);
  void OnInputObjectInsert(IZRData* request);
  void OnPictureNotLocal(IZRData* notice);
  void OnPicturesLeftOut(IZRData* notice);
  void TellPictureNotLocal();
  std::wstring InputText() const;
  void SetInputText(std::wstring_view text);
  // The caret goes to the input, unless it is hidden or chat is off.
  void FocusInput();
  bool APopupHasTheKeyboard() const;

  CZRTimerCallbackPtr<ChatPanelView> timers_{this, &ChatPanelView::OnTimer};
  ATL::CComPtr<IOVRichEditCtrl> input_edit_;
  COVRichEditCtrl* input_text_ = nullptr;  // The same, for its text.
  hv::Ref<IHVButton> send_picture_button_;
  hv::Ref<IHVButton> merge_button_;
  hv::Ref<IHVButton> wnd_ctrl_menu_button_;
  hv::Ref<IHVFrame> sub_frame_title_frame_;
  hv::Ref<IHVFrame> wnd_title_frame_;
  hv::Ref<IHVButton> unread_button_;
  hv::Ref<IHVMenu> wnd_ctrl_menu_;
  hv::Ref<IHVMenu> send_key_menu_;
  hv::Ref<IHVFrame> loading_frame_;
  hv::Ref<IHVFrame> chat_key_tips_frame_;
  hv::Ref<IHVStatic> wnd_title_;
  hv::Ref<IHVStatic> sub_frame_title_;
  hv::Ref<IHVFrame> message_frame_;
  hv::Ref<IHVSplitter> splitter_;
  hv::Ref<IHVButton> send_button_;
  hv::Ref<IHVButton> send_key_button_;
  hv::Ref<IHVFrame> split_label_;
  hv::Ref<IHVStatic> hosts_only_text_;
  hv::Ref<IHVStatic> chat_disabled_text_;
  hv::Ref<IHVFrame> chat_disabled_stack_;
  hv::Ref<IHVButton> retry_button_;
  hv::Ref<IHVButton> close_key_tips_button_;
  hv::Ref<IHVStatic> save_failure_text_;
  std::wstring saved_draft_;  // What the input held as chat went off.
  std::shared_ptr<ChatMemberSelectPanel> member_select_panel_;
  std::shared_ptr<ChatAuthoritySetPanel> authority_panel_;
  std::shared_ptr<ChatConversation> message_list_;
  std::shared_ptr<ChatPanelDropHandler> drop_handler_;
  bool show_album_ = false;
  bool chat_off_ = false;  // By the host's permission value.
  int unread_count_ = 0;
  bool input_hidden_ = false;
  bool docked_ = false;
  bool activated_ = false;  // Between OnActivate and OnDeactivate.
  std::optional<Layout> applied_layout_;
  bool ctrl_enter_to_send_ = false;
};
