/*
 * Turns a chat message into a floating bullet and runs its life on one timer. Create builds the
 * frame from the skin of the message's type and keeps the callback; Start then sets the timer
 * going, and OnTimer waits, fades the frame and reports to the owner. Stop, which also runs when
 * the frame is being destroyed, drops the frame, the timer and the handlers, so that a later Start
 * does nothing.
 */
#include "ui/inmeeting/im/bullet_item.h"

#include <algorithm>

#include "contract/bullet_chat.h"
#include "hv/events.h"
#include "util/log.h"
#include "util/text.h"

using framework::Variant;
using namespace contract::bullet_chat;

namespace {

// Wide enough for a first name and a surname in Latin letters, and for "You".
constexpr int kSenderLimit = 96;
constexpr int kEmojiSenderLimit = 216;
constexpr int kLineLimit = 180;
constexpr int kPrivateLabelLimit = 40;
constexpr int kYouLimit = 40;
constexpr int kWaitingRoomLimit = 100;

void Reveal(IHVFrame* element) {
  if (element) element->SetHidden(false);
}

}  // namespace

void SetLabelTextFitted(IHVStatic* label, std::string_view text, int limit) {
  if (!label) return;
  label->SetMaxSize({limit, 0});
  // Without text the label would still take up the room of its margins.
  if (text.empty()) label->SetMargin({});
  label->SetText(util::Utf8ToUtf16(text));
}

int BulletItem::Create(IHVFrame* parent, const Variant& message, OnFinished on_finished) {
  if (Build(parent, message)) {
    // Bound only after a successful build, so that removing a half-built frame below cannot run
    // Stop.
    events_.AddEventHandler(frame_, hv::event::kDestroying, &BulletItem::Stop);
    on_finished_ = std::move(on_finished);
    return 0;
  }
  // A half-built bullet would stay in the panel with no one to remove it.
  if (frame_ && parent) parent->DelFrame(frame_);
  frame_.Reset();
  return -1;
}

bool BulletItem::Build(IHVFrame* parent, const Variant& message) {
  // A message without a type reads as -1. A type that no case takes builds nothing, so frame_
  // stays null and the result is false.
  const auto type = static_cast<MessageType>(message.GetInt64(kMsgType, -1));
  switch (type) {
    case MessageType::kEmoji:
      if (!CreateEmoji(parent, message)) {
        ORVANE_LOG(Failure) << "create emoji bullet failed!";
        return false;
      }
      break;
    case MessageType::kText:
    case MessageType::kPrivateText:
      if (!CreateText(parent, message)) {
        ORVANE_LOG(Failure) << "create text bullet failed!";
        return false;
      }
      break;
    case MessageType::kRedPacket:
      if (!CreateRedPacktMsg(parent, message)) {
        ORVANE_LOG(Failure) << "create red packet bullet msg failed!";
        return false;
      }
      break;
  }
  if (!frame_) ORVANE_LOG(Failure) << "create the container failed";
  return frame_ != nullptr;
}

void BulletItem::Start() {
  if (frame_) timer_.SetInterval(kTickMs);
}

void BulletItem::Stop() {
  frame_.Reset();
  timer_.EraseAll();
  events_.Clear();
}

// The skins used here must all have a nickName label. On failure frame_ may already hold the new
// frame, which Create needs in order to take it out of the parent.
bool BulletItem::BuildFrame(IHVFrame* parent, std::wstring_view skin) {
  frame_ = CreateHVControlByXtml(skin, parent);
  if (FindChildStatic(frame_, L"nickName")) return true;
  ORVANE_LOG(Failure) << "get nickName Label failed";
  return false;
}

