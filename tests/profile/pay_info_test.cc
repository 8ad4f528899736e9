/*
 * Tests the plan card and its details pop-up by building the view directly in a host window, with
 * no page or router between. The model publishes a card and the details; the view draws them and
 * reports clicks by the tags they carry. The pop-up is a window apart from the host, which opens
 * by pointer or by keyboard focus and can be destroyed before the card.
 */
#include "contract/pay_info.h"

#include <gmock/gmock.h>

#include "hv/window.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/profile/pay_info_view.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::pay_info;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// Three different tags, 3 for the upgrade, 7 for the link and 8 for the button, let a test tell
// which control reported. The first item is clicked on its content, the second on a button of its
// own. An empty upgrade_text stands for a card without an upgrade.
Variant Card(AccountType type, std::string upgrade_text) {
  Variant link = Variant::Object({{kTitle, "Recording"},
                                  {kContent, "Try it"},
                                  {kContentClickable, true},
                                  {kContentTips, "In the cloud"},
                                  {kButtonTag, 7}});
  Variant button =
      Variant::Object({{kTitle, "Seats"}, {kContent, "5"}, {kButtonShown, true}, {kButtonTag, 8}});
  return Variant::Object({{kType, type},
                          {kTypeName, "Free"},
                          {kTypeNameColor, "323650"},  // Without its number sign.
                          {kDescription, "40 minutes"},
                          {kDetailShown, true},
                          {kUpgradeTag, 3},
                          {kUpgradeText, upgrade_text},
                          {kCompanyShown, true},
                          {kCompanyName, "Harborline Labs"},
                          {kItems, Variant::Array({link, button})}});
}

class PayCard : public testing::Test {
 protected:
  PayCard() {
    // Asks the runtime for the model under the same id that model() looks up, so view and test
    // share one model.
    view_ = MakeView<ProfilePayInfoView>(runtime_.GetViewModel(framework::Id(kModelId)));
    view_->Init({}, host_.get());
    // Drops what Init sent, so the tests see only their own actions.
    model()->actions.Take();
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  test::RecordingAppRuntime runtime_;
  test::TestWindow host_{R"(<window name="Host" size="340 300" layout="column"/>)"};
  // Declared after the runtime and the host, so it is destroyed before both.
  ViewHolder<ProfilePayInfoView> view_;
  test::Driver user_;
};

TEST_F(PayCard, EachButtonReportsItsOwnTag) {
  model()->Publish(Property::kCard, Card(AccountType::kFree, "Upgrade"));
  // The colour is read without its number sign too and comes out opaque, with FF for alpha.
  EXPECT_EQ(user_.Find<IHVStatic>("AccountTypeStatic")->GetTextColor(), 0xFF323650u);
  // The data ask for the company to be shown, yet a free card leaves it out; the enterprise card
  // below shows it.
  EXPECT_FALSE(user_.IsShown("EnterpriseOrTeamStatic"));
  EXPECT_EQ(user_.Find("ContentStaticBtn")->GetToolTip(), L"In the cloud");
  user_.Click("AccountUpgradeButton");
  user_.Click("ContentStaticBtn");
  user_.Click("ItemButton");
  const auto click = [](int tag) {
    return Sent(Action::kClick, Variant::Object({{kTag, tag}, {kFrom, 0}}));
  };
  // Publishing the card sends kRebuilt with its type, so that comes ahead of the clicks.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kRebuilt, Variant::Object({{kType, 2}})), click(3), click(7),
                          click(8)));

  model()->Publish(Property::kCard, Card(AccountType::kEnterprise, ""));
  EXPECT_FALSE(user_.IsShown("AccountUpgradeButton") || user_.IsShown("AccountTypeDescStatic"));
  EXPECT_EQ(user_.TextOf("EnterpriseOrTeamStatic"), L"Harborline Labs");
  // Counted after the second card, so parts left over from the first would show up as extra
  // children.
  EXPECT_EQ(user_.Find("Host")->FindChild(L"ProfilePayInfoWnd")->GetChildren().size(), 3u);
}

// The entry's title and content are joined as they are, so the space in " plan" is what gives
// "Free plan".
Variant Details(const char* title) {
  return Variant::Object({{kTitle, title},
                          {kItems, Variant::Array({Variant::Object({{kTitle, "Free"},
                                                                    {kContent, " plan"},
                                                                    {kDate, "Since May"},
                                                                    {kButtonTitle, "Renew"}})})}});
}

