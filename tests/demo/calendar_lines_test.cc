#include <gmock/gmock.h>

#include <string>

#include "demo/invite/invitation.h"

namespace {

// "A" repeated, to bring the next character to a given octet of the line.
std::string Padding(size_t octets) { return std::string(octets, 'A'); }

struct FoldCase {
  const char* what;
  std::string line;
  std::string folded;
};

// Parts of at most 75 octets, each after the first begun with a space, and a character of several
// octets that would cross the limit goes whole to the next part.
TEST(CalendarLines, AreFoldedAt75OctetsBetweenCharacters) {
  const std::string han = "\xE4\xBC\x9A";        // 会, three octets.
  const std::string emoji = "\xF0\x9F\x93\x85";  // A calendar, four octets.
  const FoldCase cases[] = {
      {"short", "SUMMARY:Review", "SUMMARY:Review"},
      {"75 ASCII", Padding(75), Padding(75)},
      {"76 ASCII", Padding(76), Padding(75) + "\r\n A"},
      {"ASCII over three parts", Padding(75 + 74 + 3),
       Padding(75) + "\r\n " + Padding(74) + "\r\n AAA"},
      {"CJK ending at the limit", Padding(72) + han + "B", Padding(72) + han + "\r\n B"},
      {"CJK across the limit", Padding(73) + han, Padding(73) + "\r\n " + han},
      {"CJK beginning at the limit", Padding(74) + han, Padding(74) + "\r\n " + han},
      {"emoji across the limit", Padding(72) + emoji, Padding(72) + "\r\n " + emoji},
      {"emoji across the second limit", Padding(75) + Padding(72) + emoji + "Z",
       Padding(75) + "\r\n " + Padding(72) + "\r\n " + emoji + "Z"},
  };
  for (const FoldCase& each : cases) {
    EXPECT_EQ(demo::FoldCalendarLine(each.line), each.folded) << each.what;
  }
}

// Chinese text throughout: no part is longer than the limit, and unfolded it is the line again.
TEST(CalendarLines, UnfoldBackToTheLine) {
  std::string line = "DESCRIPTION:";
  for (int i = 0; i < 120; ++i) line += "\xE4\xBC\x9A\xE8\xAE\xAE";  // 会议
  const std::string folded = demo::FoldCalendarLine(line);
  std::string unfolded;
  size_t at = 0;
  while (true) {
    const size_t end = folded.find("\r\n", at);
    const std::string part = folded.substr(at, end - at);
    EXPECT_LE(part.size(), 75u);
    unfolded += at == 0 ? part : part.substr(1);
    if (end == std::string::npos) break;
    EXPECT_EQ(folded[end + 2], ' ');
    at = end + 2;
  }
  EXPECT_EQ(unfolded, line);
}

}  // namespace
