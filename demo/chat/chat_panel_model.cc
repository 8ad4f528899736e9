#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "basalt/strings.h"
#include "contract/chat_panel.h"
#include "demo/chat/chat.h"
#include "demo/chat/chat_messages.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/dock_state.h"

namespace demo {
namespace {

using namespace contract::chat_panel;
using Panel = DockState::Panel;

// Messages in a page: the last ones on opening, then as many older ones at each scroll to the top.
// A page more than fills the list of a panel as tall as a screen, and a turn of the text services
// takes about a third of a millisecond for each message that it writes.
constexpr size_t kPageSize = 20;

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
              MessageBatch(UpdateType::kReplace, Variant::Array({DescribeMessage(message)})));
    });
    Watch(chat_.deleted, [this](std::string_view id) {
      shown_ = std::min(shown_, chat_.messages().size());
      Publish(Property::kMessages,
              MessageBatch(UpdateType::kRemove,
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
      Publish(Property::kMessages,
              MessageBatch(UpdateType::kNew, Variant::Array({DescribeMessage(message)})));
    });
    Watch(chat_.added_together, [this](size_t count) {
      const auto& messages = chat_.messages();
      count = std::min(count, messages.size());
      if (count > kPageSize) return StartAgainAtTheLastPage(messages.size() - count);
      auto list = Variant::Array();
      for (size_t i = messages.size() - count; i < messages.size(); ++i) {
        list.Append(DescribeMessage(messages[i]));
      }
      shown_ += count;
      Publish(Property::kMessages, MessageBatch(UpdateType::kNew, std::move(list)));
    });
    Watch(chat_.progressed, &ChatPanelModel::PublishProgress);
    Watch(chat_.status_changed, [this](const ChatMessage& message) {
      Publish(Property::kMessages,
              MessageBatch(UpdateType::kStatus, Variant::Array({DescribeMessage(message)})));
    });
    // The key is fetched again, and comes this time.
    On(Action::kRetryChatKey, [this] { chat_.key_ready.Set(true); });
    On(Action::kCloseChatKeyTips, [this] { Publish(Property::kChatKeyTipsShown, false); });
    Watch(chat_.key_ready.changed, &ChatPanelModel::PublishKeyReady);
    for (Signal<>* changed : {&chat_.permission.changed, &meeting_.roster.changed}) {
      Watch(*changed, &ChatPanelModel::PublishAuthority);
    }
    PublishAuthority();
    Publish(Property::kChatKeyTipsText,
            Variant::Object({{kRetryGetKeyTitle, Text("IDS_DEMO_CHAT_KEY_RETRY")},
                             {kMessageSaveFail, Text("IDS_DEMO_CHAT_KEY_FAILED")}}));
    PublishKeyReady();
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
      list.Append(DescribeMessage(messages[i]));
    }
    Publish(Property::kMessages, MessageBatch(UpdateType::kNew, std::move(list)));
    // How far the pictures on their way have come, as they show.
    for (size_t i = messages.size() - shown_; i < messages.size(); ++i) {
      if (messages[i].status == ChatMessage::Status::kSending) PublishProgress(messages[i]);
    }
  }

  // More than a page at once would hold the list for seconds as it wrote them all. So the panel
  // lets go of what it has, the messages before `end`, and takes the last page, as it opens; the
  // rest come as it scrolls up.
  void StartAgainAtTheLastPage(size_t end) {
    const std::vector<ChatMessage>& messages = chat_.messages();
    auto shown = Variant::Array();
    for (size_t i = end - std::min(shown_, end); i < end; ++i) {
      shown.Append(Variant::Object({{kMsgId, messages[i].id}}));
    }
    if (shown.size() > 0) Publish(Property::kMessages, MessageBatch(UpdateType::kRemove, shown));
    PublishLastPage();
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
    for (size_t i = begin; i < end; ++i) list.Append(DescribeMessage(messages[i]));
    shown_ += end - begin;
    Publish(Property::kMessages, MessageBatch(UpdateType::kHistory, std::move(list)));
  }

  void PublishKeyReady() {
    Publish(Property::kChatKeyReady, Variant::Object({{kIsChatKeyReady, *chat_.key_ready}}));
  }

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
    // The input empties as the message goes; what the host's limit refuses stays there.
    if (chat_.Send(text, std::move(pictures)).empty()) return;
    Publish(Property::kInputText, "");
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
