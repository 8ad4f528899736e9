/*
 * Drives the capacity card picker from both sides: a recorded view model receives the actions that
 * clicks cause and publishes cards and selection back, and a recording host view hears which card
 * was chosen. The fixture leaves the picker open over the form's window with its request already
 * sent, so a test starts by publishing cards or clicking. Taking actions or events empties their
 * log, so each check sees only what came since the last. The placement of the window is tested by
 * itself, on plain rectangles.
 */
#include "ui/schedule/cards/capacity_card_view.h"

#include <gmock/gmock.h>

#include "hv/dpi.h"
#include "hv/image.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"

namespace {

using namespace contract::capacity_card;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// Stands in for the schedule form: records the picker's view events.
class RecordingHost : public AppView {
 public:
  test::SentLog events;

 private:
  // Returns the host's own frame, so this view adds nothing to the form's window.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override { return host; }
  // Returns true for each event, so the picker finds its events handled.
  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*) override {
    events.Add({framework::Id(event.number()), argument});
    return true;
  }
};

Variant Card(std::string title, int64_t capacity, bool expiring, std::string head = {}) {
  Variant card = Variant::Object();
  card.Set(Key::kTitle, title)
      .Set(Key::kValidPeriod, "Until 2027-06-30")
      .Set(Key::kOrigin, "From your plan")
      .Set(Key::kCapacity, capacity)
      .Set(Key::kExpiringSoon, expiring);
  // A card without a picture lacks the key altogether instead of carrying an empty string, and the
  // refilled row below has to cope with that.
  if (!head.empty()) card.Set(Key::kHeadImage, head);
  return card;
}

class CapacityCardViewTest : public testing::Test {
 protected:
  CapacityCardViewTest() {
    // The host view is initialised first because the picker's Init takes it as its parent. The
    // data is set before Show, so the picker opens knowing its cards and its position.
    host_view_->Init({}, host_.get());
    view_ = MakeView<CapacityCardView>(runtime_.GetViewModel(framework::Id(kModelId)));
    view_->Init(host_view_, host_.get());
    view_->SetUiData(
        Variant::Object({{kFrom, kFromScheduleMeeting},
                         {kCardData, Variant::Object({{kCardListKey, Variant::Array({"a", "b"})},
                                                      {kSelectedCardIdKey, "2"}})}}));
    view_->Show(true, Variant::Object({{kDstPosX, 200}, {kDstPosY, 300}}));
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }
  // May give null if the list has no visible item at this index, so tests check the result before
  // using it.
  IHVFrame* Row(int index) {
    return user_.Find<IOVListView>("CapacitCardViewList")->GetVisibleItem(index);
  }

  test::RecordingAppRuntime runtime_;
  test::TestWindow host_{R"(<window name="ScheduleForm" size="400 300"/>)"};
  std::shared_ptr<RecordingHost> host_view_ = std::make_shared<RecordingHost>();
  // Declared after the runtime and the host it refers to, so that it is destroyed before them.
  ViewHolder<CapacityCardView> view_;
  test::Driver user_;
};

TEST_F(CapacityCardViewTest, SelectsConfirmsAndHandsTheCardToTheForm) {
  // The request repeats the card list and the selected id that the fixture put into the UI data,
  // now under the model's own keys.
  Variant request = Variant::Object();
  request.Set(Key::kCardList, Variant::Array({"a", "b"})).Set(Key::kSelectedCardId, "2");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kRequest, request)));
  // The picker is modal towards the form: the form's window is disabled while it is open, and both
  // ways of closing it must enable that window again.
  EXPECT_FALSE(IsWindowEnabled(host_->GetHwnd()));

  model()->Publish(Property::kCards, Variant::Array({Card("500 members", 500, true),
                                                     Card("1000 members", 1000, false)}));
  user_.Click("CapacityCardTile");
  // The click sends only the row's index. The test then publishes the selection in the model's
  // place, and that is what the row's mark follows.
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kSelect, 0)));
  model()->Publish(Property::kSelection, 0);
  EXPECT_TRUE(user_.IsShown("CapacityCardSelectImage"));
  // The expected margin goes through DPI scaling too, so the test holds on displays with other
  // scales.
  EXPECT_EQ(user_.Find("CapacityCardSelectImage")->GetMargin(),
            hv::dpi::Scale(hv::Insets{.left = -32, .top = 1, .right = 1, .bottom = 0}));

  // The model names the card while it hears Confirm, before the picker goes.
  model()->WhenAction(framework::Id(Action::kConfirm), [this](Variant&) {
    auto chosen = Variant::Object();
    chosen.Set(Key::kCardId, "card-500");
    model()->Publish(Property::kChosen, chosen);
  });
  user_.Click("CapacitCardConfirm");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kConfirm)));
  EXPECT_TRUE(IsWindowEnabled(host_->GetHwnd()));
  EXPECT_FALSE(user_.IsShown("CapacitCardWnd"));
  // The form gets the id that the model published while handling Confirm, not the title or the
  // row.
  EXPECT_THAT(host_view_->events.Take(), ElementsAre(Sent(framework::Id(11), "card-500")));
}

