// The floating window and its contents with recording models, under a stand-in meeting window.

#include <gmock/gmock.h>

#include <string>

#include "contract/floating.h"
#include "contract/video_item.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/floating/float_speaking_wnd.h"

namespace {

using framework::Variant;
using ModelPtr = test::RecordingRuntime::ModelPtr;
namespace floating = contract::float_speaking;
namespace speakers = contract::speaking_members;
namespace active = contract::active_speaker;
namespace user_list = contract::video_user_list;
namespace tile = contract::video_item;
using floating::Mode;

// Both ids come from the number, so a test can tell records apart: Record(2) has "stream2" and
// "user2".
Variant Record(int number) {
  return Variant::Object({{tile::kStreamId, "stream" + std::to_string(number)},
                          {tile::kUserId, "user" + std::to_string(number)}});
}

// The second argument is a count, not an end: Records(2, 5) runs from user2 to user6.
Variant Records(int first, int count) {
  auto records = Variant::Array();
  for (int i = first; i < first + count; ++i) records.Append(Record(i));
  return records;
}

// The views are real and the models only record. A test publishes a property as the demo would,
// then reads the effect from the window, or acts on the window and reads the action the model
// received.
class FloatingViews : public testing::Test {
 protected:
  FloatingViews() {
    // Published before the view exists: the view must pick up values that were already there when
    // it is made, and the first test finds it at x = 300.
    model_->Publish(floating::Property::kInitialPosition,
                    Variant::Object({{floating::kX, 300.0}, {floating::kY, 200.0}}));
    model_->Publish(floating::Property::kVisible, true);
    view_ = MakeView<FloatSpeakingWnd>(orvane::GetAppViewModel(floating::kModelId));
    view_->Init({}, meeting_window_.get(), Variant::Object({{floating::kAsChild, false}}));
  }

  hv::Ref<IHVWin> Window() { return user_.Find<IHVWin>("FloatSpeakingWnd"); }
  int WindowHeight() { return Window()->GetHeight(); }
  void SetMode(Mode mode) { model_->Publish(floating::Property::kMode, mode); }
  // May be called before the view that uses the model is made; that view then gets this same model
  // with the values already published to it.
  ModelPtr Model(contract::ModelId id) { return runtime_.Model(id); }
  // SendMessageW returns once the window has handled the command; the idle run then lets work that
  // was queued on the way finish.
  void SendSystemCommand(UINT command) {
    SendMessageW(meeting_window_->GetHwnd(), WM_SYSCOMMAND, command, 0);
    user_.RunUntilIdle();
  }

