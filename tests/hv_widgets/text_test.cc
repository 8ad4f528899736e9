/*
 * Covers static text, link text and text views made of runs: how they size themselves, cut or
 * wrap, and how their links answer the mouse and the keyboard. Layout is checked through
 * rectangles and text sizes, so the expected numbers follow from the markup and not from a
 * particular font. Links are checked through event logs, with clicks aimed at a fraction of the
 * frame's width and keys sent from a button placed before the text. The focus ring is looked for
 * in printed pixels.
 */
#include "hv/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event_log.h"
#include "hv/inspect.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;

constexpr wchar_t kLongText[] = L"A sentence that is much too long for the room that it is given";

// Gives a screen point at mid-height, the given part of the way from the left edge. It reads the
// rectangle at the moment of the call, so the frame must already be laid out and in its place.
POINT PointAlong(IHVFrame* frame, double fraction) {
  const RECT rect = frame->GetScreenRect();
  return {rect.left + static_cast<int>(hv::Width(rect) * fraction), hv::CenterOf(rect).y};
}

TEST(Static, FollowsItsTextAndFont) {
  const auto text = hv::Make<IHVStatic>();
  EXPECT_EQ(text->GetWidth(), 0);

  text->SetText(L"Meeting");
  const SIZE one_line = text->GetSize();
  EXPECT_EQ(one_line, text->GetTextSize());

  // A carriage return breaks the line. Both lines hold the same word, so the height doubles and
  // the width stays.
  text->SetText(L"Meeting\rMeeting");
  EXPECT_EQ(text->GetSize(), (SIZE{one_line.cx, 2 * one_line.cy}));

  const auto font = text->GetFont();
  // GetFont hands out a copy, so the text keeps its 10.5 until SetFont.
  font->SetSize(21);
  EXPECT_EQ(text->GetFont()->GetSize(), 10.5) << "The font is a copy until it is handed back.";
  text->SetFont(font);
  // The font has doubled from 10.5 to 21. Asking for more than one and a half times the width
  // leaves room for glyphs that do not scale exactly.
  EXPECT_GT(text->GetWidth(), one_line.cx * 3 / 2);
}

TEST(Static, GivesWayOrWrapsWhereRoomIsShort) {
  // Each long text meets a different limit: a neighbour that will not shrink, the window's width,
  // a number of lines, and a height smaller than one line.
  const test::TestWindow window(R"(
    <window size="200 300"><column size="fill">
      <row><text name="cut"/><text name="tag" text="Host" shrink="false"/></row>
      <text name="wrapped" wrap="true" line-height="20"/>
      <text name="limited" max-lines="2" line-height="20"/>
      <text name="squashed" height="6"/>
    </column></window>)");
  for (const wchar_t* name : {L"cut", L"wrapped", L"limited", L"squashed"}) {
    window.Find<IHVStatic>(name)->SetText(kLongText);
  }

  const auto tag = window.Find<IHVStatic>(L"tag");
  EXPECT_EQ(tag->GetWidth(), tag->GetTextSize().cx);
  // The long text gives up its width and the tag keeps all of its own, so the two still meet edge
  // to edge inside the 200 pixels.
  EXPECT_EQ(tag->GetRect().left, window.Find(L"cut")->GetRect().right);
  EXPECT_LE(tag->GetRect().right, 200);
  // Three lines of 20 when the text may wrap freely, two where max-lines stops it.
  EXPECT_EQ(window.Find(L"wrapped")->GetHeight(), 60);
  EXPECT_EQ(window.Find(L"limited")->GetHeight(), 40);
  // Text shortened to fit its width does not count as clipped; text in a frame too low for its
  // line does.
  EXPECT_FALSE(hv::inspect::HasClippedText(window.Find(L"cut")));
  EXPECT_TRUE(hv::inspect::HasClippedText(window.Find(L"squashed")));
}

