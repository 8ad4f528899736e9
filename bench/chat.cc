#include <windows.h>

#include <string>

#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/chat_panel.h"
#include "framework/variant.h"
#include "ui/inmeeting/im/message/chat_conversation.h"

namespace bench {
namespace {

namespace keys = contract::chat_panel;

constexpr int kLongChat = 10'000;
constexpr int kShortChat = 10;
constexpr int kSamples = 101;

// A message of another member, as the chat panel hands them over.
framework::Variant Message(int number) {
  const std::string text = "Message " + std::to_string(number) +
                           ": the slides are ready, and the notes follow after the meeting.";
  return framework::Variant::Object({
      {keys::kMsgId, "m" + std::to_string(number)},
      {keys::kMsgType, 0},
      {keys::kMessageStatus, int64_t{2}},
      {keys::kMsgSender, "Ann Lee"},
      {keys::kMsgContent, framework::Variant::Array({framework::Variant::Object(
                              {{keys::kItemType, 0}, {keys::kItemContent, text}})})},
  });
}

// A list that shows `count` messages, in a window of its own whose left edge is at `left`.
class ChatList {
 public:
  ChatList(int count, int left)
      : window_(ShowSkin(R"(
            <window name="root" size="360 600">
              <chat-rich-edit name="list" size="fill" read-only="true"/>
            </window>)",
                         left)),
        view_(FindChildChatRichEdit(window_.Get(), L"list"), nullptr, nullptr, nullptr, false),
        next_(count) {
    auto history = framework::Variant::Array();
    for (int i = 0; i < count; ++i) history.Append(Message(i));
    view_.UpdateMessage(0, &history);
    UpdateWindow(window_->GetHwnd());
  }
  ~ChatList() { window_->FinalDestroy(); }
  ChatList(const ChatList&) = delete;
  ChatList& operator=(const ChatList&) = delete;

  // Appending one message, and painting it.
  double TimeAppend() {
    const auto one = framework::Variant::Array({Message(next_++)});
    return TimeMs([&] {
      view_.UpdateMessage(0, &one);
      UpdateWindow(window_->GetHwnd());
    });
  }

 private:
  hv::Ref<IHVFrame> window_;
  ChatConversation view_;
  int next_;
};

}  // namespace

// The two lists take their turns, side by side, so that a machine that grows busier or quieter
// while they are measured weighs on both alike: measured one after the other, the same code read
// from under 0.9 to over 2.
void MeasureChat() {
  OnMainThread([] {
    ChatList short_list(kShortChat, 0);
    ChatList long_list(kLongChat, 400);
    ReportInTurn(
        "chat", kSamples, [&] { return long_list.TimeAppend(); },
        [&] { return short_list.TimeAppend(); });
  });
}

}  // namespace bench
