#include <gmock/gmock.h>

#include "hv_core/skin_fixture.h"
#include "support/problem_log.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Skin, AFaultIsReportedWithItsLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<widget/>", "2: unknown element <widget>"},
      {R"(<frame colour="white"/>)", "2: unknown attribute \"colour\""},
      {R"(<frame width="wide"/>)", "2: malformed width=\"wide\""},
      {R"(<frame background.hovered="white"/>)", "2: malformed background.hovered"},
      {R"(<frame style="nope"/>)", "2: unknown style \"nope\""},
      {"<frame></row>", "2: invalid closing tag"},
      {R"(<use skin="root"/>)", "nested too deeply"},
  };
  const auto parent = hv::Make<IHVControl>();
  for (const auto& [child, report] : kCases) {
    test::ProblemLog problems;
    EXPECT_FALSE(
        Build(std::string("<frame name=\"root\"><frame/>\n") + child + "</frame>", parent));
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr(report)));
    EXPECT_TRUE(parent->GetChildren().empty());
  }
}

TEST(Skin, StylesAndUsesAreLaidOverEachOther) {
  const auto root = Build(R"(
      <style name="wide" width="50" height="1"/>
      <style name="tall" style="wide" height="60"/>
      <row name="Part" style="tall" padding="3"><frame name="first"/></row>
      <use name="root" skin="Part" width="70"><frame name="second"/></use>)");
  EXPECT_EQ(root->GetSize(), (SIZE{70, 60}));
  EXPECT_EQ(root->GetPadding().left, 3);
  EXPECT_EQ(root->GetChildren().size(), 2u);
}

TEST(Skin, LoadsIntoAnElementThatKeepsItsName) {
  hv::AddSkinSource(L"platformxtml:Row.xml",
                    R"(<skin><row name="Row"><frame size="10"/><frame size="10"/></row></skin>)");
  ATL::CComPtr<IHVElement> element = hv::Make<IHVControl>();
  element->SetName(L"mine");
  ASSERT_EQ(Util::HV::RawCreateHVElementByXtml(L"platformxtml:Row.xml|Row", element, nullptr),
            S_OK);
  EXPECT_EQ(element->GetName(), L"mine");
  EXPECT_EQ(ATL::QueryAs<IHVFrame>(element)->GetSize(), (SIZE{20, 10}));
}

}  // namespace
