/*
 * Answers lookups in a fixed table of members and takes pasted lists of names apart. Results are
 * pointers into that table, so they stay valid as long as the program runs and can be compared by
 * address. RecogniseNames and UnknownNames both split a list with SplitNameList and compare
 * nicknames byte for byte, so a name that one leaves out is reported by the other. SearchDirectory
 * is looser: it ignores case, accepts a part of a name and looks at departments too.
 */
#include "demo/schedule/member_directory.h"

#include <algorithm>

#include "demo/core/text.h"

namespace demo {
namespace {

// The order of the rows is the order of search results, and it decides whom a nickname means
// should two members share it, since RecogniseNames stops at the first.
constexpr DirectoryMember kMembers[] = {
    {"u1001", "Priya Raman", "Product"},
    {"u1002", "Daniel Okafor", "Engineering"},
    {"u1003", "Mei Lin", "Design"},
    {"u1004", "Lucas Ferreira", "Sales"},
    {"u1005", "Sofia Marino", "Support"},
    {"u1006", "Kenji Watanabe", "Research and Development, Platform Infrastructure Group"},
    {"u1007", "Amara Nwosu", "Engineering"},
    {"u1008", "Daniela Costa", "Marketing"},
    {"u1009", "Dana Whitfield", "Finance"},
    {"u1010", "Diego Alvarez", "Engineering"},
    {"u1011", "Dmitri Volkov", "Security"},
    {"u1012", "Dorothea Berg", "Legal"},
    {"u1013", "Deepa Nair", "Research and Development"},
    {"u1014", "Dylan Murphy", "Operations"},
    {"u1015", "\xE7\x8E\x8B\xE8\x8A\xB3",
     "\xE8\xAE\xBE\xE8\xAE\xA1\xE9\x83\xA8"},  // Wang Fang, Design.
    {"u1016", "\xE6\x9D\x8E\xE5\xBC\xBA",
     "\xE5\xB7\xA5\xE7\xA8\x8B\xE9\x83\xA8"},  // Li Qiang, Engineering.
};

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kWideSemicolon = "\xEF\xBC\x9B";

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  // The result is a view into the argument, which must outlive it. For "  Mei Lin " first is 2 and
  // last is 8, which gives 7 characters.
  return text.substr(first, last - first + 1);
}

}  // namespace

std::span<const DirectoryMember> DirectoryMembers() { return kMembers; }

const DirectoryMember* FindDirectoryMember(std::string_view user_id) {
  for (const DirectoryMember& member : kMembers) {
    if (member.user_id == user_id) return &member;
  }
  return nullptr;
}

std::vector<const DirectoryMember*> SearchDirectory(std::string_view query, size_t limit) {
  std::vector<const DirectoryMember*> found;
  const std::string_view key = Trim(query);
  if (key.empty()) return found;
  for (const DirectoryMember& member : kMembers) {
    // Tested before anything is added, so a limit of 0 finds nobody.
    if (found.size() == limit) break;
    if (HoldsIgnoringCase(member.nickname, key) || HoldsIgnoringCase(member.department, key)) {
      found.push_back(&member);
    }
  }
  return found;
}

std::vector<std::string> SplitNameList(std::string_view text) {
  std::string plain(text);
  // Each wide semicolon, three bytes long, shrinks to one byte in place; the search resumes at
  // that byte, which cannot match again.
  for (size_t at = plain.find(kWideSemicolon); at != std::string::npos;
       at = plain.find(kWideSemicolon, at)) {
    plain.replace(at, kWideSemicolon.size(), ";");
  }
  std::vector<std::string> names;
  std::string_view rest = plain;
  while (!rest.empty()) {
    // Without a further semicolon find returns npos, which min turns into the rest of the text. In
    // "Mei Lin;Dana Whitfield" end is first 7, then 14, the whole remainder.
    const size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view name = Trim(rest.substr(0, end));
    if (!IsBlank(name)) names.emplace_back(name);
    // Skips the semicolon too, but not past the end, where remove_prefix would be undefined.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

int CountSemicolons(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ';') ++count;
    // A wide semicolon counts once, at its first byte; none of its bytes equals ';', so the two
    // tests do not count the same one twice.
    if (text.substr(at).starts_with(kWideSemicolon)) ++count;
  }
  return count;
}

std::vector<const DirectoryMember*> RecogniseNames(std::string_view text) {
  std::vector<const DirectoryMember*> named;
  for (const std::string& name : SplitNameList(text)) {
    for (const DirectoryMember& member : kMembers) {
      if (member.nickname != name) continue;
      if (std::find(named.begin(), named.end(), &member) == named.end()) named.push_back(&member);
      break;
    }
  }
  return named;
}

std::vector<std::string> UnknownNames(std::string_view text) {
  std::vector<std::string> unknown;
  // The names are taken by non-const reference from the temporary list, so that an unknown one can
  // be moved out.
  for (std::string& name : SplitNameList(text)) {
    const bool known = std::ranges::any_of(
        kMembers, [&](const DirectoryMember& member) { return member.nickname == name; });
    if (!known && std::ranges::find(unknown, name) == unknown.end())
      unknown.push_back(std::move(name));
  }
  return unknown;
}

}  // namespace demo
