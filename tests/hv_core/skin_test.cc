/*
 * Builds small skins from XML text and checks what comes out: the report of a fault, the
 * attributes merged from styles and uses, the lengths as parsed, and the fonts and fills that
 * elements share. The skins are built by Build, or by RawCreateHVElementByXtml where a test needs
 * its own source name or loads into an element it has made. Reports of faults are collected by a
 * ProblemLog that must exist before the skin is built. The last test needs no skin and checks how
 * Stateful picks a value for a set of states.
 */
#include <gmock/gmock.h>

#include "core/state.h"
#include "hv/drawing.h"
#include "hv/text.h"
#include "hv/theme.h"
#include "hv_core/skin_fixture.h"
#include "support/problem_log.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Skin, AFaultIsReportedWithItsLineAndLeavesNothingBehind) {
  // In the last case root uses itself, so only a limit on the nesting ends the build.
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
    // All cases share this parent, so a half-built root left behind by a fault would show up here.
    EXPECT_TRUE(parent->GetChildren().empty());
  }
}

TEST(Skin, StylesAndUsesAreLaidOverEachOther) {
  const auto root = Build(R"(
      <style name="wide" width="50" height="1"/>
      <style name="tall" style="wide" height="60"/>
      <row name="Part" style="tall" padding="3"><frame name="first"/></row>
      <use name="root" skin="Part" width="70"><frame name="second"/></use>)");
  // Part takes width 50 from "wide" through "tall", which replaces the height 1 by 60; the use
  // then replaces the width by 70 and adds its own child to that of Part.
  EXPECT_EQ(root->GetSize(), (SIZE{70, 60}));
  EXPECT_EQ(root->GetPadding().left, 3);
  EXPECT_EQ(root->GetChildren().size(), 2u);
}

TEST(Skin, LoadsIntoAnElementThatKeepsItsName) {
  hv::AddSkinSource(L"platformxtml:Row.xml",
                    R"(<skin><row name="Row"><frame size="10"/><frame size="10"/></row></skin>)");
  // The element is not empty when it is passed in, so the row is loaded into it and the name "Row"
  // does not replace "mine".
  ATL::CComPtr<IHVElement> element = hv::Make<IHVControl>();
  element->SetName(L"mine");
  ASSERT_EQ(Util::HV::RawCreateHVElementByXtml(L"platformxtml:Row.xml|Row", element, nullptr),
            S_OK);
  EXPECT_EQ(element->GetName(), L"mine");
  EXPECT_EQ(ATL::QueryAs<IHVFrame>(element)->GetSize(), (SIZE{20, 10}));
}

TEST(Skin, ReadsLengthsAndDrawingsAsTheyAreWritten) {
  struct Case {
    const char* attributes;
    SIZE size;
    hv::Insets padding;
  };
  // Four values are left, top, right and bottom; two are horizontal and vertical, so "5 6" gives
  // 5, 6, 5, 6; one goes to all sides. An automatic height follows the content, which is 0 for an
  // empty frame without padding.
  const Case kCases[] = {
      {R"(size="10 20" padding="1 2 3 4")", {10, 20}, {1, 2, 3, 4}},
      {R"(size="10 20" padding=" 5  6 ")", {10, 20}, {5, 6, 5, 6}},
      {R"(size="15" padding="7")", {15, 15}, {7, 7, 7, 7}},
      {R"(width="12" height="auto" padding="0")", {12, 0}, {}},
  };
  for (const auto& [attributes, size, padding] : kCases) {
    const auto root = Build(std::string(R"(<frame name="root" )") + attributes + "/>");
    ASSERT_TRUE(root) << attributes;
    EXPECT_EQ(root->GetSize(), size) << attributes;
    EXPECT_EQ(root->GetPadding(), padding) << attributes;
  }

  const char* kWellFormed[] = {R"(background="white accent")", R"(border="2 accent")",
                               R"(border="  2   accent ")", R"(background="#FF102030")"};
  for (const char* attribute : kWellFormed) {
    EXPECT_TRUE(Build(std::string(R"(<frame name="root" )") + attribute + "/>")) << attribute;
  }
  // Insets take one, two or four values, so three are as malformed as five.
  const char* kMalformed[] = {R"(padding="1 2 3")",
                              R"(padding="1 2 3 4 5")",
                              R"(size="10 20 30")",
                              R"(size="")",
                              R"(size="10 wide")",
                              R"(margin="1 x")",
                              R"(background="white accent white")",
                              R"(border="2 accent x")"};
  for (const char* attribute : kMalformed) {
    test::ProblemLog problems;
    EXPECT_FALSE(Build(std::string(R"(<frame name="root" )") + attribute + "/>")) << attribute;
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("malformed"))) << attribute;
  }
}

