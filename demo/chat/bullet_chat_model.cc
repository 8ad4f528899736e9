#include <optional>

#include "contract/bullet_chat.h"
#include "demo/chat/chat.h"
#include "demo/core/model.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/toolbar/reactions.h"

namespace demo {
namespace {

using namespace contract::bullet_chat;
using Panel = DockState::Panel;

// Floats the chat's messages over the meeting while the chat panel is closed, and sends what the
// user writes in the quick-reply bar.
class BulletChatModel : public ModelOf<Contract> {
 public:
  BulletChatModel() {
    On(Action::kSendText, [this](const Variant& reply) {
      if (const std::string text = reply.GetStr(kMsgText); !text.empty()) chat_.Send(text);
    });
    On(Action::kFold,
       [this](const Variant& unfold) { chat_.bullets_unfolded.Set(unfold.AsBool()); });
    // A press on the button while the picker is open has closed it already.
    On(Action::kEmojiButtonDown, [this] { SendCommand(Property::kEmojiPicker, true); });
    On(Action::kEmojiPickerDone, [] {});
    // The window's own buttons and the text input's state change nothing here.
    On(Action::kMaxButtonShown, [] {});
    On(Action::kTextInputOpened, [] {});
    On(Action::kTextInputClosed, [] {});
    // What was received is the chat's last message.
    Watch(chat_.received, [this](std::string_view sender, std::string_view text) {
      if (chat_.messages().empty() || chat_.messages().back().receiver.empty()) {
        return Float(sender, text);
      }
      FloatPrivately(sender, text, /*from_self=*/false);
    });
    Watch(chat_.sent, [this](const ChatMessage& message) {
      if (message.receiver.empty()) return Float(message.sender, message.text);
      FloatPrivately(message.receiver, message.text, /*from_self=*/true);
    });
    Follow(dock_.changed, [this] { Publish(Property::kHidden, dock_.is_open(Panel::kChat)); });
    // Over the tiles the quick-reply bar shows only while the pointer moves over the meeting, as
    // the toolbars do in full screen. The sharer's lies on the monitor, over no tile.
    for (Signal<>* changed : {&toolbars_.pointer_away.changed, &meeting_.share.changed,
                              &chat_.bullets_unfolded.changed}) {
      Watch(*changed, &BulletChatModel::PublishPanel);
    }
    Publish(Property::kTips, Variant::Object({
                                 {kReplyTextTips, Text("IDS_DEMO_BULLET_REPLY")},
                                 {kReplyEmojiTips, Text("IDS_DEMO_BULLET_EMOJI")},
                                 {kFoldTips, Text("IDS_DEMO_BULLET_FOLD")},
                                 {kUnfoldTips, Text("IDS_DEMO_BULLET_UNFOLD")},
                                 {kEditHint, Text("IDS_DEMO_BULLET_HINT")},
                             }));
    for (Signal<>* changed : {&chat_.permission.changed, &meeting_.roster.changed}) {
      Watch(*changed, &BulletChatModel::PublishPermission);
    }
    PublishPermission();
    PublishPanel();
  }

 private:
  void PublishPanel() {
    Publish(Property::kShowPanel,
            Variant::Object({{kShowPanel, *chat_.bullets_unfolded},
                             {kImmersive, *toolbars_.pointer_away && !meeting_.i_am_sharing()}}));
    Publish(Property::kUnfoldState,
            Variant::Object({{kShowUnfoldButton, *chat_.bullets_unfolded}}));
  }

  // While chat is off for members, a member's quick reply says so.
  void PublishPermission() {
    const bool only_host =
        *chat_.permission == ChatPermission::kOff && !meeting_.roster.me().can_manage();
    if (only_host == only_host_) return;
    only_host_ = only_host;
    Publish(Property::kPermission,
            Variant::Object(
                {{kOnlyHost, only_host}, {kDisabledText, Text("IDS_DEMO_BULLET_ONLY_HOST")}}));
  }

  void Float(std::string_view sender, std::string_view text) {
    if (dock_.is_open(Panel::kChat)) return;
    if (!*chat_.bullets_unfolded) return SendCommand(Property::kBlinkUnfold, true);
    SendCommand(Property::kNewMessage, Describe(sender, text));
  }

  // What the user and one member wrote to each other alone floats with who the other was.
  void FloatPrivately(std::string_view other, std::string_view text, bool from_self) {
    if (dock_.is_open(Panel::kChat)) return;
    if (!*chat_.bullets_unfolded) return SendCommand(Property::kBlinkUnfold, true);
    SendCommand(Property::kNewMessage,
                Variant::Object({{kMsgType, static_cast<int>(MessageType::kPrivateText)},
                                 {kPrivateLabel, Text("IDS_DEMO_BULLET_PRIVATE")},
                                 {kYouLabel, Text("IDS_DEMO_BULLET_YOU")},
                                 {kFromSelf, from_self},
                                 {kReceiver, other},
                                 {kContent, text}}));
  }

  // A message that is one of the pickers' emojis floats as its picture.
  static Variant Describe(std::string_view sender, std::string_view text) {
    if (const int emoji = Reactions::IndexOf(text); emoji >= 0) {
      return Variant::Object({{kMsgType, static_cast<int>(MessageType::kEmoji)},
                              {kSender, sender},
                              {kEmojiIndex, emoji},
                              {kEmojiImage, Reactions::ImagePath(emoji)}});
    }
    return Variant::Object(
        {{kMsgType, static_cast<int>(MessageType::kText)}, {kSender, sender}, {kContent, text}});
  }

  Chat& chat_ = World::Get<Chat>();
  Meeting& meeting_ = World::Get<Meeting>();
  DockState& dock_ = World::Get<DockState>();
  ToolbarVisibility& toolbars_ = World::Get<ToolbarVisibility>();
  std::optional<bool> only_host_;
};

const ModelRegistration<BulletChatModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
