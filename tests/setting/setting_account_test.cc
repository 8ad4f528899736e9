// The settings' Account tab, on recording models.

#include "contract/setting_account.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "contract/pages.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/image.h"
#include "hv/inspect.h"
#include "setting_tab_fixture.h"
#include "ui/setting/account/account_setting_item.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_account;
using framework::Variant;
using test::Sent;
using test::Text;
using testing::ElementsAre;

// The tag is ten times the type, so the tag in a sent action tells which type of row it came from:
// type 3 gives 30. No button title is set here; tests that need a button add one.
Variant Row(int type, const char* title) {
  return Variant::Object({{kRowType, type},
                          {kTitle, title},
                          {kContent, std::string(title) + " content"},
                          {kContentColor, "#FF0000"},
                          {kButtonTag, type * 10}});
}

// Null rows leave kItems out of the card altogether, which is not the same as an empty list: a
// card without kItems keeps the rows already shown. The upgrade tag is 7 in each card, apart from
// the tags of the rows.
Variant Card(int type, Variant rows, const char* upgrade = "Upgrade") {
  Variant card = Variant::Object({{kType, type},
                                  {kUpgradeTag, 7},
                                  {kTypeName, "Free"},
                                  {kDescription, "Up to 40 minutes"},
                                  {kUpgradeText, upgrade}});
  if (!rows.IsNull()) card.Set(kItems, std::move(rows));
  return card;
}

class SettingAccountTab : public test::SettingTabTest {
 protected:
  SettingAccountTab() {
    // The callback publishes nothing, so the tab opens without a card and a test can look at it
    // before its first data.
    OpenTab(window::Tab::kAccount, kModelId, "TabAccount", [](test::RecordingViewModel&) {});
  }

  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
};

TEST_F(SettingAccountTab, TheBannerWaitsForItsDataAndTheUpgradeSaysWhereItCameFrom) {
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kRefresh)));
  EXPECT_FALSE(user_.IsShown("TopFrame"));

  Tab()->Publish(Property::kCard, Card(static_cast<int>(AccountType::kEnterprise), Variant()));
  EXPECT_TRUE(user_.IsShown("TopFrame"));
  const auto logo = user_.Find<IHVImage>("Logo");
  ASSERT_TRUE(logo);
  const std::wstring skin_badge = L"res:app\\setting_Wnd\\account\\enterprise_badge.png";
  EXPECT_EQ(user_.TextOf("TabAccount/Title"), L"Free");
  EXPECT_EQ(user_.TextOf("TabAccount/Info"), L"Up to 40 minutes");
  // For the enterprise card the path has the plain "res:" form, while the professional card below
  // sets one that reads back as "platformres:". The comparison thus also tells which of the two
  // forms the control holds.
  EXPECT_EQ(logo->GetImagePath(), skin_badge);
  Tab()->Publish(Property::kCard, Card(static_cast<int>(AccountType::kPro), Variant()));
  EXPECT_EQ(logo->GetImagePath(), L"platformres:app\\setting_Wnd\\account\\pro_badge.png");

  user_.Click("TopFrame/Action");
  // The banner's click sends the card's own kUpgradeTag with kFromSettings as its source, so the
  // model can tell where the upgrade was asked for.
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(Action::kClick, Variant::Object({{kTag, 7}, {kFrom, kFromSettings}}))));
  // An empty upgrade text hides the button, as there would be nothing to write on it.
  Tab()->Publish(Property::kCard, Card(0, Variant(), /*upgrade=*/""));
  EXPECT_FALSE(user_.IsShown("TopFrame/Action"));
}

TEST_F(SettingAccountTab, RowEventsActOnTheFirstRowOfTheirType) {
  Variant plain = Row(1, "one");
  plain.Set(kButtonTitle, "Buy");
  // The twin shares type 1 with the first row but has tag 99. A click on its button still sends
  // tag 10, because the row is looked up by type and the first match wins.
  Variant twin = Row(1, "twin");
  twin.Set(kButtonTitle, "Buy again").Set(kButtonTag, 99);
  Tab()->Publish(Property::kCard,
                 Card(0, Variant::Array({plain, Row(kContentButtonRow, "three"), twin})));
  // A row of type 3 shows its content as its button.
  EXPECT_TRUE(user_.IsShown(Text(L"one content")));
  const auto content_button = user_.Find<IHVButton>(Text(L"three content"));
  // The colour comes from kContentColor: "#FF0000" is parsed to 0xFFFF0000, with full alpha added.
  EXPECT_EQ(content_button->GetTextColor(), 0xFFFF0000);
  // As large as the other rows' buttons beside it.
  const auto buy = user_.Find<IHVButton>(Text(L"Buy"));
  EXPECT_EQ(content_button->GetFont()->GetSize(), buy->GetFont()->GetSize());
  EXPECT_EQ(content_button->GetTextSize().cy, buy->GetTextSize().cy);
  // Clears what was recorded since the tab opened, so that the two clicks below are the only
  // actions compared.
  Tab()->actions.Take();

  user_.Click(Text(L"Buy again"));
  user_.Click(Text(L"three content"));
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kClick, Variant::Object({{kTag, 10}, {kFrom, 1}})),
                          Sent(Action::kClick, Variant::Object({{kTag, 30}, {kFrom, 1}}))));

  // Data without rows keeps them.
  Tab()->Publish(Property::kCard, Card(0, Variant()));
  EXPECT_TRUE(user_.IsShown(Text(L"twin content")));
}