bool BulletItem::CreateEmoji(IHVFrame* parent, const Variant& message) {
  if (!BuildFrame(parent, L"platformxtml:EmojiFloatWnd.xml|emojiMsgItm")) return false;
  SetChildLabelTextFitted(L"nickName", message.GetStr(kSender), kEmojiSenderLimit);
  const hv::Ref<IHVImage> image = FindChildImage(frame_, L"emojiImg");
  if (!image) {
    ORVANE_LOG(Failure) << "get the emojiImg failed";
    return false;
  }
  // The index is only checked, not used to find the picture: a missing or negative one refuses the
  // message, while the picture comes from the path. An empty path keeps the image that the skin
  // gives.
  const int64_t index = message.GetInt64(kEmojiIndex, -1);
  if (index < 0) {
    ORVANE_LOG(Failure) << "the emoji idx is " << index;
    return false;
  }
  if (const std::wstring path = message.GetWStr(kEmojiImage); !path.empty()) {
    image->SetImagePath(path);
  }
  return true;
}

bool BulletItem::CreateRedPacktMsg(IHVFrame* parent, const Variant& message) {
  if (!BuildFrame(parent, L"platformxtml:EmojiFloatWnd.xml|RedPacketItm")) return false;
  SetChildLabelTextFitted(L"nickName", message.GetStr(kSender), kSenderLimit);
  SetChildLabelTextFitted(L"textMsg", message.GetStr(kRedPacketSent), kLineLimit);
  SetChildLabelTextFitted(L"textMsgRed", message.GetStr(kRedPacketText), kLineLimit);
  SetChildLabelTextFitted(L"textMsgUseMobile", message.GetStr(kRedPacketMobile), kLineLimit);
  return true;
}

bool BulletItem::CreateText(IHVFrame* parent, const Variant& message) {
  if (!BuildFrame(parent, L"platformxtml:EmojiFloatWnd.xml|TextMsgItm")) return false;
  const auto type = static_cast<MessageType>(message.GetInt64(kMsgType));
  if (type == MessageType::kPrivateText) {
    Reveal(FindChildFrame(frame_, L"PrivateChat"));
    Reveal(FindChildFrame(frame_, L"PrivateChatObject"));
    SetChildLabelTextFitted(L"PrivateChat", message.GetStr(kPrivateLabel), kPrivateLabelLimit);
    const bool from_self = message.GetBool(kFromSelf);
    // Each limit goes with its text, not with its label: 40 for the "you" wording, 96 for a name.
    // The two swap between the labels with the direction of the message.
    SetChildLabelTextFitted(L"nickName", message.GetStr(from_self ? kYouLabel : kReceiver),
                            from_self ? kYouLimit : kSenderLimit);
    SetChildLabelTextFitted(L"PrivateChatObject", message.GetStr(from_self ? kReceiver : kYouLabel),
                            from_self ? kSenderLimit : kYouLimit);
  } else if (message.GetBool(kSelfIsHost) && message.GetBool(kWaitingRoom)) {
    Reveal(FindChildFrame(frame_, L"WaitingRoomChat"));
    SetChildLabelTextFitted(L"nickName", message.GetStr(kSender), kLineLimit);
    SetChildLabelTextFitted(L"WaitingRoomChat", message.GetStr(kReceiver), kWaitingRoomLimit);
  } else {
    SetChildLabelTextFitted(L"nickName", message.GetStr(kSender), kSenderLimit);
  }
  // Checked once the frame exists, so Create has to remove it on this failure. Content that is
  // present but empty still makes a bullet.
  if (!message.Has(kContent)) return false;
  SetChildLabelTextFitted(L"textMsg", message.GetStr(kContent), kLineLimit);
  return true;
}

void BulletItem::SetChildLabelTextFitted(std::wstring_view name, std::string_view text, int limit) {
  SetLabelTextFitted(FindChildStatic(frame_, name), text, limit);
}

void BulletItem::OnTimer() {
  if (!frame_) return;
  // 51 ticks of 100 ms keep the bullet at full strength for about 5.1 seconds.
  if (wait_ticks_ < kWaitTicks) {
    ++wait_ticks_;
    return;
  }
  // From an opacity of 255, 28 steps of 9 lead to 3, and the 29th would give -6, which is held at
  // 0: a fade of about 2.9 seconds.
  const int opacity = std::max(frame_->GetOpacity() - kFadeStep, 0);
  frame_->SetOpacity(opacity);
  if (opacity > 0) return;
  // The timer ends first, so the owner is told once. The callback comes last because the owner may
  // let go of this item in it.
  timer_.EraseAll();
  if (on_finished_) on_finished_(this);
}
