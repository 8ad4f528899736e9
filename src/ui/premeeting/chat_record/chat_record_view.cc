/*
 * Shows a chat record in a window that the view owns, while the page's controller decides how long
 * the view lives. Messages flow from the model into message_list_; reaching the top of the list
 * asks the model for older ones, with the loading frame shown until a list arrives. Both the
 * model's close request and the window's close button go through ClosePage to the controller. The
 * list works on a control inside the window, so it is released before the window wherever both go.
 */
#include "ui/premeeting/chat_record/chat_record_view.h"

#include <chrono>

#include "contract/pages.h"
#include "hv/button.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/im/message/chat_conversation.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::chat_record;

constexpr wchar_t kSkin[] = L"platformxtml:ChatRecordWnd.xml|ChatRecordWnd";
constexpr wchar_t kPanel[] = L"ChatRecordPanel";

void ClosePage() { CallPage(contract::page::kChatRecord, contract::command::kClose); }

void SetHidden(IHVFrame* frame, bool hidden) {
  if (frame) frame->SetHidden(hidden);
}

}  // namespace

ChatRecordView::ChatRecordView(Variant page_params) : page_params_(std::move(page_params)) {}

// The explicit order matters: the list refers to a control that lives in the window.
ChatRecordView::~ChatRecordView() {
  message_list_.reset();
  window_.Reset();
}

void ChatRecordView::Show(bool show) {
  if (!window_) return;
  if (!show) return window_->Show(SW_HIDE);
  // Only a hidden window is centred, so showing an open one leaves it where the user moved it.
  if (!window_->IsVisible()) hv::helper::CenterWindow(window_);
  window_->Show(SW_SHOW);
  window_->BringToTop();
  // Laid out at last at the window's width: the list starts at its latest message.
  if (message_list_) message_list_->ScrollToBottom();
}

void ChatRecordView::DoModal() {
  if (!window_) {
    ORVANE_LOG(Error) << "loding view frame is empty";
    return;
  }
  // Closing the page during the modal loop drops the controller's reference; this one keeps the
  // members valid until RunModal returns.
  const auto alive = shared_from_this();
  hv::helper::CenterWindow(window_);
  window_->RunModal(nullptr);
}

void ChatRecordView::BringToTop() {
  if (window_ && window_->IsVisible()) hv::helper::BringWindowToFront(window_);
}

hv::Ref<IHVFrame> ChatRecordView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!window_) window_.Reset(CreateHVStandardWinByXtml(kSkin, host));
  const hv::Ref<IHVFrame> panel = FindChild<IHVFrame>(window_, kPanel);
  if (!panel) {
    ORVANE_LOG(Trace) << "create the chat_panel failed";
    return nullptr;
  }
  loading_frame_ = FindChild<IHVFrame>(panel, L"LoadingFrame");
  SetHidden(loading_frame_, true);
  COVRichEditCtrl* const control = FindChildChatRichEdit(panel, L"ChatRecordRichEdit");
  if (!control) {
    ORVANE_LOG(Trace) << "create the aio rich edit failed";
    return nullptr;
  }
  // The callback may use `this` because the view owns the list.
  message_list_ = std::make_shared<ChatConversation>(
      control, nullptr, [this] { OnReachTop(); }, nullptr, /*record_mode=*/true);
  clear_button_ = FindChild<IHVButton>(panel, L"RecordClearAll");
  message_list_->ScrollToBottom();
  return AdoptFrame(panel);
}

// The window goes with its panel.
void ChatRecordView::DestroyFrame() {
  AppView::DestroyFrame();
  message_list_.reset();
  window_.Reset();
}

// Reached when the frame goes by another way than DestroyFrame; the list must not outlast the
// control it writes to.
void ChatRecordView::OnFrameDestoryed(IHVFrame* root) {
  AppView::OnFrameDestoryed(root);
  message_list_.reset();
}

void ChatRecordView::OnActivate() {
  if (clear_button_) OnClick(clear_button_.Get(), [this] { SendAction(Action::kClearAll); });
  if (window_) {
    messages_.AddMessageHandler(window_, hv::MessageId::kWindowState,
                                &ChatRecordView::OnWindowState);
    messages_.AddMessageHandler(window_, hv::MessageId::kCloseRequest,
                                &ChatRecordView::OnWindowCloseRequest);
  }
  // Sent last, when the button and window handlers are in place, so a quick answer from the model
  // finds the view ready.
  if (!page_params_.IsNull()) SendAction(Action::kOpened, page_params_);
}

void ChatRecordView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMessages, &ChatRecordView::OnMsgListUpdate);
  Subscribe(model, Property::kClose, &ChatRecordView::OnCloseRequested);
  Subscribe(model, Property::kTexts, &ChatRecordView::OnTexts);
}

void ChatRecordView::OnMsgListUpdate(const Variant& update) {
  // An update without a list changes nothing and leaves the loading frame as it is.
  if (!update.Has(kMsgList) || !message_list_) return;
  const auto start = std::chrono::steady_clock::now();
  message_list_->UpdateMessage(update.GetInt32(kUpdateType), &update[kMsgList]);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ORVANE_LOG(Trace) << "update msg list costs " << elapsed.count();
  SetHidden(loading_frame_, true);
}

void ChatRecordView::OnCloseRequested() {
  if (message_list_) message_list_->ClearAllMessages();
  ClosePage();
}

void ChatRecordView::OnTexts(const Variant& texts) {
  const std::string title = texts.GetStr(kRecordTitle);
  if (window_) window_->SetTitle(util::Utf8ToUtf16(title));
  SetChildStaticText(root_frame(), L"RecordTitle", title);
  SetChildButtonText(root_frame(), L"RecordClearAll", texts.GetStr(kRecordClearAll));
}

// Restored or resized, the window shows the latest messages.
void ChatRecordView::OnWindowState(hv::Message& /*message*/) {
  if (message_list_) message_list_->ScrollToBottom();
}

// The close button: the page closes, which takes the window with it.
void ChatRecordView::OnWindowCloseRequest(hv::Message& message) {
  // Marked as handled so that the window does not also act on the request; it is destroyed along
  // with the view.
  message.handled = true;
  ClosePage();
}

void ChatRecordView::OnReachTop() {
  // Shown before the request, so an answer that arrives during SendAction still ends with the
  // frame hidden.
  SetHidden(loading_frame_, false);
  SendAction(Action::kLoadOlder);
}
