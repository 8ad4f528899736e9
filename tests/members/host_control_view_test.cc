/*
 * Each test publishes properties on a recorded model, works the widgets that result through user_,
 * and reads back the actions that the bar sent. Both fixtures host their bar on the same model id,
 * so the kBar value in the context is what tells the two apart. Taking the actions also empties
 * the record, so a check covers just what was sent since the one before. The menus of the two bars
 * treat a list that arrives while they are open differently: one reshapes its items to fit, the
 * other takes only a list of the same shape.
 */
#include "ui/inmeeting/view/members/host_control_view.h"

#include "bar_test.h"
#include "contract/host_control.h"
#include "hv/menu.h"
#include "ui/inmeeting/view/members/waiting_host_control_view.h"

namespace {

using namespace contract::host_control;
using testing::ElementsAre;
using testing::IsEmpty;
using Variant = framework::Variant;

// Sets no enabled state and no tip; a test that needs them adds them to the result.
Variant Entry(int id, const char* title, bool checked = false) {
  return Variant::Object({{kId, id}, {kTitle, title}, {kChecked, checked}});
}
// The title must never show: the tests expect an empty text on a separator, and one that displayed
// its title would read "x".
Variant Separator() { return Variant::Object({{kIsSeparator, true}, {kTitle, "x"}}); }
// kSelectId decides which submenu item starts out checked. Without with_internal the key is
// absent, not empty, and the submenu then has a single item.
Variant Limited(int id, Limit selected, bool with_internal = true) {
  auto entry = Entry(id, "Who may join");
  entry.Set(kLimitAll, "Everyone").Set(kSelectId, selected);
  if (with_internal) entry.Set(kLimitInternal, "Only ours");
  return entry;
}

// Members are initialised before the constructor's body runs, so model_ is already fetched when
// Host makes the view.
class HostControlViewTest : public BarTest {
 protected:
  HostControlViewTest() { bar_ = Host<HostControlView>(kModelId); }

  void SetMenu(Variant entries) { model_->Publish(Property::kMoreMenu, entries); }
  // The result can be kept across SetMenu, which is how the tests watch an open menu change in
  // place.
  hv::Ref<IHVMenu> OpenMenu() {
    user_.Click("moreCtrlButton");
    return user_.Find<IHVMenu>("hostMoreCtrlMenu");
  }
  static hv::Ref<IHVMenuItem> ItemAt(IHVMenu* menu, int index) { return menu->GetItemAt(index); }

  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  std::shared_ptr<HostControlView> bar_;
};

TEST_F(HostControlViewTest, ButtonsSendTheirActionsAndFollowTheModel) {
  // The default is the other bar's value, so a context without kBar fails here instead of passing.
  EXPECT_EQ(model_->context().GetEnum<Bar>(kBar, Bar::kWaitingRoom), Bar::kMeeting);
  model_->Publish(Property::kMuteAllTexts,
                  Variant::Object({{kMuteAllText, "Mute all"}, {kUnmuteAllText, "Unmute all"}}));
  model_->Publish(Property::kMuteAllEmphasized, false);
  EXPECT_EQ(user_.Find<IHVButton>("muteAllButton")->GetStyle(), L"button_secondary_opt");
  model_->Publish(Property::kMuteAllEmphasized, true);
  EXPECT_EQ(user_.Find<IHVButton>("muteAllButton")->GetStyle(), L"button_main_opt");
  // The buttons are found by their texts, so these clicks also prove that the published texts
  // arrived.
  user_.Click(test::Text(L"Mute all"));
  user_.Click(test::Text(L"Unmute all"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kMuteAll), Sent(Action::kUnmuteAll)));

  model_->Publish(Property::kHidden, true);
  EXPECT_FALSE(user_.IsShown("hostCtrlFrame"));
  // The bar is hidden at this point; if null were read as false, it would show again.
  model_->Publish(Property::kHidden, Variant());
  EXPECT_FALSE(user_.IsShown("hostCtrlFrame")) << "A null value changes nothing";
}