TEST_F(CapacityCardViewTest, ARefilledRowShowsOnlyItsOwnCard) {
  // This card has a head image and is then selected, so the row carries a background and a
  // foreground that could be left behind when it is reused.
  model()->Publish(
      Property::kCards,
      Variant::Array({Card("500 members", 500, true, "res:app\\capacity_card\\selected.png")}));
  user_.Click("CapacityCardTile");
  model()->Publish(Property::kSelection, 0);
  ASSERT_NE(Row(0), nullptr);
  EXPECT_NE(FindChildFrame(Row(0), L"CapacitCardContaner")->GetForeground(), nullptr);
  EXPECT_NE(FindChildFrame(Row(0), L"CapacitCardHeadPanel")->GetBackground(), nullptr);

  // The selection is taken away, and another card comes into the same row.
  model()->Publish(Property::kSelection, -1);
  model()->Publish(Property::kCards, Variant::Array({Card("3000 members", 3000, false)}));
  // Looked up again, since the list may have put another frame in this place when the cards
  // changed.
  IHVFrame* const row = Row(0);
  ASSERT_NE(row, nullptr);
  // The new card has no head image, is not selected and has a capacity of 3000 that leaves the
  // count image without a path. So each of these parts must be reset explicitly, not just set when
  // there is something to show.
  EXPECT_EQ(FindChild<IHVImage>(row, L"CapacityCardRoomCountImage")->GetImagePath(), L"");
  EXPECT_EQ(FindChildFrame(row, L"CapacitCardHeadPanel")->GetBackground(), nullptr);
  EXPECT_EQ(FindChildFrame(row, L"CapacitCardContaner")->GetForeground(), nullptr);
  EXPECT_EQ(FindChildFrame(row, L"CapacityCardSelectImage")->GetMargin(), hv::Insets{});
  EXPECT_TRUE(FindChildFrame(row, L"CapacityCardSelectImage")->IsHidden());
}

TEST_F(CapacityCardViewTest, CancelGivesTheFormItsWindowBackAndChoosesNothing) {
  // Throws away the request sent while opening, so that the empty log below speaks for Cancel
  // alone.
  model()->actions.Take();
  user_.Click("CapacitCardCancel");
  EXPECT_TRUE(IsWindowEnabled(host_->GetHwnd()));
  EXPECT_TRUE(model()->actions.Take().empty());
  EXPECT_FALSE(user_.IsShown("CapacitCardWnd"));
}

TEST(CapacityCardPlacement, StaysOnTheScreen) {
  struct Case {
    int x, y;
    RECT expected;
  };
  const SIZE screen{1920, 1080};
  const RECT window{0, 0, 360, 440};
  // The window is 360 by 440. The first case fits: left is x, and top is 320, which is 180 above
  // y. In the second, x is negative and y is too small for that lift, so both are held at 0. In
  // the third, 1800 + 360 would pass the right edge, so left becomes 1920 - 360 = 1560, and top
  // becomes 1080 - 440 = 640.
  for (const Case& c : {Case{400, 500, {400, 320, 760, 760}}, Case{-20, 100, {0, 0, 360, 440}},
                        Case{1800, 1000, {1560, 640, 1920, 1080}}}) {
    const RECT placed = PlaceCapacityCardWindow(window, c.x, c.y, screen);
    // The x values differ between the cases, so printing x tells which one failed.
    EXPECT_EQ(placed.left, c.expected.left) << c.x;
    EXPECT_EQ(placed.top, c.expected.top) << c.x;
    EXPECT_EQ(placed.right, c.expected.right) << c.x;
    EXPECT_EQ(placed.bottom, c.expected.bottom) << c.x;
  }
}

}  // namespace