TEST_F(SettingAccountTab, AFoldIsSentAndTheModelsDetailsUnfoldUnderTheRow) {
  // Only this row has a fold button. The other one asks for its details to be shown but offers no
  // button, so the pair separates the two settings.
  Variant folding = Row(4, "plan");
  folding.Set(kFoldShown, true);
  Variant closed = Row(5, "closed");
  closed.Set(kShowDetail, true);  // Without its fold button it never unfolds.
  Tab()->Publish(Property::kCard, Card(0, Variant::Array({folding, closed})));
  Tab()->actions.Take();

  user_.Click("More");
  const Variant sent = Tab()->actions.Last(Action::kFold);
  EXPECT_EQ(sent.GetInt32(kRowType), 4);
  // The action carries the state asked for, not the current one: the row is folded, so the click
  // sends true. The row's data has no kId, which reads as 0.
  EXPECT_TRUE(sent.GetBool(kShowDetail));
  EXPECT_EQ(sent.GetInt32(kId), 0);

  const auto lines = Variant::Array(
      {Variant::Object({{kButtonTitle, "Renew"}, {kTitle, "Enterprise"}, {kDate, "Since May"}}),
       Variant::Object({{kButtonTitle, ""}, {kTitle, "Trial"}, {kFrozen, true}})});
  // Both rows get the same lines, the closed one first. Details are addressed by row type, so each
  // message reaches a different row, and only the row of type 4 unfolds.
  for (const int type : {5, 4}) {
    Tab()->Publish(Property::kDetails, Variant::Object({{kRowType, type}, {kItems, lines}}));
  }
  EXPECT_TRUE(user_.IsShown(Text(L"Since May")));
  EXPECT_TRUE(user_.IsShown(Text(L"Trial")));
  EXPECT_EQ(user_.Find("Details")->GetChildren().size(), 2u);
  user_.Click(Text(L"Renew"));
  // Two lines are shown, but only the first has a button title. Its click is reported once, as a
  // kDetailClick.
  EXPECT_EQ(Tab()->actions.Count(Action::kDetailClick), 1);
}

// Details that unfold under a row far down leave the list where the user scrolled it.
TEST_F(SettingAccountTab, DetailsUnfoldWhereTheUserScrolled) {
  Variant rows = Variant::Array();
  for (int type = 1; type <= 12; ++type) {
    const std::string title = "row " + std::to_string(type);
    // Rows 1 to 11 share type 1, and only the twelfth has type 4 and a fold button. Details are
    // matched by type, so those sent below can only belong to the last row, and "More" is its
    // arrow.
    Variant row = Row(type == 12 ? 4 : 1, title.c_str());
    if (type == 12) row.Set(kFoldShown, true);
    rows.Append(std::move(row));
  }
  Tab()->Publish(Property::kCard, Card(0, rows));
  user_.Wheel(Text(L"row 1 content"), -10);
  // Checks that the wheel really moved the list. Without this, the comparison of positions at the
  // end would prove nothing.
  EXPECT_FALSE(user_.IsShown(Text(L"row 1 content")));
  const RECT before = user_.WaitUntilShown("More")->GetScreenRect();
  user_.Click("More");
  Tab()->Publish(
      Property::kDetails,
      Variant::Object(
          {{kRowType, 4},
           {kItems, Variant::Array({Variant::Object({{kButtonTitle, ""}, {kTitle, "Trial"}})})}}));
  EXPECT_TRUE(user_.IsShown(Text(L"Trial")));
  const auto more = user_.Find("More");
  ASSERT_TRUE(more);
  // New details change the list's content. The arrow must stay at the same height on the screen,
  // and the first row must stay out of view, or the list has jumped.
  EXPECT_EQ(more->GetScreenRect().top, before.top);
  EXPECT_FALSE(user_.IsShown(Text(L"row 1 content")));
}

