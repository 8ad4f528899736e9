#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "basalt/strings.h"
#include "contract/chat_panel.h"
#include "demo/chat/chat.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/dock_state.h"

namespace demo {
namespace {

using namespace contract::chat_panel;
using Panel = DockState::Panel;

// Messages in a page: the last ones on opening, then as many older ones at each scroll to the top.
constexpr size_t kPageSize = 30;

int StatusOf(const ChatMessage& message) {
  switch (message.status) {
    case ChatMessage::Status::kSending:
      return 1;
    case ChatMessage::Status::kSent:
      return 2;
    case ChatMessage::Status::kFailed:
      return 3;
  }
  return 2;
}

// As the meeting's service marks them: a word with a scheme, or one that starts with "www.", is a
// link, whatever it leads to; the list decides what it opens.
bool LooksLikeLink(std::string_view word) {
  return word.find("://") != std::string_view::npos || word.starts_with("mailto:") ||
         word.starts_with("www.");
}

// The text in runs of text and of links, in their order.
void AppendText(Variant& content, std::string_view text) {
  std::string run;
  const auto flush = [&](ItemType type, std::string piece) {
    if (piece.empty()) return;
    content.Append(
        Variant::Object({{kItemType, static_cast<int>(type)}, {kItemContent, std::move(piece)}}));
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (LooksLikeLink(word)) {
      flush(ItemType::kText, std::exchange(run, {}));
      flush(ItemType::kLink, std::string(word));
    } else {
      run += word;
    }
    if (end < text.size()) run += text[end];
    at = end + 1;
  }
  flush(ItemType::kText, std::move(run));
}

Variant Describe(const ChatMessage& message) {
  if (message.recalled) {
    return Variant::Object(
        {{kMsgId, message.id},
         {kMsgType, static_cast<int>(MsgType::kTip)},
         {kChatType, static_cast<int>(MsgType::kOrdinary)},
         {kMsgIsSelf, true},
         {kMsgContent,
          Variant::Array({Variant::Object({{kItemType, static_cast<int>(ItemType::kText)},
                                           {kItemContent, Text("IDS_DEMO_CHAT_RECALLED")}})})}});
  }
  auto content = Variant::Array();
  AppendText(content, message.text);
  for (const ChatPicture& picture : message.pictures) {
    content.Append(Variant::Object({{kItemType, static_cast<int>(ItemType::kPicture)},
                                    {message.from_me ? kSendOrigPath : kOrigPath, picture.path},
                                    {kOrigUrl, picture.url},
                                    {kOrigId, picture.id},
                                    {kOrigDownloadStatus, 0}}));
  }
  return Variant::Object({{kMsgId, message.id},
                          {kMsgType, static_cast<int>(MsgType::kOrdinary)},
                          {kChatType, static_cast<int>(MsgType::kOrdinary)},
                          {kMessageStatus, StatusOf(message)},
                          {kMsgSender, message.sender},
                          {kMsgIsSelf, message.from_me},
                          {kMsgContent, std::move(content)}});
}

// Where pictures pasted into the input are written until they go: a folder of the user's temporary
// files, ending with a separator. Empty when there is none.
std::string PastedPictureFolder() {
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  if (length == 0 || length > MAX_PATH) return {};
  const std::filesystem::path folder = std::filesystem::path(temp) / L"Orvane" / L"Chat pictures";
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  return failed ? std::string() : basalt::ToUtf8(folder.wstring() + L"\\");
}

Variant Batch(UpdateType type, Variant list) {
  return Variant::Object({{kMsgList, std::move(list)}, {kUpdateType, static_cast<int>(type)}});
}

// The chat panel, over the meeting's chat: the last page of messages as it opens, each that comes,
// the changes of the user's sends, and older pages as the list reaches its top.
class ChatPanelModel : public ModelOf<Contract> {
 public:
  ChatPanelModel() {
    On(Action::kSend, &ChatPanelModel::Send);
    On(Action::kResend, [this](const Variant& message) { chat_.Resend(message.GetStr(kMsgId)); });
    On(Action::kRecall, [this](const Variant& message) { chat_.Recall(message.GetStr(kMsgId)); });
    On(Action::kDelete, [this](const Variant& message) { chat_.Delete(message.GetStr(kMsgId)); });
    Watch(chat_.recalled, [this](const ChatMessage& message) {
      Publish(Property::kMessages,
              Batch(UpdateType::kReplace, Variant::Array({Describe(message)})));
    });
    Watch(chat_.deleted, [this](std::string_view id) {
      shown_ = std::min(shown_, chat_.messages().size());
      Publish(Property::kMessages,
              Batch(UpdateType::kRemove,
                    Variant::Array({Variant::Object({{kMsgId, std::string(id)}})})));
    });
    On(Action::kClose, [this] { dock_.Close(Panel::kChat); });
    On(Action::kSwitchDock, [this] {
      dock_.is_docked(Panel::kChat) ? dock_.PopOut(Panel::kChat) : dock_.DockIn(Panel::kChat);
    });
    On(Action::kSendKey, [this](const Variant& ctrl_enter) {
      ctrl_enter_to_send_ = ctrl_enter.AsBool();
      Publish(Property::kSendKey, ctrl_enter_to_send_);
    });
    On(Action::kLoadOlder, &ChatPanelModel::LoadOlder);
    On(Action::kUsage, [] {});
    Watch(chat_.added, [this](const ChatMessage& message) {
      ++shown_;
      Publish(Property::kMessages, Batch(UpdateType::kNew, Variant::Array({Describe(message)})));
    });
    Watch(chat_.progressed, &ChatPanelModel::PublishProgress);
    Watch(chat_.status_changed, [this](const ChatMessage& message) {
      Publish(Property::kMessages, Batch(UpdateType::kStatus, Variant::Array({Describe(message)})));
    });
    On(Action::kRetryChatKey, [this] { Publish(Property::kChatKeyReady, ChatKeyReady()); });
    On(Action::kCloseChatKeyTips, [this] { Publish(Property::kChatKeyTipsShown, false); });
    for (Signal<>* changed : {&chat_.permission.changed, &meeting_.roster.changed}) {
      Watch(*changed, &ChatPanelModel::PublishAuthority);
    }
    PublishAuthority();
    Publish(Property::kChatKeyTipsText,
            Variant::Object({{kRetryGetKeyTitle, Text("IDS_DEMO_CHAT_KEY_RETRY")},
                             {kMessageSaveFail, Text("IDS_DEMO_CHAT_KEY_FAILED")}}));
    Publish(Property::kChatKeyReady, ChatKeyReady());
    Follow(dock_.changed, [this] {
      const bool docked = dock_.is_docked(Panel::kChat);
      if (docked_ == docked) return;
      docked_ = docked;
      Publish(Property::kDocked, docked);
    });
    Publish(Property::kCanDock, true);
    Publish(Property::kTitle, Text("IDS_DEMO_CHAT_TITLE"));
    Publish(Property::kPictureConfig,
            Variant::Object({{kIsShowAlbumBtn, true}, {kCompressionPath, PastedPictureFolder()}}));
    Publish(Property::kPanelMode, 0);
    Publish(Property::kSendKey, ctrl_enter_to_send_);
    PublishLastPage();
  }

