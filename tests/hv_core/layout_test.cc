#include <gtest/gtest.h>

#include <string>

#include "hv/geometry.h"
#include "hv/inspect.h"
#include "hv/text.h"
#include "hv_core/skin_fixture.h"

namespace {

// Places and sizes come from the back end too, of any value.
TEST(Geometry, ARectOfAPlaceAndASizeStopsAtTheLargestCoordinates) {
  const struct {
    POINT origin;
    SIZE size;
    RECT rect;
  } kCases[] = {
      {{10, 20}, {30, 40}, {10, 20, 40, 60}},
      {{INT32_MAX - 5, 0}, {10, INT32_MAX}, {INT32_MAX - 5, 0, INT32_MAX, INT32_MAX}},
      {{INT32_MIN, -1}, {-1, INT32_MIN}, {INT32_MIN, -1, INT32_MIN, INT32_MIN}},
  };
  for (const auto& [origin, size, rect] : kCases) {
    const RECT made = hv::MakeRect(origin, size);
    EXPECT_TRUE(EqualRect(&made, &rect)) << origin.x << "," << origin.y << " " << size.cx;
  }
  EXPECT_EQ(hv::SizeOf(RECT{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}),
            (SIZE{INT32_MAX, INT32_MIN}));
}

TEST(Layout, PlacesTheChild) {
  const struct {
    const char* container;
    const char* children;
    RECT expected;  // Of the child "a", in a container of 200 x 100.
  } kCases[] = {
      {R"(layout="frame")",
       R"(<frame name="a" size="20" align="center" margin="10 0 0 0"/>)",
       {95, 40, 115, 60}},
      {R"(padding="5")",
       R"(<frame name="a" height="20" align="LEFTCENTER,RIGHT"/>)",
       {5, 40, 195, 60}},
      {R"(layout="frame")", R"(<frame name="a" size="fill" margin="1 2 3 4"/>)", {1, 2, 197, 96}},
      {R"(layout="column" gap="4")",
       R"(<frame height="10"/><frame height="50" hidden="true"/><frame name="a" height="10"/>)",
       {0, 14, 200, 24}},
      {R"(layout="column")",
       R"(<frame height="10"/><frame name="a" height="fill" hidden="true"/>)",
       {0, 10, 200, 100}},
      {R"(layout="row")",
       R"(<frame width="20"/><frame width="fill"/><frame name="a" size="fill 10" weight="2"/>)",
       {80, 45, 200, 55}},
      {R"(layout="row" content-align="bottom-right")",
       R"(<frame name="a" size="20"/>)",
       {180, 80, 200, 100}},
      {R"(layout="row")",
       R"(<frame size="20"/><frame name="a" size="20" float="true"/>)",
       {0, 0, 20, 20}},
      {R"(layout="flow" gap="10")",
       R"(<frame size="100 20"/><frame name="a" size="100 30"/>)",
       {0, 30, 100, 60}},
      // A child that fits to the pixel stays on the line, and one a pixel wider wraps.
      {R"(layout="flow" gap="10")",
       R"(<frame size="95 20"/><frame name="a" size="95 30"/>)",
       {105, 0, 200, 30}},
      {R"(layout="flow" gap="10")",
       R"(<frame size="95 20" margin="0 0 1 0"/><frame name="a" size="95 30"/>)",
       {0, 30, 95, 60}},
      // A filling child takes the spare room of its line and pushes the rest of the line to the
      // end; what does not fit wraps, aligned as the container says.
      {R"(layout="flow" gap="10")",
       R"(<frame size="50 20"/><frame width="fill"/><frame name="a" size="50 20"/>)",
       {150, 0, 200, 20}},
      {R"(layout="flow" gap="10" content-align="right")",
       R"(<frame size="120 20"/><frame width="fill"/><frame name="a" size="90 20"/>)",
       {110, 30, 200, 50}},
      {R"(layout="frame")",
       R"(<grid size="fill" rows="auto 1" columns="0.25 0.5">
            <frame height="30"/><frame name="a" row="1" column="1"/></grid>)",
       {50, 30, 150, 100}},
  };
  for (const auto& [container, children, expected] : kCases) {
    const auto root = Build(std::string(R"(<frame name="root" size="200 100" )") + container + ">" +
                            children + "</frame>");
    EXPECT_EQ(root->FindChild(L"a")->GetRect(), expected) << children;
  }
}

