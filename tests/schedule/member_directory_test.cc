/*
 * Checks the demo's member directory: a search by parts of names or departments, the splitting and
 * recognising of a pasted list of names, and the lookup by id.
 */
#include "demo/schedule/member_directory.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Nicknames(const std::vector<const demo::DirectoryMember*>& members) {
  std::vector<std::string> names;
  for (const demo::DirectoryMember* member : members) names.emplace_back(member->nickname);
  return names;
}

TEST(MemberDirectoryTest, ASearchMatchesNicknamesAndDepartmentsWhateverTheCase) {
  EXPECT_THAT(Nicknames(demo::SearchDirectory("mei")), ElementsAre("Mei Lin"));
  // Blanks around the query are ignored, and the match is on the department, not the nickname.
  EXPECT_THAT(Nicknames(demo::SearchDirectory("  LEGAL ")), ElementsAre("Dorothea Berg"));
  EXPECT_THAT(Nicknames(demo::SearchDirectory("\xE7\x8E\x8B")),
              ElementsAre("\xE7\x8E\x8B\xE8\x8A\xB3"));
  // A blank query finds nobody, not everybody.
  EXPECT_THAT(demo::SearchDirectory(" \t"), IsEmpty());
  EXPECT_THAT(demo::SearchDirectory("nobody by that name"), IsEmpty());
  EXPECT_EQ(demo::SearchDirectory("d", 3).size(), 3u);
  // Shows that the 3 above really cut the result short.
  EXPECT_GT(demo::SearchDirectory("d").size(), 8u);
}

TEST(MemberDirectoryTest, APastedListIsSplitAtEitherSemicolonAndRecognisedByWholeNames) {
  // Empty pieces, as between ";;", are dropped and blanks trimmed.
  EXPECT_THAT(demo::SplitNameList(" Mei Lin ;;Sofia Marino\xEF\xBC\x9B  Nobody ; "),
              ElementsAre("Mei Lin", "Sofia Marino", "Nobody"));
  EXPECT_THAT(demo::SplitNameList("  "), IsEmpty());
  EXPECT_EQ(demo::CountSemicolons("a;b\xEF\xBC\x9B c;"), 3);
  EXPECT_EQ(demo::CountSemicolons("Mei Lin"), 0);
  // "Mei" is only part of a nickname, so it is not recognised. Repeats are dropped and the order
  // of first appearance is kept; UnknownNames does the same with the names left over.
  EXPECT_THAT(Nicknames(demo::RecogniseNames("Sofia Marino; Mei; Mei Lin; Sofia Marino")),
              ElementsAre("Sofia Marino", "Mei Lin"));
  EXPECT_THAT(demo::UnknownNames("Sofia Marino; Mei; Mei Lin; Mei\xEF\xBC\x9BNobody"),
              ElementsAre("Mei", "Nobody"));
}

TEST(MemberDirectoryTest, MembersAreFoundByTheirIds) {
  ASSERT_NE(demo::FindDirectoryMember("u1003"), nullptr);
  EXPECT_EQ(demo::FindDirectoryMember("u1003")->nickname, "Mei Lin");
  EXPECT_EQ(demo::FindDirectoryMember("u9999"), nullptr);
}

}  // namespace
