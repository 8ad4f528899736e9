/*
 * Keeps the meetings that can be joined in one list in memory and hands out copies of them, so a
 * caller's changes reach the list only through Add. Find normalises the code that was typed and,
 * for the personal room, lays its owner's current settings over the stored entry. Add uses Find to
 * look for a free code, and AddQuickMeeting goes through Add, so new meetings obey the same rule
 * of one entry per code.
 */
#include "demo/meeting/meeting_directory.h"

#include <algorithm>
#include <utility>

#include "contract/home.h"
#include "contract/join_meeting.h"
#include "contract/personal_meeting_setting.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/personal_room/personal_room.h"
#include "demo/web/web_site.h"

namespace demo {

namespace {

namespace home = contract::home;
namespace join_meeting = contract::join_meeting;

namespace membership = contract::personal_meeting_setting;

// Who comes asks for the password, or waits to be let in, as the owner set the room up; the owner,
// as its host, lets in those who wait.
MeetingInfo WithPersonalRoomSettings(MeetingInfo room) {
  // The settings are read at each lookup and written into a copy, so the stored entry needs no
  // update when the owner changes them.
  const PersonalRoom::Settings& settings = World::Get<PersonalRoom>().settings();
  // A password that is kept but switched off is passed as empty, which means that none is asked
  // for.
  Protect(room, settings.password_on ? settings.password : "", settings.waiting_room,
          settings.membership);
  room.host_has_waiting_room = settings.waiting_room;
  return room;
}

}  // namespace

// Overwrites all four fields, whatever they held. The two limits exclude each other, and any other
// value of who_may_join clears both, which opens the meeting to everyone.
void Protect(MeetingInfo& meeting, std::string password, bool waiting_room, int who_may_join) {
  meeting.password = std::move(password);
  meeting.waiting_room = waiting_room;
  meeting.signed_in_only = who_may_join == static_cast<int>(membership::Membership::kSignedIn);
  meeting.internal_only = who_may_join == static_cast<int>(membership::Membership::kOrganisation);
}

using framework::Variant;

Variant MeetingInfo::ToMeetingItem() const {
  // Owning the meeting is not enough: an owner who is signed out is asked for the password like
  // anyone else.
  const bool is_host = is_mine && World::Get<Account>().signed_in();
  return Variant::Object({{home::kMeetingId, "meeting-" + code},
                          {join_meeting::kMeetingCode, code},
                          {home::kFormattedCode, formatted_code()},
                          {join_meeting::kSubject, subject},
                          {join_meeting::kNeedsPassword, !password.empty() && !is_host}});
}

std::string MeetingInfo::formatted_code() const {
  constexpr size_t kGroup = 3;
  // Six digits or fewer stay in one piece. Of a longer code the last group takes all that remains:
  // "2025550123" becomes "202 555 0123".
  if (code.size() <= 2 * kGroup) return code;
  return code.substr(0, kGroup) + ' ' + code.substr(kGroup, kGroup) + ' ' + code.substr(2 * kGroup);
}

std::string MeetingInfo::join_url() const { return WebSite::kMeetingLinkUrl + code; }

// Subjects and remarks are looked up once, here. An empty remark holds the place of a colleague
// without one, so that the later ones stay with the right person. The personal room has no
// protection here, since Find supplies it.
MeetingDirectory::MeetingDirectory()
    : meetings_{
          {.code = kOrdinaryCode,
           .subject = Text("IDS_DEMO_SUBJECT_ORDINARY"),
           .is_mine = true,
           .host_has_waiting_room = true,
           .colleagues = 5,
           .remarks = {Text("IDS_DEMO_REMARK_ROADMAP"), "", Text("IDS_DEMO_REMARK_NOTES"), "",
                       Text("IDS_DEMO_REMARK_CUSTOMER")}},
          {.code = kPasswordCode,
           .subject = Text("IDS_DEMO_SUBJECT_PASSWORD"),
           .password = kPassword,
           .colleagues = 3},
          {.code = kWaitingRoomCode,
           .subject = Text("IDS_DEMO_SUBJECT_WAITING_ROOM"),
           .waiting_room = true,
           .colleagues = 2},
          {.code = kSharedScreenCode,
           .subject = Text("IDS_DEMO_SUBJECT_SHARED_SCREEN"),
           .colleagues = 7,
           .colleague_shares = true},
          {.code = kLargeCode,
           .subject = Text("IDS_DEMO_SUBJECT_LARGE"),
           .colleagues = 299,
           .lively = true},
          {.code = kCheckedGuestsCode,
           .subject = Text("IDS_DEMO_SUBJECT_CHECKED_GUESTS"),
           .colleagues = 3,
           .checks_guests = true},
          {.code = kMemberCode,
           .subject = Text("IDS_DEMO_SUBJECT_MEMBER"),
           .colleagues = 5,
           .has_co_host = true,
           .host_limits_chat = true,
           .chat_key_fails = true,
           .remarks = {Text("IDS_DEMO_REMARK_CHAIR"), Text("IDS_DEMO_REMARK_MINUTES")}},
          {.code = kPersonalCode, .subject = Text("IDS_DEMO_SUBJECT_PERSONAL"), .is_mine = true},
      } {}

std::optional<MeetingInfo> MeetingDirectory::Find(std::string_view code) const {
  std::string digits(code);
  // "100-200 300" is looked up as "100200300". Stored codes are compared as they stand, so they
  // must hold neither blanks nor dashes.
  std::erase_if(digits, [](char c) { return c == ' ' || c == '-'; });
  const auto found = std::ranges::find(meetings_, digits, &MeetingInfo::code);
  if (found == meetings_.end()) return std::nullopt;
  if (found->code != kPersonalCode) return *found;
  return WithPersonalRoomSettings(*found);
}

MeetingInfo MeetingDirectory::Add(MeetingInfo meeting) {
  // A new code skips those that came back with a restart.
  while (meeting.code.empty()) {
    // The counter moves on even when the code is taken, so each pass tries another one and the
    // loop ends at the first that is free.
    std::string code = std::to_string(next_code_++);
    if (!Find(code)) meeting.code = std::move(code);
  }
  // The old entry goes before the new one is appended, which keeps codes unique; a replaced
  // meeting thus moves to the end of the list.
  std::erase_if(meetings_, [&](const MeetingInfo& other) { return other.code == meeting.code; });
  // The caller gets a copy that includes the code chosen above.
  return meetings_.emplace_back(std::move(meeting));
}

MeetingInfo MeetingDirectory::AddQuickMeeting() {
  // The subject keeps the nickname of this moment, even if the user changes it later.
  return Add({.subject = Text("IDS_DEMO_SUBJECT_QUICK", {World::Get<Account>().nickname()}),
              .is_mine = true});
}

}  // namespace demo
