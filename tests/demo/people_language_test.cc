/*
 * Starts the demo in Chinese and checks the departments and remarks of the people in a meeting and
 * among the contacts. The fixture sets the language in its constructor, and each test makes its
 * world only afterwards, because the back end must start with the language already chosen.
 */
#include <gmock/gmock.h>

#include <string>

#include "basalt/i18n.h"
#include "contract/contact_search.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using framework::Variant;

// The client's language is chosen before the back end starts, as the installer or the settings
// leave it.
class PeopleInChinese : public testing::Test {
 protected:
  PeopleInChinese() { ZRI18N::SetLanguage("zh-cn"); }
  // The language is global to the process, so it is put back for the tests that follow, with
  // "en-us" where none was set.
  ~PeopleInChinese() override { ZRI18N::SetLanguage(language_.empty() ? "en-us" : language_); }

  // Initialized before the constructor's body runs, so it holds the language from before the
  // switch.
  const std::string language_ = ZRI18N::GetLanguage();
};

TEST_F(PeopleInChinese, TheMeetingsPeopleHaveTheirDepartmentsAndRemarksInChinese) {
  test::DemoWorld world;
  Meeting& meeting = World::Get<Meeting>();
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  const Member* first = meeting.roster.Find("member-0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->organization, "产品部");
  EXPECT_EQ(first->remark, "讲解路线图");
  EXPECT_EQ(meeting.roster.Find("member-1")->organization, "设计部");
  // A partner's company keeps its own name, and a guest has none.
  EXPECT_EQ(MakeColleague(9).organization, "Northwind");
  EXPECT_EQ(MakeColleague(4).organization, "");
}

TEST_F(PeopleInChinese, TheContactsToCallHaveTheirDepartmentsInChinese) {
  namespace search = contract::contact_search;
  test::DemoWorld world;
  const auto view = test::ModelProbe::Attach(search::kModelId, {search::Property::kResults});
  view->SendAction(search::Action::kSearch, Variant::Object({{search::kQueryKey, ""}}));
  const Variant rows = view->properties.Last(search::Property::kResults);
  // Ends the test when there are too few rows, as rows[5] is read below.
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0].GetStr(search::kDepartment), "产品部");
  EXPECT_EQ(rows[5].GetStr(search::kDepartment), "研发中心平台基础架构组");
}

}  // namespace
}  // namespace demo