TEST_F(HostControlViewTest, MenuShowsEntriesAndTheLimitSubmenu) {
  auto remove = Entry(kEnableableEntry, "Remove");
  remove.Set(kIsEnable, false).Set(kHoverTips, "Nobody to remove");
  // Has the same keys as the entry above but another id: kIsEnable and the tip count only for
  // kEnableableEntry, so this item stays enabled and without a tip.
  auto other = Entry(5, "Other");
  other.Set(kIsEnable, false).Set(kHoverTips, "ignored");
  SetMenu(Variant::Array(
      {Entry(1, "Lock", true), Separator(), Limited(2, Limit::kInternal), remove, other}));
  const auto menu = OpenMenu();
  ASSERT_EQ(menu->GetItemCount(), 5);
  EXPECT_TRUE(ItemAt(menu, 0)->IsChecked());
  // An item is named after its entry's id, which is what makes paths such as
  // "InMeetingLimitMenu/2" work.
  EXPECT_EQ(ItemAt(menu, 0)->GetName(), L"1");
  EXPECT_EQ(ItemAt(menu, 1)->GetName(), L"separator");
  EXPECT_EQ(ItemAt(menu, 1)->GetText(), L"");
  EXPECT_FALSE(ItemAt(menu, 3)->IsEnabled());
  EXPECT_EQ(ItemAt(menu, 3)->GetToolTip(), L"Nobody to remove");
  EXPECT_TRUE(ItemAt(menu, 4)->IsEnabled()) << "Only one entry may be disabled";
  EXPECT_EQ(ItemAt(menu, 4)->GetToolTip(), L"");

  user_.Click(test::Text(L"Who may join"));
  // Submenu items are named after their limit: 2 is kInternal, the one that Limited selected, and
  // 0 is kEveryone.
  EXPECT_TRUE(user_.Find<IHVMenuItem>("InMeetingLimitMenu/2")->IsChecked());
  EXPECT_FALSE(user_.Find<IHVMenuItem>("InMeetingLimitMenu/0")->IsChecked());
  // The second record has no kChecked and still clears its item. The third is for type 1, for
  // which the entry gives no title, and must not disturb the other two.
  model_->Publish(Property::kLimitChecks,
                  Variant::Array({Variant::Object({{kType, Limit::kEveryone}, {kChecked, true}}),
                                  Variant::Object({{kType, Limit::kInternal}}),
                                  Variant::Object({{kType, 1}, {kChecked, false}})}));
  EXPECT_TRUE(user_.Find<IHVMenuItem>("InMeetingLimitMenu/0")->IsChecked());
  EXPECT_FALSE(user_.Find<IHVMenuItem>("InMeetingLimitMenu/2")->IsChecked());
  user_.Click(test::Text(L"Everyone"));
  user_.WaitUntilGone("hostMoreCtrlMenu");
  // Opening the submenu by a click already sends kChoose with the entry's own id, 2, which is not
  // the limit of the same number. The limit chosen follows as type 0.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, Variant::Object({{kId, 2}})),
                          Sent(Action::kLimitJoining, Variant::Object({{kType, 0}}))));

  OpenMenu();
  user_.Click(test::Text(L"Lock"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, Variant::Object({{kId, 1}}))));
}

TEST_F(HostControlViewTest, SubmenuWithoutInternalKeyHasTheOneItem) {
  SetMenu(Variant::Array({Limited(2, Limit::kEveryone, /*with_internal=*/false)}));
  OpenMenu();
  user_.Click(test::Text(L"Who may join"));
  EXPECT_EQ(user_.Find<IHVMenu>("InMeetingLimitMenu")->GetItemCount(), 1);
  EXPECT_TRUE(user_.Find<IHVMenuItem>("InMeetingLimitMenu/0")->IsChecked());
}

// A reused item once kept the separator, the disabled state, the tool tip or the submenu of what
// it showed before.
TEST_F(HostControlViewTest, OpenMenuIsBroughtUpToDateWithPlainItems) {
  auto disabled = Entry(kEnableableEntry, "Remove");
  disabled.Set(kIsEnable, false).Set(kHoverTips, "Why");
  SetMenu(Variant::Array({disabled, Separator(), Limited(2, Limit::kEveryone), Entry(4, "Four")}));
  const auto menu = OpenMenu();
  ASSERT_EQ(menu->GetItemCount(), 4);

  // Seven lands on the item that was disabled, Eight on the separator and Nine on the one with the
  // submenu, while the fourth item has to go.
  SetMenu(Variant::Array({Entry(7, "Seven", true), Entry(8, "Eight"), Entry(9, "Nine")}));
  ASSERT_TRUE(menu->IsOpen());
  ASSERT_EQ(menu->GetItemCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto item = ItemAt(menu, i);
    EXPECT_TRUE(item->IsEnabled()) << i;
    EXPECT_EQ(item->GetToolTip(), L"") << i;
    EXPECT_EQ(item->GetName(), std::to_wstring(7 + i));
  }
  EXPECT_TRUE(ItemAt(menu, 0)->IsChecked());
  EXPECT_FALSE(ItemAt(menu, 2)->IsChecked());
  // Its item had a submenu before; now the click must choose the entry and close the menu.
  user_.Click(test::Text(L"Nine"));
  EXPECT_FALSE(user_.IsShown("InMeetingLimitMenu")) << "The submenu went with its entry";
  user_.WaitUntilGone("hostMoreCtrlMenu");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, Variant::Object({{kId, 9}}))));

  // Now the other way round: the item of Eight turns into a separator and must lose its text, as
  // the menu shrinks from three items to two.
  const auto reopened = OpenMenu();
  SetMenu(Variant::Array({Entry(7, "Seven"), Separator()}));
  ASSERT_EQ(reopened->GetItemCount(), 2);
  EXPECT_EQ(ItemAt(reopened, 1)->GetName(), L"separator");
  EXPECT_EQ(ItemAt(reopened, 1)->GetText(), L"");
}

