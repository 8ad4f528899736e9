#include <ctime>
#include <string>

#include "contract/chat_record.h"
#include "demo/chat/chat_messages.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/history/past_chat.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"

namespace demo {
namespace {

using namespace contract::chat_record;

// The latest messages as the window opens, then as many older ones at each arrival at the top.
constexpr size_t kPageSize = 20;

// "14:05", or "Mar 3 14:05" in the user's language for the record of another day.
std::string FormatTime(std::chrono::system_clock::time_point time) {
  const std::time_t at = std::chrono::system_clock::to_time_t(time);
  return Text("IDS_DEMO_CHAT_RECORD_TIME",
              {WrittenDate(LocalTime(at), DateLength::kDay), LocalClock(at)});
}

// The saved chat of the past meeting that the page was opened for: its last page first, older
// pages as the list reaches its top, and clear all, which empties the record and closes the page.
class ChatRecordModel : public ModelOf<Contract> {
 public:
  ChatRecordModel() {
    On(Action::kOpened, &ChatRecordModel::Open);
    On(Action::kLoadOlder, [this] { After(kServerDelayMs, &ChatRecordModel::SendOlderPage); });
    On(Action::kClearAll, &ChatRecordModel::ConfirmClear);
    Watch(chats_.cleared, [this](uint64_t id) {
      if (id == meeting_id_) SendCommand(Property::kClose);
    });
    PublishTexts({});
  }

 private:
  void Open(const Variant& params) {
    meeting_id_ = ParseNumber<uint64_t>(params.GetStr(kMeetingId)).value_or(0);
    const PastMeeting* const meeting = FindPastMeeting(meeting_id_);
    if (!meeting) return;
    PublishTexts(meeting->subject);
    const size_t total = chats_.Of(*meeting).size();
    shown_ = 0;
    SendPage(UpdateType::kNew, total - std::min(kPageSize, total), total);
  }

  // An empty batch once there is nothing older, so that the list stops waiting.
  void SendOlderPage() {
    const PastMeeting* const meeting = FindPastMeeting(meeting_id_);
    const size_t total = meeting ? chats_.Of(*meeting).size() : 0;
    const size_t end = total - std::min(shown_, total);
    SendPage(UpdateType::kHistory, end - std::min(kPageSize, end), end);
  }

  void SendPage(UpdateType type, size_t begin, size_t end) {
    const PastMeeting* const meeting = FindPastMeeting(meeting_id_);
    auto list = Variant::Array();
    if (meeting) {
      const std::vector<ChatMessage>& chat = chats_.Of(*meeting);
      for (size_t i = begin; i < end && i < chat.size(); ++i) {
        Variant message = DescribeMessage(chat[i]);
        message.Set(contract::chat_panel::kMsgFormatTime, FormatTime(chat[i].time));
        list.Append(std::move(message));
      }
    }
    shown_ += end - begin;
    SendCommand(Property::kMessages, MessageBatch(type, std::move(list)));
  }

  void ConfirmClear() {
    if (!FindPastMeeting(meeting_id_)) return;
    Confirm(
        Text("IDS_DEMO_CHAT_RECORD_CLEAR_QUESTION"), Text("IDS_DEMO_CHAT_RECORD_CLEAR_HINT"),
        Text("IDS_DEMO_CHAT_RECORD_CLEAR"), [this] { chats_.Clear(meeting_id_); }, Ending::kYes);
  }

  void PublishTexts(const std::string& subject) {
    Publish(Property::kTexts,
            Variant::Object(
                {{kRecordTitle, subject.empty() ? Text("IDS_DEMO_CHAT_RECORD_TITLE")
                                                : Text("IDS_DEMO_CHAT_RECORD_TITLE_OF", {subject})},
                 {kRecordClearAll, Text("IDS_DEMO_CHAT_RECORD_CLEAR_ALL")}}));
  }

  PastChats& chats_ = World::Get<PastChats>();
  uint64_t meeting_id_ = 0;
  size_t shown_ = 0;  // The last messages, which the list has.
};

const ModelRegistration<ChatRecordModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