TEST_F(PayCard, ThePopUpOpensUnderTheDetailsButtonAndKeepsItsFirstTitle) {
  model()->Publish(Property::kCard, Card(AccountType::kFree, "Upgrade"));
  const auto details = Details;
  // Both are published before the pop-up is seen, and the first title wins.
  model()->Publish(Property::kDetails, details("Your plan"));
  model()->Publish(Property::kDetails, details("Another"));
  user_.Hover("AccountTypeDetailButton");
  user_.WaitUntilShown("ProfilePayInfoDetailWnd");
  EXPECT_EQ(user_.TextOf("DetailTitleStatic"), L"Your plan");
  EXPECT_EQ(user_.TextOf("DetailItemTitleStatic"), L"Free plan");
  // The owner of the card can tell by the handle whether a window is the card's pop-up; the host
  // is not counted as one.
  EXPECT_TRUE(view_->OwnsWindow(user_.Find("ProfilePayInfoDetailWnd")->GetHwnd()));
  EXPECT_FALSE(view_->OwnsWindow(host_->GetHwnd()));
  user_.Click("DetailItemButton");
  EXPECT_EQ(model()->actions.Count(Action::kDetailClick), 1);
  view_->HideDetails();
  // Checked without waiting: HideDetails takes effect at once.
  EXPECT_FALSE(user_.IsShown("ProfilePayInfoDetailWnd"));
}

TEST_F(PayCard, ThePopUpShowsWhileTheKeyboardIsOnTheDetailsButton) {
  model()->Publish(Property::kCard, Card(AccountType::kFree, "Upgrade"));
  model()->Publish(Property::kDetails, Details("Your plan"));
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("AccountTypeDetailButton")->ShowsKeyboardFocus());
  user_.WaitUntilShown("ProfilePayInfoDetailWnd");
  EXPECT_EQ(user_.TextOf("DetailTitleStatic"), L"Your plan");
  // The pop-up must not take the foreground, or the next Tab would no longer reach the card.
  EXPECT_EQ(GetForegroundWindow(), host_->GetHwnd());
  user_.Press(VK_TAB);
  user_.WaitUntilGone("ProfilePayInfoDetailWnd");
  EXPECT_TRUE(user_.Find("AccountUpgradeButton")->HasFocus());
}

TEST_F(PayCard, ThePopUpGrowsToItsWidestEntry) {
  model()->Publish(Property::kCard, Card(AccountType::kFree, "Upgrade"));
  auto details = Details("Your plan");
  // Lengthens the first entry, so the pop-up has to be wider than its title alone would need.
  details.Mutable(kItems).MutableArray()[0].Set(kContent,
                                                " plan with cloud recording and live streaming");
  model()->Publish(Property::kDetails, details);
  user_.Hover("AccountTypeDetailButton");
  user_.WaitUntilShown("ProfilePayInfoDetailWnd");
  const auto title =
      FindChildStatic(user_.Find("ProfilePayInfoDetailWnd"), L"DetailItemTitleStatic");
  // The measured text must fit into the control, or its end would be cut off.
  EXPECT_LE(hv::helper::CalcLabelTextSize(title).cx, title->GetWidth());
}

// The pop-up is a window of its own, which may go before the card does.
TEST_F(PayCard, APopUpThatWentIsMadeAgainForTheNextDetails) {
  model()->Publish(Property::kCard, Card(AccountType::kFree, "Upgrade"));
  model()->Publish(Property::kDetails, Details("Your plan"));
  user_.Hover("AccountTypeDetailButton");
  user_.WaitUntilShown("ProfilePayInfoDetailWnd");
  // Destroys the window without telling the view, which still holds on to its pop-up. Windows
  // allows this only on the thread that made the window.
  DestroyWindow(user_.Find("ProfilePayInfoDetailWnd")->GetHwnd());
  user_.WaitUntilGone("ProfilePayInfoDetailWnd");

  model()->Publish(Property::kDetails, Details("Another"));
  // The pointer still lies on the details button from the first hover, so it has to leave before
  // it can enter again.
  user_.Hover("AccountUpgradeButton");
  user_.Hover("AccountTypeDetailButton");
  user_.WaitUntilShown("ProfilePayInfoDetailWnd");
  // The new pop-up takes the new title, while one that is still there keeps its first.
  EXPECT_EQ(user_.TextOf("DetailTitleStatic"), L"Another");
  EXPECT_EQ(user_.TextOf("DetailItemTitleStatic"), L"Free plan");
}

}  // namespace