TEST(Layout, ANarrowRowCutsItsLongestText) {
  const auto row = Build(R"(
      <row name="root" width="200">
        <text name="long" text="A subject that is much too long for the room that it has"/>
        <text name="short" text="Host"/><frame name="icon" size="20"/>
      </row>)");
  const auto short_text = ATL::QueryAs<IHVStatic>(row->FindChild(L"short"));
  EXPECT_EQ(short_text->GetWidth(), short_text->GetTextSize().cx);
  EXPECT_LE(row->FindChild(L"icon")->GetRect().right, 200);
}

// A text that gives way first is cut before the others, yet keeps a quarter of the row.
TEST(Layout, ATextThatGivesWayFirstIsCutBeforeTheOthers) {
  const struct {
    const wchar_t* name;
    bool name_whole;
  } kCases[] = {
      {L"Mira Holt", true},
      {L"Mira Holt-Castellanos of the Internetworking Group", false},
  };
  for (const auto& [name, name_whole] : kCases) {
    const auto row = Build(R"(
        <row name="root" width="240">
          <text name="name"/>
          <text name="remark" text="Presents the roadmap of the next three quarters"
                shrink="first"/>
        </row>)");
    const auto name_text = ATL::QueryAs<IHVStatic>(row->FindChild(L"name"));
    name_text->SetText(name);
    row->UpdateLayout();
    const auto remark = ATL::QueryAs<IHVStatic>(row->FindChild(L"remark"));
    EXPECT_EQ(name_text->GetWidth() == name_text->GetTextSize().cx, name_whole) << name;
    EXPECT_LT(remark->GetWidth(), remark->GetTextSize().cx) << name;
    EXPECT_GE(remark->GetWidth(), 240 / 4 - 8) << name;
    EXPECT_LE(remark->GetRect().right, 240) << name;
  }
}

// A balanced text is as narrow as it can be in as many lines, so its last line is not left short;
// one that fits on a line, or runs into its height's limit, keeps what it had.
TEST(Layout, ABalancedTextEvensOutItsLines) {
  constexpr wchar_t kTerms[] =
      L"任何拥有链接的人都可以观看。您需确保画面中的每个人都同意被直播，且共享内容不涉及机密。";
  const struct {
    const wchar_t* text;
    const char* limits;
    bool narrowed;
  } kCases[] = {
      {kTerms, "", true},
      {L"Anybody with the link can watch, and everyone shown agrees.", "", true},
      {L"Anybody can watch.", "", false},
      {kTerms, R"(max-height="20")", false},
  };
  for (const auto& [text, limits, narrowed] : kCases) {
    const std::string attributes =
        std::string(R"(wrap="true" line-height="20" align="center" )") + limits;
    const auto column =
        Build(R"(<column name="root" width="292"><text name="plain" )" + attributes +
              R"(/><text name="even" balance="true" )" + attributes + "/></column>");
    const auto plain = ATL::QueryAs<IHVStatic>(column->FindChild(L"plain"));
    const auto even = ATL::QueryAs<IHVStatic>(column->FindChild(L"even"));
    plain->SetText(text);
    even->SetText(text);
    column->UpdateLayout();
    EXPECT_EQ(even->GetHeight(), plain->GetHeight()) << limits;
    EXPECT_EQ(even->GetWidth() < plain->GetWidth() * 9 / 10, narrowed) << limits;
    EXPECT_FALSE(hv::inspect::HasClippedText(even)) << limits;
  }
}

// Whole ideographs seldom fill the room exactly, so the next element follows the ellipsis and not
// the end of the room, at every scale.
TEST(Layout, ACutTextIsAsWideAsWhatItDraws) {
  constexpr wchar_t kTopic[] = L"一个太长以至于在一行里放不下的会议主题，末尾显示省略号";
  for (const double scale : {1.0, 1.5}) {
    hv::dpi::SetDPIScale(scale);
    const auto row = Build(R"(
        <row name="root" width="233" gap="6">
          <text name="topic" text="一个太长以至于在一行里放不下的会议主题，末尾显示省略号"/>
          <frame name="tag" size="20"/>
        </row>)");
    const auto topic = ATL::QueryAs<IHVStatic>(row->FindChild(L"topic"));
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT place = topic->GetRect();
    const xvisor::TextLayout drawn(kTopic, topic->GetFont()->GetSpec(),
                                   {.max_width = hv::Width(place), .ellipsis = true});

    EXPECT_TRUE(drawn.IsTruncated());
    EXPECT_EQ(hv::Width(place), drawn.Size().cx) << scale;
    EXPECT_EQ(row->FindChild(L"tag")->GetRect().left, place.right + hv::dpi::Scale(6)) << scale;
  }
  hv::dpi::SetDPIScale(1);
}

