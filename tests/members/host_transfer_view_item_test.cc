/*
 * Tests the rows of a host-transfer list in a window whose skin makes three of them. A row knows
 * only its own selection; HostTransferList plays the holder, which fills the rows, listens for
 * their selected event and unselects the others. A row raises that event when its button selects
 * it, but not when it is unselected or when the holder selects it, so the holder can change rows
 * from inside its handler without being called again.
 */
#include "ui/inmeeting/view/members/host_transfer_view_item.h"

#include <gmock/gmock.h>

#include <vector>

#include "basalt/timer.h"
#include "contract/avatar.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/element/event_listener_helper.h"

namespace {

namespace avatar = contract::avatar;
using framework::Variant;
using Item = IZRHostTransferViewItem;

// Stands in for the window that would hold the list: it fills the rows that its skin makes, and
// keeps one of them selected.
class HostTransferList {
 public:
  // The skin must have made the rows already, as they are collected just once. The handler
  // captures this, so the object has to stay where it was built.
  explicit HostTransferList(IHVFrame* list) {
    for (const auto& child : list->GetChildren()) {
      // The query gives null for a child that is not a row, and such a child is skipped.
      if (const ATL::CComPtr<Item> row = ATL::QueryAs<Item>(child.Get())) rows.push_back(row);
    }
    const wchar_t* names[] = {L"Daniel Okafor", L"Mei Lin", L"Lucas Ferreira"};
    // Stops at the shorter of rows and names. Row 1, for example, gets the data 11, the name "Mei
    // Lin" and the user "member-2".
    for (size_t i = 0; i < rows.size() && i < std::size(names); ++i) {
      rows[i]->SetItemData(static_cast<int32_t>(10 + i));
      rows[i]->SetNickName(names[i]);
      rows[i]->SetAvatar(Variant::Object({{avatar::kUserId, "member-" + std::to_string(i + 1)}}));
      events_.Add(rows[i], Item::kSelectedEvent, Item::kSelectedEvent,
                  [this](int, IHVFrame*, IZRData* data) {
                    const ATL::CComPtr<Item> chosen = data->GetInterface<Item>(Item::kItemKey);
                    if (!chosen) return;
                    chosen_.push_back(chosen->GetItemData());
                    for (const auto& row : rows) {
                      // Raises no event, so the handler does not call itself.
                      if (row != chosen) row->SetSelected(false);
                    }
                  });
    }
  }

  // Empties the record, so that each check sees only the choices made since the last one.
  std::vector<int32_t> TakeChosen() { return std::exchange(chosen_, {}); }

  std::vector<ATL::CComPtr<Item>> rows;

 private:
  std::vector<int32_t> chosen_;
  // Declared last and so destroyed first, while the rows and the record that the handler uses
  // still exist.
  uikit::EventListeners events_;
};

// Only the first row has a name, so a test can tell a name given here from one set by the row's
// own skin.
constexpr char kListWindow[] = R"(
    <window size="360 200" padding="8">
      <column name="list" width="fill">
        <host-transfer-item name="first"/>
        <host-transfer-item/>
        <host-transfer-item/>
      </column>
    </window>)";

// The runtime comes first because filling the rows asks it for avatar models, and list_ needs the
// window's rows.
class HostTransferViewItemTest : public testing::Test {
 protected:
  test::RecordingAppRuntime runtime_;  // For the avatars' models.
  test::TestWindow window_{kListWindow};
  HostTransferList list_{window_.Find<IHVFrame>(L"list")};
  test::Driver user_;
};

TEST_F(HostTransferViewItemTest, SkinMakesTheRowsWhichReportOnlyBeingSelected) {
  ASSERT_EQ(list_.rows.size(), 3u);
  EXPECT_EQ(list_.rows[1]->GetName(), L"") << "The row's own skin does not name it";
  EXPECT_EQ(list_.rows[0]->GetName(), L"first") << "The holder's skin does";
  EXPECT_EQ(list_.rows[2]->GetItemData(), 12);

  user_.Click(test::Text(L"Mei Lin"));
  EXPECT_TRUE(list_.TakeChosen().empty()) << "Only the button selects";
  // Every row has a button of this name, so it is looked up within its row.
  const auto button_of = [this](int row) {
    return hv::Ref<IHVFrame>(list_.rows[row]->FindChild(L"selectButton"));
  };
  user_.Click(button_of(1));
  EXPECT_TRUE(list_.rows[1]->IsSelected());
  user_.Click(button_of(2));
  EXPECT_THAT(list_.TakeChosen(), testing::ElementsAre(11, 12));
  EXPECT_FALSE(list_.rows[1]->IsSelected());

  // A second click on the same button takes the selection back.
  user_.Click(button_of(2));
  EXPECT_FALSE(list_.rows[2]->IsSelected());
  EXPECT_TRUE(list_.TakeChosen().empty()) << "Unselecting raises nothing";

  list_.rows[0]->SetSelected(true);
  EXPECT_TRUE(list_.rows[0]->IsSelected());
  EXPECT_TRUE(list_.TakeChosen().empty()) << "Nor does the holder's own choice";
}

TEST_F(HostTransferViewItemTest, AvatarIsMadeOnceAndUpdated) {
  const auto head = hv::Ref<IHVFrame>(list_.rows[0]->FindChild(L"headFrame"));
  // The fixture already gave this row "member-1", so this is its second avatar.
  list_.rows[0]->SetAvatar(Variant::Object({{avatar::kUserId, "member-4"}}));
  EXPECT_EQ(head->GetChildren().size(), 1u);
  EXPECT_EQ(head->GetChildren()[0]->GetName(), L"avatarView");
  const auto models = runtime_.Models(avatar::kModelId);
  // SetAvatar has run four times, three in the fixture and once here, yet there are three models:
  // the second call updated the first row's avatar, hence its count of two.
  ASSERT_EQ(models.size(), 3u) << "One avatar for each row";
  // With true as the default, an update that lacks kBig fails too.
  EXPECT_FALSE(models[0]->actions.Last(avatar::Action::kUpdate).GetBool(avatar::kBig, true));
  EXPECT_EQ(models[0]->actions.Count(avatar::Action::kUpdate), 2);
}

// With the demo's people, whose avatars it draws.
TEST(HostTransferGallery, ListWithAChoice) {
  basalt::ManualClock clock;
  test::DemoWorld world;
  // Comes before the list is made, as the rows ask for the avatars of "member-1" to "member-3"
  // while they are filled.
  ASSERT_EQ(demo::World::Get<demo::Meeting>().Join({.code = demo::MeetingDirectory::kOrdinaryCode}),
            demo::JoinResult::kJoined);
  test::TestWindow window(kListWindow);
  HostTransferList list(window.Find<IHVFrame>(L"list"));
  test::Driver user;
  // Selected by the holder, so no event is raised; the others were never selected and need no
  // clearing.
  list.rows[1]->SetSelected(true);
  user.Hover(list.rows[2]->FindChild(L"selectButton"));
  user.Shoot("members_host_transfer_list");
}

}  // namespace