// The keyboard alone: Tab stops on every button of the card, the help and the fold arrow too,
// the help shows its bubble while it has the keyboard, and Space presses the one that has it.
TEST_F(SettingAccountTab, TabReachesEveryButtonOfTheCardAndSpaceFolds) {
  Variant plan = Row(4, "plan");
  plan.Set(kButtonTitle, "Renew").Set(kFoldShown, true).Set(kTips, "What the plan gives");
  Tab()->Publish(Property::kCard, Card(0, Variant::Array({plan})));
  // The walk starts at the upgrade button, so the first Tab must land on the row's help.
  user_.Find("TopFrame/Action")->SetFocus();
  Tab()->actions.Take();

  const struct {
    UINT key;
    const char* focused;
  } kSteps[] = {
      {VK_TAB, "Tips"},
      {VK_TAB, "FrameItem/Action"},
      {VK_TAB, "More"},
      {VK_LEFT, "More"},  // Arrows leave the card's buttons alone.
  };
  // After each key the focus is checked together with the bubble: it must show while "Tips" has
  // the focus and be gone at the other steps.
  for (const auto& [key, focused] : kSteps) {
    user_.Press(key);
    EXPECT_TRUE(user_.Find(focused)->HasFocus()) << focused;
    if (std::string_view(focused) == "Tips") {
      user_.WaitForText("TipsBubble/Content", L"What the plan gives");
    } else {
      user_.WaitUntilGone("TipsBubble");
    }
  }
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("FrameItem/Action")->HasFocus());
  user_.Press(VK_TAB);
  user_.Press(VK_SPACE);
  EXPECT_TRUE(Tab()->actions.Last(Action::kFold).GetBool(kShowDetail));
  // The model's details make the rows anew; the arrow keeps the keyboard for the next press.
  Tab()->Publish(Property::kDetails,
                 Variant::Object({{kRowType, 4},
                                  {kItems, Variant::Array({Variant::Object(
                                               {{kButtonTitle, "Renew"}, {kTitle, "Pro"}})})}}));
  EXPECT_TRUE(user_.IsShown(Text(L"Pro")));
  // The control is looked up again, not kept from before, because the rows have been made anew.
  // The focus must be on the new arrow, or the Space below would not reach it.
  EXPECT_TRUE(user_.Find("More")->HasFocus());
  user_.Press(VK_SPACE);
  // The details are unfolded now, so the same key asks for the opposite: false.
  EXPECT_FALSE(Tab()->actions.Last(Action::kFold).GetBool(kShowDetail));
}

TEST(AccountItemData, ARowOfType3MovesItsContentIntoItsButton) {
  Variant row = Row(kContentButtonRow, "space");
  // The row is given a title and a colour of its own and details that are no list. For this type
  // the content replaces the first two, so the button reads "space content" in red, not "Ignored"
  // in green, and the unusable details yield an empty list.
  row.Set(kButtonTitle, "Ignored").Set(kButtonColor, "#00FF00").Set(kDetails, "not a list");
  const AccountItemData content_button = ParseAccountItemData(row);
  EXPECT_EQ(content_button.btn_title, L"space content");
  EXPECT_EQ(content_button.btn_title_color, 0xFFFF0000);
  EXPECT_TRUE(content_button.content.empty());
  EXPECT_EQ(content_button.action_text_format, DT_VCENTER);
  EXPECT_TRUE(content_button.details.empty());

  // The same row with type 2 keeps its parts separate: the button has its own title, the content
  // stays content, and the details are read now that they are a list.
  row.Set(kRowType, 2).Set(kDetails, Variant::Array({Variant::Object({{kFrozen, true}})}));
  const AccountItemData plain = ParseAccountItemData(row);
  EXPECT_EQ(plain.btn_title, L"Ignored");
  EXPECT_EQ(plain.content, L"space content");
  EXPECT_EQ(plain.action_text_format, 0);
  EXPECT_EQ(plain.title_color, 0xFF000000);  // Missing: black.
  ASSERT_EQ(plain.details.size(), 1u);
  EXPECT_TRUE(plain.details[0].freezed);
}

// DT_LEFT and DT_TOP are zero, so a missing flag means left or top. DT_VCENTER alone thus gives
// "left center", and DT_RIGHT alone gives "right top".
TEST(AccountItemData, TheButtonsTextFormatIsAnAlignment) {
  for (const auto& [format, alignment] :
       {std::pair<UINT, const wchar_t*>{DT_VCENTER, L"left center"},
        {DT_CENTER | DT_BOTTOM, L"center bottom"},
        {DT_RIGHT, L"right top"}}) {
    EXPECT_EQ(TextAlignOfFormat(format), alignment) << format;
  }
}

}  // namespace
