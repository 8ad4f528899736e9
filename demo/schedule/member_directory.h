#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// Somebody of the account's organisation who can be invited to a scheduled meeting, or made its
// host.
struct DirectoryMember {
  std::string_view user_id;
  std::string_view nickname;
  std::string_view department;
};

// The organisation's members, as the scheduling server knows them.
std::span<const DirectoryMember> DirectoryMembers();

// The member of that id, or null.
const DirectoryMember* FindDirectoryMember(std::string_view user_id);

// What a search for `query` finds, as the server answers: the members whose nickname or department
// holds it, whatever the case, at most `limit` of them. A query that is blank finds nobody.
std::vector<const DirectoryMember*> SearchDirectory(std::string_view query, size_t limit = 20);

// A pasted list of names, separated by semicolons (either width), split into its names with the
// blanks around them cut off; empty names are dropped.
std::vector<std::string> SplitNameList(std::string_view text);

// The semicolons of either width in a text.
int CountSemicolons(std::string_view text);

// The members named exactly in a pasted list, in its order, each once.
std::vector<const DirectoryMember*> RecogniseNames(std::string_view text);
// The names of a pasted list that no member has, in its order, each once.
std::vector<std::string> UnknownNames(std::string_view text);

}  // namespace demo
