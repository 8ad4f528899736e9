#pragma once

#include <string>

#include "basalt/timer.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// Plays the other people, at a calm pace and always in the same order: they speak in turn, mute,
// raise a hand, write in the chat and answer what the user writes there, limit who may chat, upload
// the user's pictures, drop into a meeting that the user has started, come and go, knock at the
// waiting room of a meeting that the user hosts, and let the user and the others in from the
// waiting room of one that somebody else hosts. An object of the world, which tests keep switched
// off.
class MeetingLife {
 public:
  static constexpr int kBeatMs = 500;
  static constexpr int kBeatsInWaitingRoom = 16;
  static constexpr int kBeatsPerTurn = 12;
  static constexpr int kTurnsPerVisit = 4;  // A visitor comes, and stays as long.
  static constexpr int kMostWaiting = 3;    // No one else knocks while so many wait.

  MeetingLife();

  void SetEnabled(bool enabled);

 private:
  void Restart();
  void Beat();
  void Converse(int turn, int beat_of_turn);
  void RaiseOrLowerHand(int turn);
  void Invite();
  void ComeAndGo(int turn);
  void LetTheWaitingIn();
  Member NextArrival();
  void WriteInChat(int turn);
  void LimitChat(int turn);
  void Say(const Member& writer, const std::string& text, bool privately = false);
  void AnswerInChat(const std::string& receiver);
  void LoseInChat(const ChatMessage& message);
  void UploadInChat();

  Meeting& meeting_ = World::Get<Meeting>();
  bool enabled_ = true;
  int beats_ = 0;
  int arrivals_ = 0;
  std::string visitor_id_;  // Who came last to go again.
  basalt::Timer timer_;
  basalt::Timer answer_timer_;
  basalt::Timer upload_timer_;
  int answers_ = 0;
  int messages_sent_ = 0;
  std::string lost_message_id_;
  Connection phase_connection_;
  Connection chat_connection_;
};

}  // namespace demo