  // Members are destroyed from the bottom up, so view_ goes before the meeting window it was given
  // and before the runtime that holds its models. Keep that order when adding members.
  test::RecordingAppRuntime runtime_;
  ModelPtr model_ = runtime_.Model(floating::kModelId);
  test::TestWindow meeting_window_{R"(<window name="meetingWindow" size="480 320"/>)"};
  ViewHolder<FloatSpeakingWnd> view_;
  test::Driver user_;
};

TEST_F(FloatingViews, ItSizesItselfToTheContentOfEachMode) {
  // One line of 36 and a bar of 36 make the height of 72.
  EXPECT_EQ(Window()->GetSize(), (SIZE{236, 72}));
  EXPECT_EQ(Window()->GetScreenRect().left, 300);
  EXPECT_TRUE(runtime_.Models(active::kModelId).empty());

  SetMode(Mode::kActiveSpeaker);
  // The active speaker's model appears with the first switch to its mode, not with the window.
  ASSERT_EQ(runtime_.Models(active::kModelId).size(), 1u);
  EXPECT_TRUE(user_.IsShown("ActivateVideoSmallView"));
  EXPECT_EQ(WindowHeight(), 132 + 6 + 72);

  SetMode(Mode::kSpeakingMembers);
  EXPECT_FALSE(user_.IsShown("ActivateVideoSmallView"));
  EXPECT_EQ(WindowHeight(), 72);
  EXPECT_TRUE(user_.IsShown("SpeakingMemebersView"));

  // The strip is made when it is first shown, and gives the window its height.
  EXPECT_TRUE(runtime_.Models(user_list::kModelId).empty());
  // The members are in place before the strip is made, so its first layout already has two tiles.
  Model(user_list::kModelId)->Publish(user_list::Property::kMembers, Records(0, 2));
  SetMode(Mode::kVideoList);
  ASSERT_EQ(runtime_.Models(user_list::kModelId).size(), 1u);
  // Two tiles make 264, with 6 for the gap and 72 for the bars: 342.
  EXPECT_EQ(WindowHeight(), 2 * 132 + 78);
  // Still one: the hidden speaker view is kept for later and not made anew.
  EXPECT_EQ(runtime_.Models(active::kModelId).size(), 1u);
}

TEST_F(FloatingViews, TheSwitchBarShowsOnHoverAndReportsTheChoice) {
  // The position in kModeTips decides which button gets the text: the second entry belongs to
  // VoiceActivateMode.
  model_->Publish(floating::Property::kModeTips,
                  Variant::Object({{floating::kModeTips[0], "Who speaks"},
                                   {floating::kModeTips[1], "Speaker"},
                                   {floating::kModeTips[2], "List"}}));
  // The pointer may lie over the window when the test starts, which would show the bar too early.
  user_.MoveAway();
  EXPECT_FALSE(user_.IsShown("SpeakingModeSwitchBar"));
  user_.Hover("floatHeader");
  user_.WaitUntilShown("SpeakingModeSwitchBar");
  EXPECT_EQ(user_.Find("VoiceActivateMode")->GetToolTip(), L"Speaker");

  // Each mode differs from the one before it, so a click that reports nothing leaves the earlier
  // mode as the last action and fails.
  for (const auto& [button, mode] : {std::pair{"VideoUserList", Mode::kVideoList},
                                     std::pair{"VoiceActivateMode", Mode::kActiveSpeaker},
                                     std::pair{"SpeakingMembersMode", Mode::kSpeakingMembers}}) {
    user_.Click(button);
    EXPECT_EQ(model_->actions.Last(floating::Action::kModeChosen), Variant(mode)) << button;
  }
  user_.MoveAway();
  user_.WaitUntilGone("SpeakingModeSwitchBar");

  // With no camera on there is nothing to switch to, so hovering must not bring up the bar,
  // neither over the header nor over the text.
  SetMode(Mode::kSpeakingMembersOnly);
  user_.Hover("floatHeader");
  user_.Hover("SpeakingMembersStatic");
  EXPECT_FALSE(user_.IsShown("SpeakingModeSwitchBar"));
}

TEST_F(FloatingViews, DraggingMovesTheWindowByThePointersWay) {
  const RECT before = Window()->GetScreenRect();
  user_.Drag("floatHeader", {40, -30});
  const RECT after = Window()->GetScreenRect();
  EXPECT_EQ(after.left - before.left, 40);
  EXPECT_EQ(after.top - before.top, -30);
  // The drag moves the window and must not resize it.
  EXPECT_EQ(hv::SizeOf(after), hv::SizeOf(before));

  // Once released, the pointer moves on alone.
  user_.MoveAway();
  EXPECT_EQ(Window()->GetScreenRect(), after);

  // A press on the microphone that slips away is no drag.
  Model(speakers::kModelId)
      ->Publish(speakers::Property::kMicVisible, Variant::Object({{speakers::kVisible, true}}));
  user_.Drag("MyMicButton", {60, 20});
  EXPECT_EQ(Window()->GetScreenRect(), after);
}

TEST_F(FloatingViews, ThePositionAndTheVisibilityAreTheModels) {
  // A position that arrives while the window is up moves it at once. Fractions are cut off, so
  // 100.9 and 50.2 become 100 and 50.
  model_->Publish(floating::Property::kInitialPosition,
                  Variant::Object({{floating::kX, 100.9}, {floating::kY, 50.2}}));
  EXPECT_EQ(hv::OriginOf(Window()->GetScreenRect()), (POINT{100, 50}));

  model_->Publish(floating::Property::kInitialPosition,
                  Variant::Object({{floating::kIsDefaultPosition, true}}));
  // The default place is worked out from the desktop: the window's width of 236 in from the right
  // edge and 62 down. Both figures hold at a scale of 1 and grow with it.
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_EQ(hv::OriginOf(Window()->GetScreenRect()), (POINT{desktop.right - 236, 62}));

  model_->Publish(floating::Property::kVisible, false);
  EXPECT_FALSE(user_.IsShown("FloatSpeakingWnd"));
  model_->Publish(floating::Property::kVisible, true);
  EXPECT_TRUE(user_.IsShown("FloatSpeakingWnd"));
  // Checked after a round of hiding and showing, which must not cost the window its place above
  // the others.
  EXPECT_TRUE(Window()->IsTopMost());
}

TEST_F(FloatingViews, BothModelsHearOfTheMeetingWindowAndTheWayBackRestoresIt) {
  const ModelPtr line = Model(speakers::kModelId);
  line->Publish(speakers::Property::kReturn,
                Variant::Object({{speakers::kVisible, true}, {speakers::kHoverTips, "Back"}}));
  // One command leads to two reports in different forms: a bare bool for the window's model and an
  // object for the line's.
  SendSystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(IsIconic(meeting_window_->GetHwnd()));
  EXPECT_EQ(model_->actions.Last(floating::Action::kMeetingMinimized), Variant(true));
  EXPECT_EQ(line->actions.Last(speakers::Action::kMeetingMinimized),
            Variant::Object({{speakers::kMinimized, true}}));

  // Empties the record, so the report checked after the click cannot be the one from minimising.
  line->actions.Take();
  EXPECT_EQ(user_.Find("ReturnButton")->GetToolTip(), L"Back");
  user_.Click("ReturnButton");
  EXPECT_FALSE(IsIconic(meeting_window_->GetHwnd()));
  EXPECT_EQ(line->actions.Last(speakers::Action::kMeetingMinimized),
            Variant::Object({{speakers::kMinimized, false}}));

  // Only these two commands count; a click while the window is in sight only raises it.
  model_->actions.Take();
  SendSystemCommand(SC_MAXIMIZE);
  user_.Click("ReturnButton");
  // The window's record was emptied after the way back, so it must stay at zero. The line's was
  // not, and its single report is the one from the first click on the button.
  EXPECT_EQ(model_->actions.Count(floating::Action::kMeetingMinimized), 0);
  EXPECT_EQ(line->actions.Count(speakers::Action::kMeetingMinimized), 1);
}

TEST_F(FloatingViews, TheSpeakingLineShowsNamesMicrophoneAndWayBack) {
  const ModelPtr line = Model(speakers::kModelId);
  // Long enough to overrun the line with or without the button, so the width measured below is
  // that of the room and not of the text.
  const std::string many(30, 'W');
  line->Publish(speakers::Property::kSpeakers, Variant::Object({{speakers::kTitle, "Speaking: "},
                                                                {speakers::kMembersText, "Ada"}}));
  EXPECT_EQ(user_.TextOf("SpeakingMembersStatic"), L"Speaking: Ada");
  // The tool tip holds the names alone, without the title.
  EXPECT_EQ(user_.Find("SpeakingMembersStatic")->GetToolTip(), L"Ada");

  line->Publish(speakers::Property::kSpeakers, Variant::Object({{speakers::kMembersText, many}}));
  line->Publish(speakers::Property::kReturn, Variant::Object({{speakers::kVisible, true}}));
  EXPECT_TRUE(user_.IsShown("ReturnButton"));
  // A cut line ends at its ellipsis, within a letter of its room.
  const auto width = [this] { return user_.Find("SpeakingMembersStatic")->GetWidth(); };
  // The room is 150 while the way back shows and 175 without it, the same limits that
  // SpeakingTextLayoutFor gives.
  EXPECT_THAT(width(), testing::AllOf(testing::Le(150), testing::Gt(140)));
  // No speakers are published again here: hiding the button must by itself have the kept text cut
  // anew for the wider room.
  line->Publish(speakers::Property::kReturn, Variant::Object({{speakers::kVisible, false}}));
  EXPECT_FALSE(user_.IsShown("ReturnButton"));
  EXPECT_THAT(width(), testing::AllOf(testing::Le(175), testing::Gt(165)));

  line->Publish(speakers::Property::kMicVisible, Variant::Object({{speakers::kVisible, true}}));
  EXPECT_TRUE(user_.IsShown("MyMicButton"));
  // The text moves right by 34, from 8 to 42, to make way for the microphone, and goes back when
  // the button hides.
  EXPECT_EQ(user_.Find("SpeakingMembersStatic")->GetMargin().left, 42);
  user_.Click("MyMicButton");
  EXPECT_EQ(line->actions.Count(speakers::Action::kMicClicked), 1);

  line->Publish(speakers::Property::kMicVisible, Variant::Object({{speakers::kVisible, false}}));
  EXPECT_FALSE(user_.IsShown("MyMicButton"));
  EXPECT_EQ(user_.Find("SpeakingMembersStatic")->GetMargin().left, 8);
}

TEST_F(FloatingViews, TwoSpeakersTakeASecondLineAndTheWindowGrowsWithIt) {
  const ModelPtr line = Model(speakers::kModelId);
  // The way back takes up room and leaves 150 for the text, which the two names overrun.
  line->Publish(speakers::Property::kReturn, Variant::Object({{speakers::kVisible, true}}));
  const auto speak = [&line](const char* names) {
    line->Publish(
        speakers::Property::kSpeakers,
        Variant::Object({{speakers::kTitle, "Speaking: "}, {speakers::kMembersText, names}}));
  };
  const auto text = [this] { return user_.Find("SpeakingMembersStatic"); };
  speak("Priya Raman, Daniel Okafor");
  // The new text may change the layout in a later step, so pending work runs before the heights
  // are read.
  user_.RunUntilIdle();
  EXPECT_GT(text()->GetHeight(), 30);
  // The window follows the height of the line's view plus 36 for its bar; with a single line that
  // would be 36 + 36 = 72.
  EXPECT_EQ(WindowHeight(), user_.Find("SpeakingMemebersView")->GetHeight() + 36);
  EXPECT_GT(WindowHeight(), 72);

  // Below a video the window has room for one line.
  SetMode(Mode::kActiveSpeaker);
  // The same two names are still published, yet the line's view goes back to 36, and the window to
  // 210.
  EXPECT_EQ(WindowHeight(), 132 + 6 + 72);
  EXPECT_EQ(user_.Find("SpeakingMemebersView")->GetHeight(), 36);

  // Alone again and with one short name, the window must shrink back and not keep the height of
  // two lines.
  SetMode(Mode::kSpeakingMembers);
  speak("Ada");
  user_.RunUntilIdle();
  EXPECT_EQ(WindowHeight(), 72);
}

TEST_F(FloatingViews, TheActiveSpeakerKeepsItsTileAndFollowsTheSpeaker) {
  SetMode(Mode::kActiveSpeaker);
  const ModelPtr speaker = Model(active::kModelId);
  // Three values in a row: the second replaces the first in the same tile, and the third is
  // ignored because it is no object. The tile is left with user2.
  speaker->Publish(active::Property::kSpeaker, Record(1));
  speaker->Publish(active::Property::kSpeaker, Record(2));
  speaker->Publish(active::Property::kSpeaker, "not an object");

  const std::vector<ModelPtr> tiles = runtime_.Models(tile::kModelId);
  ASSERT_EQ(tiles.size(), 1u);
  const Variant shown = tiles[0]->actions.Last(tile::Action::kShowMember);
  EXPECT_EQ(shown.GetStr(tile::kUserId), "user2");
  EXPECT_EQ(shown[tile::kRenderKey], 8888);
  // The view is 6 higher than the video it holds. The video takes 132, which is 236 * 9 / 16 cut
  // down from 132.75.
  EXPECT_EQ(user_.Find("ActivateVideoSmallView")->GetSize(), (SIZE{236, 138}));

  const auto container = user_.Find("ActivateVideoSmallView")->GetChildren();
  ASSERT_EQ(container.size(), 1u);
  EXPECT_EQ(container[0]->GetSize(), (SIZE{236, 132}));
  user_.DoubleClick(container[0]->GetChildren().at(0));
  // The report carries the whole record on show, stream and user, and not just an id.
  EXPECT_EQ(speaker->actions.Last(active::Action::kDoubleClicked), Record(2));

  // Hidden, it hears nothing until it shows again.
  SetMode(Mode::kSpeakingMembers);
  // While the view is hidden the tile keeps user2; on showing, the view takes up the latest value,
  // so no change is lost.
  speaker->Publish(active::Property::kSpeaker, Record(3));
  EXPECT_EQ(tiles[0]->actions.Last(tile::Action::kShowMember).GetStr(tile::kUserId), "user2");
  SetMode(Mode::kActiveSpeaker);
  EXPECT_EQ(tiles[0]->actions.Last(tile::Action::kShowMember).GetStr(tile::kUserId), "user3");
}

TEST_F(FloatingViews, TheStripPagesFiveAtATimeAndTellsWhoIsOnThePage) {
  const ModelPtr list = Model(user_list::kModelId);
  const Variant extra = Variant::Object({{"window", "float"}});
  // Whatever is published here goes as one more element at the end of each report of the members
  // on show.
  list->Publish(user_list::Property::kExtra, extra);
  list->Publish(user_list::Property::kMembers, Records(0, 7));
  SetMode(Mode::kVideoList);

  // The report expected for a full page: page(2) holds user2 to user6, then the extra.
  const auto page = [&](int first) { return Records(first, 5).Append(extra); };
  const std::vector<ModelPtr> tiles = runtime_.Models(tile::kModelId);
  ASSERT_EQ(tiles.size(), 5u);
  for (int slot = 0; slot < 5; ++slot) {
    // The key goes by the tile's place in the strip: slot 0 has 12000 and slot 4 has 12004.
    EXPECT_EQ(tiles[slot]->actions.Last(tile::Action::kShowMember)[tile::kRenderKey], 12000 + slot);
  }
  EXPECT_EQ(list->actions.Last(user_list::Action::kShown), page(0));
  EXPECT_EQ(WindowHeight(), 5 * 132 + 78);
  EXPECT_FALSE(user_.Find("videoPageUpButton")->IsEnabled());

  // The last page is full: it overlaps the one before.
  user_.Click("videoPageDownButton");
  // Five on from 0 would leave just user5 and user6, so the start is held at 7 - 5 = 2.
  EXPECT_EQ(list->actions.Last(user_list::Action::kShown), page(2));
  // Paging gives the tiles other members to show; the five tiles themselves stay.
  EXPECT_EQ(tiles[0]->actions.Last(tile::Action::kShowMember).GetStr(tile::kUserId), "user2");
  EXPECT_FALSE(user_.Find("videoPageDownButton")->IsEnabled());
  // Back from 2 by five would be -3, so the start stops at 0.
  user_.Wheel("videoSmallView", 1);
  EXPECT_EQ(list->actions.Last(user_list::Action::kShown), page(0));
  const int shown_before = list->actions.Count(user_list::Action::kShown);
  // On the first page a further turn of the wheel must neither move the strip nor send the report
  // again.
  user_.Wheel("videoSmallView", 1);
  EXPECT_EQ(list->actions.Count(user_list::Action::kShown), shown_before);

  // With twelve members a full step fits: the next page starts at 5 and ends with user9.
  list->Publish(user_list::Property::kMembers, Records(0, 12));
  user_.Click("videoPageDownButton");
  EXPECT_EQ(list->actions.Last(user_list::Action::kShown), page(5));

  list->Publish(user_list::Property::kMembers, Records(0, 2));
  // Two members are left while the page starts at 5. The strip goes back to the start, keeps its
  // first two tiles and lets the other three go.
  EXPECT_TRUE(tiles[2]->released() && tiles[3]->released() && tiles[4]->released());
  EXPECT_FALSE(tiles[1]->released());
  EXPECT_FALSE(user_.IsShown("videoPageUpButton") || user_.IsShown("videoPageDownButton"));
  EXPECT_EQ(list->actions.Last(user_list::Action::kShown), Records(0, 2).Append(extra));
  EXPECT_EQ(WindowHeight(), 2 * 132 + 78);

  // An empty list is not reported at all, not even with the extra alone. The window keeps 78: the
  // gap of 6 and the bars of 72.
  list->actions.Take();
  list->Publish(user_list::Property::kMembers, Variant::Array());
  EXPECT_EQ(list->actions.Count(user_list::Action::kShown), 0);
  EXPECT_EQ(WindowHeight(), 78);
}

TEST_F(FloatingViews, ADoubleClickOnAStripTileIsReported) {
  const ModelPtr list = Model(user_list::kModelId);
  list->Publish(user_list::Property::kMembers, Records(0, 3));
  SetMode(Mode::kVideoList);
  const auto grid = user_.Find("videoSmallView")->GetChildren();
  // The grid of tiles is one of several children of the strip and is told by its number of
  // children, so the 3 must match the number of records published above.
  const auto cells = std::find_if(
      grid.begin(), grid.end(), [](const auto& child) { return child->GetChildren().size() == 3; });
  // Stops the test here if no grid was found, as the next line reads through the iterator.
  ASSERT_NE(cells, grid.end());
  user_.DoubleClick((*cells)->GetChildren()[1]);
  // The middle tile is clicked, so a report that named the first or last member would fail.
  EXPECT_EQ(list->actions.Last(user_list::Action::kDoubleClicked), Record(1));
}

}  // namespace
