/*
 * Feeds the tray menu page rows through a recording view model, shows it at a given cursor
 * position, and reads the result from the screen and from the actions the model recorded. Rows
 * must be published before the show command, because the menu is built from the list the model
 * holds at that moment. Taking the recorded actions also empties them, so each check covers just
 * what happened since the last one.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/tray.h"
#include "contract/update.h"
#include "hv/image.h"
#include "hv/menu.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/tray/tray_menu_controller.h"

namespace {

using namespace contract::tray_menu;
using contract::tray::Cursor;
using framework::Variant;
using test::RecordingPages;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// The kind goes in as a plain enum value, so a test can cast a number such as 3 or 7 and see how
// the page treats it.
Variant Row(int id, EntryKind kind, std::string_view text = {}, bool red_dot = false) {
  return Variant::Object(
      {{Entry::kId, id}, {Entry::kKind, kind}, {Entry::kText, text}, {Entry::kRedDot, red_dot}});
}

Variant At(int x, int y) { return Variant::Object({{Cursor::kX, x}, {Cursor::kY, y}}); }

class TrayMenuViewTest : public testing::Test {
 protected:
  TrayMenuViewTest() {
    page_.set_runtime(&runtime_);
    user_.MoveAway();
  }

  void Open(Variant rows, Variant at = At(400, 300)) {
    model_->Publish(Property::kEntries, std::move(rows));
    page_.Call(contract::command::kShow, std::move(at));
  }

  RECT RectOf(const test::Target& target) { return user_.Find(target)->GetScreenRect(); }

  // Order matters here: model_ is obtained from runtime_, so runtime_ must be declared first, and
  // page_ comes later so that it is destroyed while the runtime it points to still exists.
  test::RecordingAppRuntime runtime_;
  RecordingPages pages_{contract::page::kUpgrade};
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  TrayMenuController page_;
  test::Driver user_;
};

TEST_F(TrayMenuViewTest, RowsAreBuiltFromTheListAndReportWhatWasChosen) {
  // Four rows go in and three items come out: the row of kind 3 is dropped, while the separator
  // counts as an item.
  Open(Variant::Array({Row(1, EntryKind::kItem, "Join a meeting"), Row(0, EntryKind::kSeparator),
                       Row(5, static_cast<EntryKind>(3), "Skipped"),
                       Row(9, EntryKind::kItem, "Quit")}));
  const hv::Ref<IHVMenu> menu = user_.Find<IHVMenu>("TrayMenu");
  ASSERT_EQ(menu->GetItemCount(), 3);
  // An item is named after its id, which is why a path such as TrayMenu/9 finds a row whatever its
  // text says.
  EXPECT_EQ(menu->GetItemAt(0)->GetName(), L"1");
  EXPECT_EQ(menu->GetItemAt(1)->GetName(), L"0");
  EXPECT_EQ(menu->GetItemAt(2)->GetName(), L"9");
  EXPECT_FALSE(user_.IsShown(test::Text(L"Skipped")));
  // The row only has to start near the cursor. The two offsets are added, so 6 across and 8 down
  // gives 14 and passes, while 10 and 10 does not.
  const RECT body = RectOf("TrayMenu/1");
  EXPECT_LE(std::abs(body.left - 400) + std::abs(body.top - 300), 16);

  user_.Click(test::Text(L"Quit"));
  user_.WaitUntilGone("TrayMenu");
  // The choice is reported before the closing, and the id comes back unsigned.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChosen, 9U), Sent(Action::kClosed)));
}

TEST_F(TrayMenuViewTest, EachShowTakesTheLatestRowsButKeepsThePlace) {
  Open(Variant::Array({Row(1, EntryKind::kItem, "Join a meeting")}));
  const RECT first = RectOf("TrayMenu/1");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("TrayMenu");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kClosed)));

  Open(Variant::Array({Row(1, EntryKind::kItem, "Join a meeting"),
                       Row(2, EntryKind::kItem, "Start a quick meeting")}),
       At(40, 60));
  EXPECT_EQ(user_.Find<IHVMenu>("TrayMenu")->GetItemCount(), 2);
  // The second show asked for 40, 60, yet the menu stays where the first one put it.
  EXPECT_EQ(RectOf("TrayMenu/1").left, first.left);
  EXPECT_EQ(RectOf("TrayMenu/1").top, first.top);

  // A new page, with a model of its own, reads the new place.
  page_.Call(contract::command::kClose, {});
  // model_ still refers to the first model, so the rows for the next one have to be published from
  // this callback, while it is being created and before the page reads them.
  runtime_.WhenCreated(kModelId, [](test::RecordingViewModel& model) {
    model.Publish(Property::kEntries, Variant::Array({Row(1, EntryKind::kItem, "Join a meeting")}));
  });
  page_.Call(contract::command::kShow, At(40, 60));
  EXPECT_LT(RectOf("TrayMenu/1").left, first.left);
}

TEST_F(TrayMenuViewTest, NothingToShowLeavesTheMenuClosed) {
  // Three ways to have nothing to show: a string where a list belongs, an empty list, and a list
  // whose only row has a kind that is not drawn.
  for (const Variant& rows :
       {Variant("rows"), Variant::Array(), Variant::Array({Row(4, static_cast<EntryKind>(7))})}) {
    Open(rows);
    // Without this the check could pass merely because the menu had not opened yet.
    user_.RunUntilIdle();
    EXPECT_FALSE(user_.IsShown("TrayMenu")) << rows;
  }
  EXPECT_THAT(runtime_.TakeLog(), testing::Contains("menu_list_ is not array"));
}

TEST_F(TrayMenuViewTest, ARedDotFollowsTheTextOfItsRow) {
  Open(Variant::Array({Row(7, EntryKind::kItem, "Check for updates", /*red_dot=*/true),
                       Row(4, EntryKind::kItem, "Quit")}));
  const hv::Ref<IHVMenuItem> row = user_.Find<IHVMenuItem>("TrayMenu/7");
  const RECT dot = RectOf("TrayMenu/7/redDot");
  // The text's right edge is relative to the row, so the row's own left edge is added. With a row
  // at 400 and text ending at 130, the dot starts at 552.
  EXPECT_EQ(dot.left, row->GetScreenRect().left + row->GetTextRect().right + 22);
  EXPECT_FALSE(user_.IsShown("TrayMenu/4/redDot"));

  // The empty text must not matter: the command picks its row by id and changes the dot. Id 8 is
  // not in the menu, so the second command finds no row.
  model_->SendCommand(Property::kRedDot, Row(7, EntryKind::kItem, {}, /*red_dot=*/false));
  model_->SendCommand(Property::kRedDot, Row(8, EntryKind::kItem, {}, /*red_dot=*/true));
  user_.WaitUntilGone("TrayMenu/7/redDot");
}

TEST_F(TrayMenuViewTest, TheModelCanStartAnUpdateCheck) {
  Open(Variant::Array({Row(1, EntryKind::kItem, "Join a meeting")}));
  model_->SendCommand(Property::kCheckUpdate, true);
  // An empty value starts a check just as true does; two commands therefore give two checks.
  model_->SendCommand(Property::kCheckUpdate, Variant());
  EXPECT_THAT(
      pages_.Take(),
      ElementsAre(
          RecordingPages::Command(contract::page::kUpgrade, contract::update::kCheckCommand),
          RecordingPages::Command(contract::page::kUpgrade, contract::update::kCheckCommand)));
}

}  // namespace