 private:
  void PublishLastPage() {
    const std::vector<ChatMessage>& messages = chat_.messages();
    shown_ = std::min(kPageSize, messages.size());
    auto list = Variant::Array();
    for (size_t i = messages.size() - shown_; i < messages.size(); ++i) {
      list.Append(Describe(messages[i]));
    }
    Publish(Property::kMessages, Batch(UpdateType::kNew, std::move(list)));
    // How far the pictures on their way have come, as they show.
    for (size_t i = messages.size() - shown_; i < messages.size(); ++i) {
      if (messages[i].status == ChatMessage::Status::kSending) PublishProgress(messages[i]);
    }
  }

  void PublishProgress(const ChatMessage& message) {
    Publish(Property::kUploadProgress,
            Variant::Object({{kMsgId, message.id}, {kProgress, message.progress}}));
  }

  void LoadOlder() {
    const std::vector<ChatMessage>& messages = chat_.messages();
    const size_t end = messages.size() - std::min(shown_, messages.size());
    const size_t begin = end - std::min(kPageSize, end);
    auto list = Variant::Array();
    for (size_t i = begin; i < end; ++i) list.Append(Describe(messages[i]));
    shown_ += end - begin;
    Publish(Property::kMessages, Batch(UpdateType::kHistory, std::move(list)));
  }

  // The meeting's chat key is always at hand in the demo.
  static Variant ChatKeyReady() { return Variant::Object({{kIsChatKeyReady, true}}); }

  // Whom the user may write to, as the host allows it. The host and co-hosts write to anyone
  // and may change it.
  void PublishAuthority() {
    const bool manages = meeting_.roster.me().can_manage();
    const ChatPermission permission = manages ? ChatPermission::kFree : *chat_.permission;
    const bool off = permission == ChatPermission::kOff;
    const Variant authority = Variant::Object(
        {{kMuteRuleVisible, permission != ChatPermission::kFree},
         {kAllowChatWordingDesc,
          permission == ChatPermission::kHostsOnly ? Text("IDS_DEMO_CHAT_HOSTS_ONLY") : ""},
         {kDisableChatDesc, off ? Text("IDS_DEMO_CHAT_OFF") : ""},
         {kDisableChat, off},
         {kAllowChatSelectEnable, manages}});
    if (authority == authority_) return;
    authority_ = authority;
    Publish(Property::kChatAuthority, authority);
  }

  void Send(const Variant& items) {
    std::string text;
    std::vector<ChatPicture> pictures;
    for (const Variant& item : items.AsArray()) {
      if (item.GetInt32(kItemType) == static_cast<int>(ItemType::kPicture)) {
        pictures.push_back({.path = item.GetStr(kMsgImagePath)});
      } else {
        text += item.GetStr(kMsgText);
      }
    }
    if (pictures.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The input empties as the message goes.
    Publish(Property::kInputText, "");
    chat_.Send(text, std::move(pictures));
  }

  Chat& chat_ = World::Get<Chat>();
  Meeting& meeting_ = World::Get<Meeting>();
  Variant authority_;
  DockState& dock_ = World::Get<DockState>();
  std::optional<bool> docked_;
  size_t shown_ = 0;  // The last messages, which the panel has.
  bool ctrl_enter_to_send_ = false;
};

const ModelRegistration<ChatPanelModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