TEST(Layout, FollowsTheContentAndKeepsWhatCodeHasSet) {
  const auto column = Build(R"(
      <column name="root" padding="10"><frame name="a" size="20"/><frame name="b" size="30"/></column>)");
  EXPECT_EQ(column->GetSize(), (SIZE{50, 70}));

  column->FindChild(L"b")->SetRect({1, 2, 3, 4});
  column->FindChild(L"a")->SetSize({hv::kUnchanged, 5});
  EXPECT_EQ(column->GetSize(), (SIZE{40, 25}));
  EXPECT_EQ(column->FindChild(L"b")->GetRect(), (RECT{1, 2, 3, 4}));
}

// Places and sizes from outside may be of any value; the layout stays within what an int holds.
TEST(Layout, CodeMayPlaceAnElementAnywhere) {
  const auto root = Build(R"(
      <frame name="root" size="200 100" layout="frame">
        <row name="a" padding="4"><frame name="b" size="10" align="center" margin="2"/></row>
      </frame>)");
  const auto a = root->FindChild(L"a");
  const auto b = a->FindChild(L"b");
  const RECT kRects[] = {
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
      {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
      {INT32_MAX - 1, 0, INT32_MAX, 1},
  };
  for (const RECT& rect : kRects) {
    a->SetRect(rect);
    const RECT placed = a->GetRect();
    EXPECT_LE(placed.left, placed.right);
    EXPECT_EQ(hv::Width(b->GetRect()), 10) << rect.left << "," << rect.top;
  }
  for (const POINT position : {POINT{INT32_MIN, INT32_MAX}, POINT{INT32_MAX, INT32_MIN}}) {
    a->SetSize({20, 20});
    a->SetPosition(position);
    EXPECT_EQ(hv::SizeOf(a->GetRect()), (SIZE{20, 20})) << position.x;
    EXPECT_EQ(b->GetRect().left, 6) << position.x;  // Of its parent.
  }
}

// A cut text ends with its ellipsis, so it may be a little narrower than its limit.
TEST(Layout, ALimitCutsTheTextUntilItIsLifted) {
  const auto row = Build(R"(
      <row name="root" width="300"><text name="name" text="A name a little too long"/></row>)");
  IHVFrame* name = row->FindChild(L"name");
  const auto width_within = [&](SIZE limit) {
    name->SetMaxSize(limit);
    return hv::Width(name->GetRect());
  };
  const int natural = hv::Width(name->GetRect());
  const int cut = width_within({50, 0});
  EXPECT_GT(cut, 0);
  EXPECT_LE(cut, 50);
  EXPECT_EQ(width_within({50, 0}), cut);
  EXPECT_GT(width_within({80, 0}), cut);
  EXPECT_EQ(width_within({0, 0}), natural);
  EXPECT_GT(natural, 80);
}

TEST(Layout, SpeaksDevicePixelsOnlyInsideAScope) {
  hv::dpi::SetDPIScale(1.5);
  const auto frame = Build(R"(<frame name="root" size="101 20"/>)");
  frame->SetMargin({-3, 1, 0, 7});
  EXPECT_EQ(frame->GetMargin(), (hv::Insets{-3, 1, 0, 7}));
  {
    const CDPIScaleIgnoreHelper device_pixels;
    EXPECT_EQ(frame->GetSize(), (SIZE{152, 30}));
    const CDPIScaleIgnoreResetHelper logical_units;
    EXPECT_EQ(frame->GetSize(), (SIZE{101, 20}));
  }
  hv::dpi::SetDPIScale(1);
}

// Lengths that code places itself are truncated, where the layout rounds.
TEST(Layout, DesignLengthsAreTruncatedTowardZero) {
  const struct {
    int logical;
    float scale;
    int scaled;
    int laid_out;
  } kCases[] = {{62, 1.25f, 77, 78}, {37, 1.5f, 55, 56}, {-5, 1.5f, -7, -8}, {40, 2, 80, 80}};
  for (const auto& c : kCases) {
    EXPECT_EQ(hv::dpi::Scaled(c.logical, c.scale), c.scaled) << c.logical << " at " << c.scale;
    hv::dpi::SetDPIScale(c.scale);
    EXPECT_EQ(hv::dpi::Scaled(c.logical), c.scaled) << c.logical << " at " << c.scale;
    EXPECT_EQ(hv::dpi::Scale(c.logical), c.laid_out) << c.logical << " at " << c.scale;
  }
  hv::dpi::SetDPIScale(1);
}

}  // namespace