TEST(Static, ShowsATipThatRepeatsItsTextOnlyWhileTheTextIsCut) {
  const test::TestWindow window(R"(
    <window size="200 300"><column size="fill">
      <text name="short" tooltip-when-cut="true"/>
      <row width="fill"><text name="cut" tooltip-when-cut="true"/></row>
      <text name="wrapped" wrap="true" width="fill" height="20" tooltip-when-cut="true"/>
      <text name="always"/>
    </column></window>)");
  const struct {
    const wchar_t* name;
    const wchar_t* text;
    // The first three ask for the tip only when cut. The wrapped text counts as cut because its
    // height of 20 is too small for all its lines. The last lacks the attribute and keeps its tip
    // although the text fits.
    bool tip_shown;
  } kCases[] = {
      {L"short", L"Mira", false},
      {L"cut", kLongText, true},
      {L"wrapped", kLongText, true},
      {L"always", L"Mira", true},
  };
  for (const auto& [name, text, tip_shown] : kCases) {
    const auto frame = window.Find<IHVStatic>(name);
    frame->SetText(text);
    frame->SetToolTip(text);
    EXPECT_EQ(frame->GetToolTip(), tip_shown ? text : L"") << name;
  }
}

TEST(LinkStatic, OnlyTheRangeIsALink) {
  const test::TestWindow window(R"(
    <window size="300 80"><frame name="row" size="fill" padding="20">
      <link-text name="tip" text="0000011111"/>
    </frame></window>)");
  test::Driver user;
  const auto tip = window.Find<IHVLinkStatic>(L"tip");
  // The end lies far past the ten characters and is held to the text, so the link covers the
  // second half, the ones.
  tip->SetLinkRange(5, 99);
  const auto links = test::MakeEventLog({{hv::event::kLinkClick, "link"}});
  // Two logs keep the link's event apart from the click on the row around it, which shows who
  // received each press.
  const auto clicks = test::MakeEventLog({{hv::event::kClick, "click"}});
  links->Watch({tip});
  clicks->Watch({window.Find(L"row")});

  user.WaitUntilShown(tip);
  user.ClickAt(PointAlong(tip, 0.9));
  EXPECT_THAT(links->Take(), ElementsAre("tip:link"));
  // A click on the link is used up there; one on the plain half goes through to the row.
  EXPECT_THAT(clicks->Take(), ElementsAre());

  user.ClickAt(PointAlong(tip, 0.1));
  EXPECT_THAT(links->Take(), ElementsAre());
  EXPECT_THAT(clicks->Take(), ElementsAre("row:click"));
}

TEST(LinkStatic, ItsLinkTakesTheKeyboard) {
  const test::TestWindow window(R"(<window size="300 120" layout="column">
    <button name="before" text="Before"/>
    <link-text name="tip" text="Upgrade for more" focus-ring="2 #FF0000"/>
    <button name="after" text="After"/>
  </window>)");
  test::Driver user;
  const auto tip = window.Find<IHVLinkStatic>(L"tip");
  tip->SetLinkRange(0, 7);
  const auto links = test::MakeEventLog({{hv::event::kLinkClick, "link"}});
  links->Watch({tip});
  user.Click("before");
  user.Press(VK_TAB);
  ASSERT_TRUE(tip->HasFocus());
  // Enter and Space each follow the link once, and the focus stays on it until Tab moves on.
  user.Press(VK_RETURN);
  user.Press(VK_SPACE);
  EXPECT_THAT(links->Take(), ElementsAre("tip:link", "tip:link"));
  user.Press(VK_TAB);
  EXPECT_TRUE(window.Find(L"after")->HasFocus());
}

