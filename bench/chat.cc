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

// Appending one message, and painting it, to a list that already shows `count`.
double TimeAppendTo(int count) {
  const auto window = ShowSkin(R"(
      <window name="root" size="360 600">
        <chat-rich-edit name="list" size="fill" read-only="true"/>
      </window>)");
  COVRichEditCtrl* const control = FindChildChatRichEdit(window.Get(), L"list");
  ChatConversation view(control, nullptr, nullptr, nullptr, false);
  auto history = framework::Variant::Array();
  for (int i = 0; i < count; ++i) history.Append(Message(i));
  view.UpdateMessage(0, &history);
  UpdateWindow(window->GetHwnd());

  int next = count;
  const double time = MedianOf(30, [&] {
    const auto one = framework::Variant::Array({Message(next++)});
    return TimeMs([&] {
      view.UpdateMessage(0, &one);
      UpdateWindow(window->GetHwnd());
    });
  });
  window->FinalDestroy();
  return time;
}

}  // namespace

void MeasureChat() {
  OnMainThread([] {
    const double floor = TimeAppendTo(kShortChat);
    Report("chat", TimeAppendTo(kLongChat), floor);
  });
}

}  // namespace bench
