/*
 * Makes up the chat of a past meeting and keeps it by the meeting's id. PastChats::Of takes the
 * chat recorded with the meeting or else asks MakeChat, which draws its choices from a Dice seeded
 * with the id and has PictureFile paint images to disk. The result stays in chats_, so later calls
 * give the same messages until Clear empties them.
 */
#include "demo/history/past_chat.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/core/configuration.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/room.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

namespace demo {
namespace {

// Enough for several pages of older messages.
constexpr size_t kFewestMessages = 70;
constexpr size_t kMoreMessages = 60;
// One message in so many carries a picture, one in so many is the user's own.
constexpr uint64_t kPictureEvery = 13;
constexpr uint64_t kOwnEvery = 6;

// MakeChat steps past the last two lines used, so there must be at least three here, or its search
// would never end.
constexpr std::array kLines = {
    "IDS_DEMO_CHAT_RECORD_HELLO",  "IDS_DEMO_CHAT_RECORD_AGENDA",  "IDS_DEMO_CHAT_RECORD_SLIDES",
    "IDS_DEMO_CHAT_RECORD_AGREE",  "IDS_DEMO_CHAT_RECORD_LINK",    "IDS_DEMO_CHAT_RECORD_QUESTION",
    "IDS_DEMO_CHAT_RECORD_ANSWER", "IDS_DEMO_CHAT_RECORD_NUMBERS", "IDS_DEMO_CHAT_RECORD_LATE",
    "IDS_DEMO_CHAT_RECORD_ACTION", "IDS_DEMO_CHAT_RECORD_THANKS",  "IDS_DEMO_CHAT_RECORD_NOTES",
    "IDS_DEMO_CHAT_RECORD_FOLLOW", "IDS_DEMO_CHAT_RECORD_AUDIO",   "IDS_DEMO_CHAT_RECORD_DEADLINE",
};

// The same run of numbers for the same meeting, each well mixed.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  // The state moves by a fixed odd step, and the shifts and multiplications spread it over all 64
  // bits. Neighbouring ids such as 1 and 2 thus get unlike runs, and one result can be cut into
  // several small numbers.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

// The pictures that the members shared: photos of their rooms and a chart, painted once into the
// demo's data folder. Empty where there is no folder to paint into.
bool IsChart(size_t kind) { return kind % 3 == 2; }

// Painted on first use, then reused. Of the kinds 0 to 5 that MakeChat draws, 2 and 5 are the
// chart, while 0, 1, 3 and 4 give room_0, room_1, room_3 and room_0: four files for all chats.
std::string PictureFile(size_t kind, std::string_view member) {
  const std::filesystem::path data = World::Get<Configuration>().data_directory();
  if (data.empty()) return {};
  const std::filesystem::path folder = data / "chat_record";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool chart = IsChart(kind);
  const std::string name = chart ? "chart" : "room_" + std::to_string(kind % 4);
  const std::filesystem::path file = folder / (name + ".png");
  if (!std::filesystem::exists(file, error)) {
    xvisor::TexturePtr picture;
    if (chart) {
      constexpr int kWidth = 320;
      constexpr int kHeight = 200;
      xvisor::Canvas canvas(kWidth, kHeight);
      canvas.FillRect({0, 0, kWidth, kHeight}, 0xFFF7F9FC);
      constexpr std::array kBars = {60, 95, 80, 130, 150};
      for (size_t i = 0; i < kBars.size(); ++i) {
        const int left = 30 + static_cast<int>(i) * 56;
        canvas.FillRoundRect({left, kHeight - 24 - kBars[i], left + 36, kHeight - 24}, {4},
                             i + 1 == kBars.size() ? 0xFF2F7CF6 : 0xFF9DBDF2);
      }
      canvas.FillRect({20, kHeight - 24, kWidth - 20, kHeight - 22}, 0xFFB8C2D0);
      picture = canvas.ToTexture();
    } else {
      picture = PaintRoom(ChooseLook(member));
    }
    if (!picture || !xvisor::SavePng(*picture, file)) return {};
  }
  return basalt::ToUtf8(file.wstring());
}

std::vector<ChatMessage> MakeChat(const PastMeeting& meeting) {
  std::vector<ChatMessage> chat;
  // The sender is drawn modulo the number of members, which must not be zero.
  if (meeting.members.empty()) return chat;
  Dice dice(meeting.id);
  const size_t count = kFewestMessages + dice.Next() % kMoreMessages;
  const std::string me = World::Get<Account>().nickname();
  // Every line lies within the meeting.
  const auto length = std::max<std::time_t>(meeting.end - meeting.begin, 0);
  size_t last_line = kLines.size();
  size_t line_before = kLines.size();
  for (size_t i = 0; i < count; ++i) {
    // One roll serves the whole message, each choice reading it from a different bit on. A further
    // draw would change all the messages after it.
    const uint64_t roll = dice.Next();
    ChatMessage message;
    message.id = std::to_string(meeting.id) + "-" + std::to_string(i + 1);
    message.from_me = !me.empty() && roll % kOwnEvery == 0;
    message.sender = message.from_me ? me : meeting.members[(roll >> 8) % meeting.members.size()];
    // No line that was one of the last two.
    size_t line = (roll >> 16) % kLines.size();
    while (line == last_line || line == line_before) line = (line + 1) % kLines.size();
    // If 4 and then 3 were the latest two, a draw of 3 has moved on to 5 by now. Here 5 becomes
    // the last and 4 the one before.
    line_before = std::exchange(last_line, line);
    message.text = Text(kLines[line]);
    if ((roll >> 24) % kPictureEvery == 0) {
      const size_t kind = (roll >> 32) % 6;
      const std::string path = PictureFile(kind, message.sender);
      if (!path.empty()) {
        message.text =
            Text(IsChart(kind) ? "IDS_DEMO_CHAT_RECORD_CHART" : "IDS_DEMO_CHAT_RECORD_PICTURE");
        message.pictures.push_back({.path = path, .id = message.id});
      }
    }
    // Multiplied before dividing, to keep the fraction: 100 messages in 1800 seconds come 18
    // seconds apart, from the very beginning to second 1782.
    const std::time_t at =
        meeting.begin + length * static_cast<std::time_t>(i) / static_cast<std::time_t>(count);
    message.time = std::chrono::system_clock::from_time_t(at);
    chat.push_back(std::move(message));
  }
  return chat;
}

}  // namespace

// The reference stays good while other meetings are added, since a map does not move its values
// and no entry is erased here.
const std::vector<ChatMessage>& PastChats::Of(const PastMeeting& meeting) {
  const auto [found, made] = chats_.try_emplace(meeting.id);
  if (made && !cleared_.contains(meeting.id))
    found->second = meeting.chat ? *meeting.chat : MakeChat(meeting);
  return found->second;
}

void PastChats::Clear(uint64_t meeting_id) {
  cleared_.insert(meeting_id);
  chats_[meeting_id].clear();
  // Sent last, so that a listener that calls Of finds the chat empty already.
  cleared.Emit(meeting_id);
}

// The result points into the list of PastMeetings, so it must not be held across a change of that
// list.
const PastMeeting* FindPastMeeting(uint64_t id) {
  const std::vector<const PastMeeting*> all = World::Get<PastMeetings>().Find("");
  const auto found = std::ranges::find(all, id, &PastMeeting::id);
  return found == all.end() ? nullptr : *found;
}

}  // namespace demo
