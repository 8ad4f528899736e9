#include "demo/meeting/meeting_life.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "demo/chat/chat.h"
#include "demo/core/text.h"

namespace demo {
namespace {

// One speaker's turn. It ends with a breath before the next one begins.
constexpr int kLevels[MeetingLife::kBeatsPerTurn] = {45, 70, 55, 85, 60, 35, 75, 90, 50, 65, 30, 0};

constexpr size_t kTalkers = 5;  // Only the first few speak, so that it shows on the first page.
constexpr int kTurnOfChatMessage = 2;
// Where the host limits the chat: after these turns members may write to the hosts only, then not
// at all, then to everyone again.
constexpr int kTurnOfHostsOnlyChat = 3;
constexpr int kTurnOfChatOff = 5;
constexpr int kTurnOfFreeChat = 9;
constexpr int kAnswerDelayMs = 1500;
constexpr int kLostMessage = 3;  // Of the user's in a meeting.
constexpr const char* kAnswers[] = {"IDS_DEMO_CHAT_ANSWER_1", "IDS_DEMO_CHAT_ANSWER_2",
                                    "IDS_DEMO_CHAT_ANSWER_3", "IDS_DEMO_CHAT_ANSWER_4"};
constexpr int kTurnsPerHand = 8;
constexpr int kTurnsWithHandUp = 3;
constexpr int kSmallMeeting = 4;
// A message's pictures take some two seconds to go.
constexpr int kUploadStepMs = 200;
constexpr double kUploadStep = 0.1;  // Colleagues drop in until there are so many members.

const ServiceRegistration<MeetingLife> kRegistration;

}  // namespace

MeetingLife::MeetingLife()
    : phase_connection_(meeting_.phase_changed.Connect([this] { Restart(); })),
      chat_connection_(World::Get<Chat>().sent.Connect([this](const ChatMessage& message) {
        if (!enabled_) return;
        answer_timer_.StartOnce(kAnswerDelayMs,
                                [this, to = message.receiver] { AnswerInChat(to); });
        LoseInChat(message);
        if (message.status == ChatMessage::Status::kSending)
          upload_timer_.StartRepeating(kUploadStepMs, [this] { UploadInChat(); });
      })) {}

void MeetingLife::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void MeetingLife::Restart() {
  beats_ = 0;
  arrivals_ = 0;
  visitor_id_.clear();
  timer_.Stop();
  answer_timer_.Stop();
  messages_sent_ = 0;
  lost_message_id_.clear();
  if (enabled_ && meeting_.phase() != Meeting::Phase::kIdle) {
    timer_.StartRepeating(kBeatMs, [this] { Beat(); });
  }
}

void MeetingLife::Beat() {
  const int beat = beats_++;
  if (!meeting_.in_meeting()) {
    if (beats_ == kBeatsInWaitingRoom) meeting_.AdmitMe();
    return;
  }
  const int turn = beat / kBeatsPerTurn;
  Converse(turn, beat % kBeatsPerTurn);
  if (beats_ % kBeatsPerTurn != 0) return;
  RaiseOrLowerHand(turn);
  Invite();
  ComeAndGo(turn);
  LetTheWaitingIn();
  WriteInChat(turn);
  LimitChat(turn);
}

void MeetingLife::Converse(int turn, int beat_of_turn) {
  Roster& roster = meeting_.roster;
  // A visitor only listens.
  std::vector<std::string> talkers;
  for (const Member& member : roster.members() | std::views::drop(1)) {
    if (member.id != visitor_id_) talkers.push_back(member.id);
    if (talkers.size() == kTalkers) break;
  }
  if (talkers.empty()) return;
  const int talker = turn % std::ssize(talkers);
  const std::string& id = talkers[talker];
  // Whom a host muted keeps quiet until a host unmutes them.
  if (const Member* member = roster.Find(id); member && member->muted_by_host) return;
  if (beat_of_turn == 0) roster.SetMic(id, true);
  roster.SetSpeakingLevel(id, kLevels[beat_of_turn]);
  const bool mutes_afterwards = talker % 2 == 1;
  if (beat_of_turn == kBeatsPerTurn - 1 && mutes_afterwards) roster.SetMic(id, false);
}

void MeetingLife::RaiseOrLowerHand(int turn) {
  const std::string id = MakeColleague(2).id;
  const int step = turn % kTurnsPerHand;
  if (step == kTurnsPerHand - 1 - kTurnsWithHandUp) meeting_.roster.SetHandRaised(id, true);
  if (step == kTurnsPerHand - 1) meeting_.roster.SetHandRaised(id, false);
}

void MeetingLife::WriteInChat(int turn) {
  const Member* writer = meeting_.roster.active_speaker();
  if (turn != kTurnOfChatMessage || !writer) return;
  Say(*writer, Text("IDS_DEMO_TOOLBAR_CHAT_SAMPLE"));
}

// To everyone, as far as the host's limit allows: else to the user alone, where the user is a host.
void MeetingLife::Say(const Member& writer, const std::string& text, bool privately) {
  Chat& chat = World::Get<Chat>();
  if (!privately && chat.MayWrite(writer.id, {})) return chat.Receive(writer.name, text);
  if (chat.MayWrite(writer.id, meeting_.roster.me().id)) chat.ReceivePrivately(writer.name, text);
}

void MeetingLife::LimitChat(int turn) {
  const Member* host = meeting_.roster.host();
  if (!meeting_.info().host_limits_chat || !host || meeting_.roster.me().can_manage()) return;
  Chat& chat = World::Get<Chat>();
  switch (turn) {
    case kTurnOfHostsOnlyChat:
      chat.SetPermission(host->id, ChatPermission::kHostsOnly);
      return;
    case kTurnOfChatOff:
      chat.SetPermission(host->id, ChatPermission::kOff);
      return;
    case kTurnOfFreeChat:
      chat.SetPermission(host->id, ChatPermission::kFree);
      return;
    default:
      return;
  }
}

// The connection drops one of the user's first messages, which the user can send again.
void MeetingLife::LoseInChat(const ChatMessage& message) {
  if (message.id == lost_message_id_ || ++messages_sent_ != kLostMessage) return;
  lost_message_id_ = message.id;
  World::Get<Chat>().Fail(message.id);
}

// The user's pictures go up a step at a time, every message on its way alike.
void MeetingLife::UploadInChat() {
  Chat& chat = World::Get<Chat>();
  bool uploading = false;
  for (const ChatMessage& message : chat.messages()) {
    if (!message.from_me || message.status != ChatMessage::Status::kSending) continue;
    uploading = true;
    const std::string id = message.id;
    if (message.progress + kUploadStep < 1) {
      chat.SetProgress(id, message.progress + kUploadStep);
    } else {
      chat.SetProgress(id, 1);
      chat.Deliver(id);
    }
  }
  if (!uploading) upload_timer_.Stop();
}

// The one who came first after the user answers, with the next of a few replies; the one whom the
// user wrote to alone answers the user alone. While chat is off for members, nobody answers.
void MeetingLife::AnswerInChat(const std::string& receiver) {
  const std::vector<Member>& members = meeting_.roster.members();
  if (!meeting_.in_meeting() || members.size() < 2) return;
  const std::string answer = Text(kAnswers[answers_++ % std::size(kAnswers)]);
  if (receiver.empty()) return Say(members[1], answer);
  const auto answerer = std::ranges::find(members, receiver, &Member::name);
  if (answerer != members.end()) Say(*answerer, answer, /*privately=*/true);
}

// One more also knocks once the host has turned the waiting room on.
void MeetingLife::Invite() {
  if (!meeting_.roster.me().is_host() || !meeting_.waiting_members->empty()) return;
  const int index = meeting_.info().colleagues + arrivals_;  // Of the next to arrive.
  const bool is_small = index + 1 < kSmallMeeting;
  const bool is_first_to_knock = meeting_.security->waiting_room && arrivals_ == 0;
  if (!is_small && !is_first_to_knock) return;
  meeting_.Arrive(NextArrival());
}

// Every few turns a visitor comes, or the last one goes again. While the waiting room is on, they
// knock first.
void MeetingLife::ComeAndGo(int turn) {
  if (turn % kTurnsPerVisit != kTurnsPerVisit - 1) return;
  if (meeting_.roster.Find(visitor_id_)) {
    meeting_.roster.Remove(std::exchange(visitor_id_, {}));
    return;
  }
  if (std::ssize(*meeting_.waiting_members) >= kMostWaiting) return;
  Member visitor = NextArrival();
  visitor_id_ = visitor.id;
  meeting_.Arrive(std::move(visitor));
}

// The host whom the demo plays lets everybody in at the end of a turn.
void MeetingLife::LetTheWaitingIn() {
  if (meeting_.roster.me().can_manage()) return;
  std::vector<std::string> waiting;
  for (const Member& member : *meeting_.waiting_members) waiting.push_back(member.id);
  for (std::string& id : waiting) meeting_.Admit(std::move(id));
}

Member MeetingLife::NextArrival() {
  return MakeColleague(meeting_.info().colleagues + arrivals_++);
}

}  // namespace demo