class WaitingHostControlViewTest : public BarTest {
 protected:
  WaitingHostControlViewTest() { bar_ = Host<WaitingHostControlView>(kModelId); }

  void SetMenu(Variant entries) { model_->Publish(Property::kMoreMenu, entries); }

  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  std::shared_ptr<WaitingHostControlView> bar_;
};

TEST_F(WaitingHostControlViewTest, ButtonsSendTheirActions) {
  EXPECT_EQ(model_->context().GetEnum<Bar>(kBar), Bar::kWaitingRoom);
  model_->Publish(Property::kWaitingTexts,
                  Variant::Object({{kRemoveAllText, "Remove all"}, {kAdmitAllText, "Admit all"}}));
  user_.Click(test::Text(L"Remove all"));
  user_.Click(test::Text(L"Admit all"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kRemoveAllFromWaitingRoom), Sent(Action::kAdmitAll)));
  model_->Publish(Property::kHidden, true);
  EXPECT_FALSE(user_.IsShown("waitingHostCtrlFrame"));
  // An explicit false brings the bar back, unlike the null in the other bar's test.
  model_->Publish(Property::kHidden, false);
  EXPECT_TRUE(user_.IsShown("waitingHostCtrlFrame"));
}

// An open menu takes a new list only if the length and the places of the separators are unchanged.
// Otherwise it keeps all its old items until it is opened again.
TEST_F(WaitingHostControlViewTest, MenuIsRefreshedInPlaceOnlyWhenItKeepsItsLength) {
  user_.Click("moreCtrlButton");
  EXPECT_EQ(user_.Find<IHVMenu>("hostMoreCtrlMenu")->GetItemCount(), 0) << "Before any list";
  // The empty menu has to be closed first: three entries would not fit its length of zero, so the
  // list needs a new opening.
  user_.Press(VK_ESCAPE);

  SetMenu(Variant::Array({Entry(3, "A", true), Separator(), Entry(7, "B")}));
  user_.Click("moreCtrlButton");
  const auto menu = user_.Find<IHVMenu>("hostMoreCtrlMenu");
  ASSERT_EQ(menu->GetItemCount(), 3);
  EXPECT_TRUE(menu->GetItemAt(0)->IsChecked());
  EXPECT_EQ(menu->GetItemAt(0)->GetName(), L"3");
  EXPECT_EQ(menu->GetItemAt(1)->GetName(), L"separator");
  EXPECT_FALSE(menu->GetItemAt(2)->IsChecked());

  // Same shape as before, so the texts change in place and the check moves from the first item to
  // the last.
  SetMenu(Variant::Array({Entry(3, "A2"), Separator(), Entry(7, "B2", true)}));
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->GetItemAt(0)->GetText(), L"A2");
  EXPECT_FALSE(menu->GetItemAt(0)->IsChecked());
  EXPECT_TRUE(menu->GetItemAt(2)->IsChecked());

  // Still three entries, but the separator moves from index 1 to 0, so nothing of this list is
  // taken.
  SetMenu(Variant::Array({Separator(), Entry(3, "A3"), Entry(7, "B3")}));
  EXPECT_EQ(menu->GetItemAt(0)->GetText(), L"A2") << "Nor does one whose separators moved";
  EXPECT_EQ(menu->GetItemAt(1)->GetName(), L"separator");

  SetMenu(Variant::Array({Entry(3, "Only")}));
  EXPECT_EQ(menu->GetItemCount(), 3);
  EXPECT_EQ(menu->GetItemAt(0)->GetText(), L"A2");
  // Matches the wording of the view's log message, so the two have to change together.
  EXPECT_THAT(runtime_.TakeLog(),
              testing::Contains(testing::HasSubstr("item_count != items.size().")));

  // The kept items still work: this sends id 7, though the latest list holds only id 3.
  user_.Click(test::Text(L"B2"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, Variant::Object({{kId, 7}}))));
  user_.Click("moreCtrlButton");
  EXPECT_EQ(user_.Find<IHVMenu>("hostMoreCtrlMenu")->GetItemAt(0)->GetText(), L"Only")
      << "A closed menu takes the new list at its next opening";
}

TEST_F(WaitingHostControlViewTest, DockingHidesTheSpacer) {
  // Docking is set on the view itself, not through the model.
  bar_->SetDocked(true);
  EXPECT_FALSE(user_.IsShown("stubFrame"));
  bar_->SetDocked(false);
  EXPECT_TRUE(user_.IsShown("stubFrame"));
}

}  // namespace
