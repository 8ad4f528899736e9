#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/meeting/member.h"

namespace demo {

enum class Activity { kFirst, kIgnored };

// The member list's order: the user, the host, the co-hosts, raised hands and those who speak, as
// they came, then everybody else by name. Search results ignore the activity, so that they stay
// where they are while people talk.
std::vector<const Member*> OrderForMemberList(const std::vector<Member>& members,
                                              std::string_view my_id,
                                              Activity activity = Activity::kFirst);

// What a search matches against: `text` folded as MatchesSearch wants it.
std::string FoldForSearch(std::string_view text);

// Whether the name, the remark or the organisation holds `folded`, whatever the case of Latin
// letters. Other scripts match as they are written. An empty text matches nobody.
bool MatchesSearch(const Member& member, std::string_view folded);
bool MatchesSearch(std::string_view text, std::string_view folded);

}  // namespace demo