TEST(TextView, TellsWhichRunWasClicked) {
  const test::TestWindow window(
      R"(<window size="300 80"><text-view name="view" margin="20"/></window>)");
  test::Driver user;
  const auto view = window.Find<IHVTextView>(L"view");
  view->AppendRun({.text = L"Gone"});
  view->ClearRuns();
  view->AppendRun({.text = L"Read the "});
  // An empty run adds no text but still takes an index, so the run after it is number 2. The
  // cleared run no longer counts.
  view->AppendRun({});
  view->AppendRun({.text = L"notes", .color = 0xFF006FFF, .label = L"orvane://notes"});
  EXPECT_EQ(view->GetText(), L"Read the notes");

  const auto log = test::MakeEventLog({{hv::event::kRunClick, "run"}});
  log->Watch({view});
  // The view is destroyed while it reports the click. The event's data must outlive it, since
  // index, label and text are read afterwards.
  log->Once("view:run", [&] { view->FinalDestroy(); });
  user.WaitUntilShown(view);
  user.ClickAt(PointAlong(view, 0.9));

  ASSERT_THAT(log->Take(), ElementsAre("view:run"));
  EXPECT_EQ(log->DataOf("view:run")->GetInt(L"nIndex"), 2);
  EXPECT_EQ(log->DataOf("view:run")->GetString(L"strLabel"), L"orvane://notes");
  EXPECT_EQ(log->DataOf("view:run")->GetString(L"strText"), L"notes");
}

// Tab stops at each link in turn, and Enter or Space follows the one that has the keyboard, which
// wears the ring; plain text takes no stop.
TEST(TextView, ItsLinksTakeTheKeyboardInTurn) {
  const test::TestWindow window(R"(<window size="400 120" layout="column" gap="8">
    <button name="before" text="Before"/>
    <text-view name="plain"/>
    <text-view name="view" focus-ring="2 #FF0000"/>
    <button name="after" text="After"/>
  </window>)");
  test::Driver user;
  // This run has no label, so it is no link and Tab passes over the whole view.
  window.Find<IHVTextView>(L"plain")->AppendRun({.text = L"Nothing to follow"});
  const auto view = window.Find<IHVTextView>(L"view");
  view->AppendRun({.text = L"Read the "});
  view->AppendRun({.text = L"notes", .label = L"notes"});
  view->AppendRun({.text = L" or "});
  view->AppendRun({.text = L"join", .label = L"join"});
  const auto log = test::MakeEventLog({{hv::event::kRunClick, "run"}});
  log->Watch({view});
  // Gives the label of the link just followed, or nothing unless exactly one event came since the
  // last call. The count matters because DataOf still answers after Take, so an older label could
  // pass for a new one.
  const auto followed = [&] {
    const std::vector<std::string> taken = log->Take();
    return taken.size() == 1 ? log->DataOf("view:run")->GetString(L"strLabel") : L"";
  };

  user.Click("before");
  user.Press(VK_TAB);
  ASSERT_TRUE(view->HasFocus());
  // Printed now, while the first link has the keyboard; the pixels are examined further down.
  const xvisor::TexturePtr ringed = Util::HV::PrintFrame(view);
  user.Press(VK_RETURN);
  EXPECT_EQ(followed(), L"notes");
  // The focus moves between links inside the same view, so HasFocus stays true and only the
  // followed label tells the two apart.
  user.Press(VK_TAB);
  EXPECT_TRUE(view->HasFocus());
  user.Press(VK_SPACE);
  EXPECT_EQ(followed(), L"join");
  user.Press(VK_TAB);
  EXPECT_TRUE(window.Find(L"after")->HasFocus());
  // Coming back from behind enters the view at its last link, not its first.
  user.Press({VK_SHIFT, VK_TAB});
  user.Press(VK_RETURN);
  EXPECT_EQ(followed(), L"join");

  const auto has_red = [](const xvisor::TexturePtr& picture) {
    for (int y = 0; y < picture->height(); ++y) {
      for (int x = 0; x < picture->width(); ++x) {
        // The ring's #FF0000 as an opaque pixel, with the alpha in the top byte. Only an exact
        // match counts, so blended edge pixels are passed over.
        if (picture->PixelAt(x, y) == 0xFFFF0000) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(has_red(ringed));
  user.Click("before");
  EXPECT_FALSE(has_red(Util::HV::PrintFrame(view)));
}

}  // namespace
