/*
 * Turns a meeting request into a tree of Variants and builds a request again from such a tree.
 * SaveRequest and LoadRequest meet in the key constants below, so a field added to one function
 * has to be added to the other or it is lost on the way. Lists of text go through SaveTexts and
 * LoadTexts, while interpreters become an array of small objects with keys of their own. Both
 * directions work on values in memory and leave reading and writing a file to the caller.
 */
#include "demo/schedule/saved_meetings.h"

#include <string>
#include <vector>

namespace demo {
namespace {

using framework::Variant;
using saved::kBegin;
using saved::kEnd;
using saved::kRecurring;

// These strings are the saved format itself. Renaming a constant is harmless, but changing its
// text means that values saved under the old key are no longer found. The begin, end and recurring
// keys come from the header, because the calendar's saved dates use them too.
constexpr char kSubject[] = "subject";
constexpr char kLocation[] = "location";
constexpr char kPassword[] = "password";
constexpr char kRate[] = "rate";
constexpr char kEndsByCount[] = "ends_by_count";
constexpr char kCount[] = "count";
constexpr char kLastDay[] = "last_day";
constexpr char kInvitees[] = "invitees";
constexpr char kHosts[] = "hosts";
constexpr char kInterpreters[] = "interpreters";
constexpr char kPhoneArea[] = "phone_area";
constexpr char kPhoneNo[] = "phone_no";
constexpr char kLanguages[] = "languages";
constexpr char kCapacityCardId[] = "capacity_card_id";
constexpr char kTimeZoneId[] = "time_zone_id";
constexpr char kMembership[] = "membership";
constexpr char kInternalMeeting[] = "internal_meeting";
constexpr char kMuteOnJoin[] = "mute_on_join";
constexpr char kWatermark[] = "watermark";
constexpr char kLiveStreaming[] = "live_streaming";
constexpr char kWaitingRoom[] = "waiting_room";
constexpr char kJoinBeforeHost[] = "join_before_host";
constexpr char kMembersUpload[] = "members_upload";

// Keeps order and duplicates, so LoadTexts gives back the same list; an empty list becomes an
// empty array.
Variant SaveTexts(const std::vector<std::string>& texts) {
  auto saved = Variant::Array();
  for (const std::string& text : texts) saved.Append(text);
  return saved;
}

std::vector<std::string> LoadTexts(const Variant& saved) {
  std::vector<std::string> texts;
  for (const Variant& text : saved.AsArray()) texts.push_back(text.AsStr());
  return texts;
}

}  // namespace

// The recurrence is flattened: its rate, count and last day sit beside the subject, not in an
// object of their own, and LoadRequest puts them together again.
Variant SaveRequest(const MeetingRequest& request) {
  auto interpreters = Variant::Array();
  for (const Interpreter& one : request.interpreters) {
    interpreters.Append(Variant::Object({{kPhoneArea, one.phone_area},
                                         {kPhoneNo, one.phone_no},
                                         {kLanguages, SaveTexts(one.languages)}}));
  }
  const Recurrence& recurrence = request.recurrence;
  // The rate is stored as its number, so the order of Recurrence::Rate is part of the format:
  // kWeekly is saved as 2, and a new rate put before it would make old files load as the wrong
  // one. Add new rates at the end. Times are widened to 64 bits, whatever the size of time_t.
  return Variant::Object({{kSubject, request.subject},
                          {kLocation, request.location},
                          {kPassword, request.password},
                          {kBegin, int64_t{request.begin}},
                          {kEnd, int64_t{request.end}},
                          {kRecurring, request.recurring},
                          {kRate, static_cast<int>(recurrence.rate)},
                          {kEndsByCount, recurrence.ends_by_count},
                          {kCount, recurrence.count},
                          {kLastDay, int64_t{recurrence.last_day}},
                          {kInvitees, SaveTexts(request.invitees)},
                          {kHosts, SaveTexts(request.hosts)},
                          {kInterpreters, interpreters},
                          {kCapacityCardId, request.capacity_card_id},
                          {kTimeZoneId, request.time_zone_id},
                          {kMembership, request.membership},
                          {kInternalMeeting, request.internal_meeting},
                          {kMuteOnJoin, request.mute_on_join},
                          {kWatermark, request.watermark},
                          {kLiveStreaming, request.live_streaming},
                          {kWaitingRoom, request.waiting_room},
                          {kJoinBeforeHost, request.join_before_host},
                          {kMembersUpload, request.members_upload}});
}

// Designated initializers have to follow the order in which MeetingRequest declares its fields, so
// moving a field there means moving it here.
MeetingRequest LoadRequest(const Variant& saved) {
  // A default request supplies the fallbacks for fields whose default has to survive a missing
  // key, such as the weekly rate and the count of 7.
  const MeetingRequest defaults;
  MeetingRequest request{
      .subject = saved.GetStr(kSubject),
      .location = saved.GetStr(kLocation),
      .password = saved.GetStr(kPassword),
      .begin = static_cast<std::time_t>(saved.GetInt64(kBegin)),
      .end = static_cast<std::time_t>(saved.GetInt64(kEnd)),
      .recurring = saved.GetBool(kRecurring),
      .recurrence = {.rate = saved.GetEnum(kRate, defaults.recurrence.rate),
                     .ends_by_count =
                         saved.GetBool(kEndsByCount, defaults.recurrence.ends_by_count),
                     .count = saved.GetInt32(kCount, defaults.recurrence.count),
                     .last_day = static_cast<std::time_t>(saved.GetInt64(kLastDay))},
      .invitees = LoadTexts(saved[kInvitees]),
      .hosts = LoadTexts(saved[kHosts]),
      .capacity_card_id = saved.GetInt32(kCapacityCardId),
      .time_zone_id = saved.GetStr(kTimeZoneId),
      .membership = saved.GetInt32(kMembership),
      .internal_meeting = saved.GetBool(kInternalMeeting),
      .mute_on_join = saved.GetBool(kMuteOnJoin),
      .watermark = saved.GetBool(kWatermark),
      .live_streaming = saved.GetBool(kLiveStreaming),
      .waiting_room = saved.GetBool(kWaitingRoom),
      .join_before_host = saved.GetBool(kJoinBeforeHost, defaults.join_before_host),
      .members_upload = saved.GetBool(kMembersUpload, defaults.members_upload)};
  // Interpreters are added after the request is built, as their objects have to be converted one
  // by one.
  for (const Variant& one : saved[kInterpreters].AsArray()) {
    request.interpreters.push_back({.phone_area = one.GetStr(kPhoneArea),
                                    .phone_no = one.GetStr(kPhoneNo),
                                    .languages = LoadTexts(one[kLanguages])});
  }
  return request;
}

}  // namespace demo
