#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/meeting/qr_code_pool.h"
#include "framework/variant.h"

namespace demo {

// Someone who interprets a meeting, known by the phone number of the account.
struct Interpreter {
  std::string phone_area;  // Digits, without "+".
  std::string phone_no;
  std::vector<std::string> languages;  // Two codes: from the first into the second.

  bool operator==(const Interpreter&) const = default;
};

// A meeting as the "server" knows it before anybody has joined.
struct MeetingInfo {
  // home::kMeetingId, join_meeting::kMeetingCode, home::kFormattedCode, join_meeting::kSubject and
  // join_meeting::kNeedsPassword.
  framework::Variant ToMeetingItem() const;
  // "100 200 300".
  std::string formatted_code() const;
  // The link that people send: an address on the web, whose digits are the code, so that the join
  // window takes it as it is pasted.
  std::string join_url() const;

  std::string code;  // Digits only.
  std::string subject;
  std::string password;         // Empty: none. The owner is not asked for it.
  bool is_mine = false;         // The account owns it: the user is its host when signed in.
  bool waiting_room = false;    // All but the host wait to be let in.
  bool signed_in_only = false;  // Who comes without an account is turned away.
  bool internal_only = false;   // Only the company's own people come in.
  // While the user hosts it, those who come wait to be let in, and some come from time to time.
  bool host_has_waiting_room = false;
  int colleagues = 0;        // How many others are there already.
  bool has_co_host = false;  // The second of them, after the host.
  // A while after the user comes, the host allows private chat with the hosts only, then turns
  // chat off for members, and at last lets everyone chat again.
  bool host_limits_chat = false;
  // The service cannot hand out the key that the chat is saved with as the user comes in; it does
  // when asked again.
  bool chat_key_fails = false;
  bool lively = false;               // Some hold up a hand, some talk, most are muted.
  std::vector<std::string> remarks;  // The host's notes on the colleagues, the first one's first.
  bool colleague_shares = false;
  bool checks_guests = false;  // Who is not signed in confirms a phone number first.
  // Booked when it was scheduled; the meeting starts with them listed for interpretation.
  std::vector<Interpreter> interpreters;
};

// Gives the meeting what its owner chose to protect it with: its password (empty: none), its
// waiting room, and who may join, one of contract::personal_meeting_setting::Membership, as the
// schedule form offers them too.
void Protect(MeetingInfo& meeting, std::string password, bool waiting_room, int who_may_join);

// The meetings that can be joined. An object of the world.
class MeetingDirectory {
 public:
  // README.md lists these.
  static constexpr char kOrdinaryCode[] = "100200300";     // Six members; the account's own.
  static constexpr char kPasswordCode[] = "100200301";     // Asks for kPassword.
  static constexpr char kWaitingRoomCode[] = "100200302";  // The host lets the user in soon.
  static constexpr char kSharedScreenCode[] = "100200303";
  static constexpr char kLargeCode[] = "100200304";  // 300 members.
  static constexpr char kCheckedGuestsCode[] = "100200305";
  static constexpr char kMemberCode[] = "100200306";     // The user is a plain member.
  static constexpr char kPersonalCode[] = "2025550123";  // The account's personal meeting room.
  static constexpr char kPassword[] = "2468";

  MeetingDirectory();

  // Blanks and dashes in the code do not count. The personal room is as its owner last set it.
  std::optional<MeetingInfo> Find(std::string_view code) const;

  // Replaces a meeting of the same code. A meeting without a code gets a new one.
  MeetingInfo Add(MeetingInfo meeting);
  // A new meeting of the user's own, with nobody in it yet.
  MeetingInfo AddQuickMeeting();

 private:
  std::vector<MeetingInfo> meetings_;
  int next_code_ = kFirstNewCode;
};

}  // namespace demo
