/*
 * Makes up a meeting history and keeps it, the latest first. The constructor has Generate call
 * MakeMeeting for each index, which works out the fields by arithmetic on the index; the present
 * time only sets the dates. Add puts a new meeting in front, and what alters the list emits
 * changed, while the search key has a signal of its own. Find and FindById give pointers into the
 * vector, to be used only until meetings are next added, removed or generated.
 */
#include "demo/history/past_meetings.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {
namespace {

constexpr size_t kDemoHistorySize = 320;
constexpr int kMeetingsPerDay = 3;

constexpr std::array kSubjects = {
    "IDS_DEMO_HISTORY_STANDUP",   "IDS_DEMO_HISTORY_DESIGN",    "IDS_DEMO_HISTORY_PLANNING",
    "IDS_DEMO_HISTORY_CUSTOMER",  "IDS_DEMO_HISTORY_REVIEW",    "IDS_DEMO_HISTORY_ONBOARDING",
    "IDS_DEMO_HISTORY_ALL_HANDS", "IDS_DEMO_HISTORY_INTERVIEW", "IDS_DEMO_HISTORY_RETRO",
};

constexpr std::array kPeople = {"Mira Olsen",   "Tomas Reyes", "Ana Petrov", "Kenji Sato",
                                "Lena Fischer", "Omar Haddad", "Priya Nair", "Jonas Berg",
                                "Sofia Marin",  "Ravi Kumar",  "Elin Holm",  "Chen Wei"};

// Spread so that each day has its meetings at different hours, as a working day would.
std::time_t BeginOf(size_t index, std::time_t now) {
  // Slots run backwards through the day, so a growing index goes steadily back in time. Index 5 is
  // two days ago in slot 2, and its skew of 35 % 4 = 3 quarters of an hour moves 9:30 to 8:45.
  const int day = static_cast<int>(index / kMeetingsPerDay) + 1;
  const int slot = static_cast<int>(index % kMeetingsPerDay);
  constexpr std::array kStarts = {16 * 60 + 30, 14 * 60, 9 * 60 + 30};
  const int skew = static_cast<int>((index * 7) % 4) * 15;
  return LocalDay(now, -day, kStarts[slot] - skew);
}

PastMeeting MakeMeeting(size_t index, std::time_t now) {
  PastMeeting meeting;
  meeting.id = index + 1;
  // The latest is the account's own room, which is open still, and no date of a series.
  const bool own_room = index == 0;
  // 4 shares no factor with the nine subjects, so all of them come up before one repeats. Indexes
  // 9, 18 and so on get the first subject, and these are the recurring ones.
  meeting.subject =
      Text(own_room ? "IDS_DEMO_HISTORY_OWN_ROOM" : kSubjects[(index * 4) % kSubjects.size()]);
  char code[16];
  // Padded with zeros to nine digits; index 1 gives 420224230.
  std::snprintf(code, sizeof code, "%09u",
                static_cast<unsigned>((index * 7'919'113u + 412'305'117u) % 1'000'000'000u));
  meeting.code = own_room ? MeetingDirectory::kOrdinaryCode : code;
  meeting.creator = kPeople[(index * 3) % kPeople.size()];
  meeting.begin = BeginOf(index, now);
  meeting.end = meeting.begin + (30 + static_cast<std::time_t>(index % 4) * 15) * 60;
  meeting.recurring = !own_room && index % kSubjects.size() == 0;
  // Two to seven of the twelve people, taken in a row, so nobody is in twice and there is a last
  // one to be the guest.
  const size_t count = 2 + index % 6;
  for (size_t i = 0; i < count; ++i)
    meeting.members.push_back(kPeople[(index + i) % kPeople.size()]);
  if (index % 2 == 0) meeting.guests.insert(meeting.members.back());
  if (index % 3 != 2) meeting.documents = {"agenda", "roadmap", "minutes"};
  if (index % 4 == 1) meeting.votes = {"IDS_DEMO_VOTES_QUESTION"};
  return meeting;
}

bool Matches(const PastMeeting& meeting, std::string_view key) {
  return key.empty() || HoldsIgnoringCase(meeting.subject, key) ||
         meeting.code.find(key) != std::string::npos || HoldsIgnoringCase(meeting.creator, key);
}

}  // namespace

PastMeetings::PastMeetings() { Generate(kDemoHistorySize, std::time(nullptr)); }

std::vector<const PastMeeting*> PastMeetings::Find(std::string_view key) const {
  std::vector<const PastMeeting*> found;
  for (const PastMeeting& meeting : meetings_) {
    if (Matches(meeting, key)) found.push_back(&meeting);
  }
  return found;
}

const PastMeeting* PastMeetings::FindById(uint64_t id) const {
  const auto found = std::ranges::find(meetings_, id, &PastMeeting::id);
  return found == meetings_.end() ? nullptr : &*found;
}

void PastMeetings::Add(PastMeeting meeting) {
  // Position says nothing of the id, as generated ids rise towards the past, so the highest is
  // searched for. An empty history starts at 1.
  uint64_t last_id = 0;
  for (const PastMeeting& past : meetings_) last_id = std::max(last_id, past.id);
  meeting.id = last_id + 1;
  meetings_.insert(meetings_.begin(), std::move(meeting));
  changed.Emit();
}

void PastMeetings::End(std::string_view code) {
  for (PastMeeting& meeting : meetings_) {
    // Several entries can share a code, and all of them are marked.
    if (meeting.code == code) meeting.ended = true;
  }
  changed.Emit();
}

void PastMeetings::Remove(const std::set<uint64_t>& ids) {
  std::erase_if(meetings_, [&](const PastMeeting& meeting) { return ids.contains(meeting.id); });
  changed.Emit();
}

void PastMeetings::SetSearchKey(std::string key) {
  // Setting the key that is held already sends no signal.
  if (key == search_key_) return;
  search_key_ = std::move(key);
  search_changed.Emit();
}

void PastMeetings::RemoveAll() {
  meetings_.clear();
  changed.Emit();
}

void PastMeetings::Generate(size_t count, std::time_t now) {
  meetings_.clear();
  meetings_.reserve(count);
  for (size_t i = 0; i < count; ++i) meetings_.push_back(MakeMeeting(i, now));
  changed.Emit();
}

}  // namespace demo