// Texts start with the theme's fonts without copying them, so none may change the theme's own.
TEST(Skin, ATextThatChangesItsFontLeavesTheThemeFontAsItWas) {
  const auto root = Build(R"(<column name="root">
      <text name="bigger" font="caption" font-size="30" font-weight="700"/>
      <text name="caption" font="caption"/>
      <text name="body"/></column>)");
  ASSERT_TRUE(root);
  const auto font_of = [&](const wchar_t* name) {
    return ATL::QueryAs<IHVStatic>(root->FindChild(name))->GetFont();
  };
  // The skin counts 96 units to the inch and GetSize 72 points, so 30 becomes 22.5.
  EXPECT_EQ(font_of(L"bigger")->GetSize(), 30 * 72.0 / 96);
  EXPECT_EQ(font_of(L"caption")->GetSize(), hv::theme::GetFont("caption")->GetSize());
  EXPECT_EQ(font_of(L"caption")->GetSpec().weight, hv::theme::GetFont("caption")->GetSpec().weight);
  EXPECT_EQ(font_of(L"body")->GetSize(), hv::theme::GetFont("body")->GetSize());
  // Compared with a fixed size, 9 points, because a change to a shared font would alter the text
  // and the theme alike and go unnoticed above.
  EXPECT_EQ(hv::theme::GetFont("caption")->GetSize(), 12 * 72.0 / 96);
}

TEST(Skin, ElementsOfOneSkinShareTheFillsThatItNames) {
  hv::AddSkinSource(L"platformxtml:Cells.xml", R"(<skin>
      <frame name="Cell" background="accent" border="2 accent"><frame background="white accent"/>
      </frame></skin>)");
  const auto make = [] {
    ATL::CComPtr<IHVElement> cell;
    Util::HV::RawCreateHVElementByXtml(L"platformxtml:Cells.xml|Cell", cell, nullptr);
    return ATL::QueryAs<IHVFrame>(cell);
  };
  const auto first = make();
  const auto second = make();
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->GetBackground());
  // The cells come from separate calls and still have the same drawing, so a change made to that
  // drawing in place would show in both.
  EXPECT_EQ(first->GetBackground(), second->GetBackground());
  EXPECT_EQ(first->GetChildren()[0]->GetBackground(), second->GetChildren()[0]->GetBackground());

  // What code gives an element is its own.
  first->SetBackground(hv::MakeColorDrawing(0xFF000000));
  EXPECT_NE(first->GetBackground(), second->GetBackground());
}

TEST(Stateful, TheStrongestValueWhoseStatesAllHoldWins) {
  hv::Stateful<int> value;
  EXPECT_EQ(value.Get(), 0);
  EXPECT_FALSE(value.DependsOnState());

  value.Set(hv::kNormal, 1);
  value.Set(hv::kHover, 2);
  // Set before the value for kChecked alone and still stronger than it, so the order of the calls
  // does not decide.
  value.Set(hv::kChecked | hv::kHover, 3);
  value.Set(hv::kChecked, 4);
  EXPECT_TRUE(value.DependsOnState());
  // A value applies when all the states it was set for hold. Pressed has no value of its own and
  // falls back to the normal 1; disabled with hover still meets hover and gives 2; checked with
  // hover meets all four, and the value for the pair wins.
  const std::pair<hv::States, int> kCases[] = {
      {hv::kNormal, 1},  {hv::kHover, 2},
      {hv::kChecked, 4}, {hv::kChecked | hv::kHover, 3},
      {hv::kPressed, 1}, {hv::kDisabled | hv::kHover, 2},
  };
  for (const auto& [states, expected] : kCases) EXPECT_EQ(value.Get(states), expected) << states;

  value.Set(hv::kNormal, 5);
  value.Remove(hv::kHover);
  EXPECT_EQ(value.Get(hv::kHover), 5);
  value.Remove(hv::kNormal);
  EXPECT_EQ(value.Get(), 0);
  // Removing the value for hover has not touched the one for checked and hover together, since
  // Remove takes the exact set of states.
  EXPECT_EQ(value.Get(hv::kChecked | hv::kHover), 3);
  value.Remove(hv::kChecked);
  value.Remove(hv::kChecked | hv::kHover);
  EXPECT_FALSE(value.DependsOnState());
}

}  // namespace
