// The live-streaming window, on a recording model.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contract/live.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "pages/controller_manager.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"

namespace {

namespace page = contract::page;
using namespace contract::live;
using framework::Variant;
using test::ClipboardText;
using test::Sent;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Drives the live-streaming window as a user would, and checks both what it shows and which
// actions it sends. The fixture opens the window over a recording runtime; a test then publishes
// properties on the model, reads controls by their names, and clicks or types through the driver.
// What the window sends gathers in the model's record, and Take hands it over in order and leaves
// the record empty for the next step. Target, Slot and Member build the values that a model would
// publish.
Variant Target(std::string_view id, bool link_hidden, bool enabled = true) {
  return Variant::Object({{kPushId, id},
                          {kEnableOperate, enabled},
                          {kTargetTitle, "Company channel"},
                          {kSettingText, "Edit"},
                          {kRetryVisible, true},
                          {kRetryText, "Retry"},
                          {kIsChecked, true},
                          {kIsPlayUrlHidden, link_hidden},
                          {kPlayUrl, "https://watch.example/company"}});
}

// The words and the colour are the same for every slot, so only the type and the focus can account
// for a difference between two of them.
Variant Slot(VideoType type, bool focus = false) {
  return Variant::Object(
      {{kVideoType, type}, {kTipsText, "Mei Lin"}, {kTipsColor, "#5CA3FF"}, {kIsFocus, focus}});
}

Variant Member(std::string_view name, CheckedState state) {
  return Variant::Object({{kNickname, name}, {kCheckedState, state}});
}

// The darkest channel value of a picture: low for text drawn in full ink, high for faded text.
int DarkestOf(const xvisor::TexturePtr& picture) {
  int darkest = 255;
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      const xvisor::Pixel pixel = picture->PixelAt(x, y);
      // A coloured pixel counts by its lowest channel: one of (255, 60, 51) counts as 51. A
      // picture without pixels stays at 255, as if it were white.
      darkest =
          std::min({darkest, int{GetRValue(pixel)}, int{GetGValue(pixel)}, int{GetBValue(pixel)}});
    }
  }
  return darkest;
}

// Each test starts with the window open and the title limit published. The members are built
// before the constructor's body runs and go after the destructor's, so the runtime and the parent
// window are there whenever the page is shown or closed.
class MeetingLiveWindow : public testing::Test {
 protected:
  MeetingLiveWindow() {
    // The manager is one for the whole process, so what an earlier test left in it goes first, and
    // only then are the routes registered.
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    // Published before Open, so that the limit of 10 is in the model when the window is built.
    model_->Publish(Property::kTexts,
                    Variant::Object({{kFormNameMaxLength, 10}, {kFormSave, "Save"}}));
    Open();
  }
  ~MeetingLiveWindow() override {
    // The window closes while its parent, its model and the routes are still there. A test may
    // have closed it already, as closing twice does no harm.
    CallPage(page::kLive, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Waits for the window, so that a test can look for its controls at once. While the window is
  // open, another call makes no second model.
  void Open() {
    CallPage(
        page::kLive, contract::command::kShow,
        Variant::Object({{contract::param::kParentFrame, static_cast<IHVFrame*>(meeting_.get())}}));
    user_.WaitUntilShown("MeetingLiveWnd");
  }
  bool IsEnabled(const char* name) { return user_.Find(name)->IsEnabled(); }
  int HeightOf(const char* name) { return user_.Find(name)->GetHeight(); }
  // Each slot has a PreviewIcon of its own, so the name of the slot goes in front to pick one.
  std::wstring Picture(const std::string& slot) {
    return user_.Find<IHVImage>(slot + "/PreviewIcon")->GetImagePath();
  }
  // A second call puts another target into the form without hiding it in between.
  void ShowForm(Variant form) {
    model_->Publish(Property::kShowTargetForm, true);
    model_->Publish(Property::kTargetForm, std::move(form));
  }
  // The list's head is shown only while custom push is available, so that is published along with
  // the targets. The list given replaces the one before.
  void ShowTargets(std::initializer_list<Variant> targets) {
    model_->Publish(Property::kCustomPushAvailable, true);
    model_->Publish(Property::kTargets,
                    Variant::Object({{kEnableAdd, true}, {kTargetList, Variant::Array(targets)}}));
  }

  test::RecordingAppRuntime runtime_;
  test::TestWindow meeting_{R"(<window size="900 700" x="20" y="20" background="stage"/>)"};
  // Made ahead of the window, which takes this one and makes none of its own. After a close the
  // next window gets a second model, while this pointer stays with the first.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

// Models are counted here to tell one window from the next: showing the page again leaves the
// count at 1, and only a show after a close brings it to 2.
TEST_F(MeetingLiveWindow, IsBuiltOnceAndAnewAfterClose) {
  Open();
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);
  EXPECT_TRUE(QueryPage(page::kLive, contract::query::kWindow).IsPointer());

  CallPage(page::kLive, contract::command::kClose);
  user_.WaitUntilGone("MeetingLiveWnd");
  EXPECT_TRUE(QueryPage(page::kLive, contract::query::kWindow).IsNull());
  // With no window left, a close has to pass quietly and build nothing, or the count below would
  // not be 2.
  CallPage(page::kLive, contract::command::kClose);

  Open();
  ASSERT_EQ(runtime_.Models(kModelId).size(), 2u);
  // The first model went with the closed window, so the title is published on the second, at index
  // 1.
  runtime_.Models(kModelId)[1]->Publish(Property::kWindowTitle, "Live stream");
  EXPECT_EQ(user_.TextOf("WindowTitle"), L"Live stream");
}

// The model words the window: labels, buttons and the check alike; the terms' words are also the
// tip of their link.
TEST_F(MeetingLiveWindow, TheModelsWordsGoToLabelsButtonsAndTheCheck) {
  model_->Publish(Property::kTexts, Variant::Object({{kPreviewTitle, "Layout"},
                                                     {kAdvanceSettingTitle, "More settings"},
                                                     {kLiveCheckText, "On the meeting's page"},
                                                     {kAgreementContent, "The terms"}}));
  EXPECT_EQ(user_.TextOf("MeetingLiveModel"), L"Layout");
  EXPECT_EQ(user_.TextOf("AdvancedSettingBtn"), L"More settings");
  EXPECT_EQ(user_.TextOf("MeetingLiveCheckBtn"), L"On the meeting's page");
  EXPECT_EQ(user_.TextOf("Agreement"), L"The terms");
  EXPECT_EQ(user_.Find("Agreement")->GetToolTip(), L"The terms");
}

// A value that is not the meeting's own target leaves the one shown as it was.
TEST_F(MeetingLiveWindow, TheOwnTargetStaysAsItWasOnAValueThatIsNone) {
  model_->Publish(Property::kOwnTarget, Target("own", /*link_hidden=*/false));
  ASSERT_TRUE(user_.Find<IHVCheckButton>("MeetingLiveCheckBtn")->IsChecked());
  model_->Publish(Property::kOwnTarget, Variant());
  EXPECT_TRUE(user_.Find<IHVCheckButton>("MeetingLiveCheckBtn")->IsChecked());
  EXPECT_TRUE(user_.IsShown("MeetingLiveShareFrame"));
}

// Style 1 shows the red button, 0 the blue one and 2 neither. Both take their words from the same
// title.
TEST_F(MeetingLiveWindow, ShowsTheStartButtonThatTheModelChooses) {
  model_->Publish(Property::kStartTitle, "Go live");
  model_->Publish(Property::kStartStyle, 1);
  EXPECT_TRUE(user_.IsShown("StartLiveRed"));
  EXPECT_FALSE(user_.IsShown("StartLiveBlue")) << "one button at a time";
  model_->Publish(Property::kStartStyle, 0);
  EXPECT_FALSE(user_.IsShown("StartLiveRed"));
  EXPECT_TRUE(user_.IsShown("StartLiveBlue"));
  EXPECT_EQ(user_.TextOf("StartLiveBlue"), L"Go live");
  // A number is no title, so the button keeps the words it had.
  model_->Publish(Property::kStartTitle, 5);
  EXPECT_EQ(user_.TextOf("StartLiveBlue"), L"Go live");
  user_.Click("StartLiveBlue");
  model_->Publish(Property::kStartStyle, 2);
  EXPECT_FALSE(user_.IsShown("StartLiveBlue"));
  EXPECT_FALSE(user_.IsShown("StartLiveRed"));
  // The one click is all that was sent: publishing titles and styles makes no action.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kStartOrStop)));

  // Enabled and yet hidden: being enabled must not bring the button into view.
  model_->Publish(Property::kConfirmEnabled, true);
  model_->Publish(Property::kConfirmVisible, false);
  EXPECT_FALSE(user_.IsShown("ConfirmButton"));

  // The meeting's own page can be left out only beside a server of one's own.
  model_->Publish(Property::kStartLoading, false);
  // The check needs two things, custom push and no start under way. Nothing is loading here, but
  // push is not available yet.
  EXPECT_FALSE(IsEnabled("MeetingLiveCheckBtn"));
  model_->Publish(Property::kCustomPushAvailable, true);
  EXPECT_TRUE(IsEnabled("MeetingLiveCheckBtn"));
  // Brings the red button back, since the waiting frame is looked for inside it below.
  model_->Publish(Property::kStartStyle, 1);
  model_->Publish(Property::kStartLoading, true);
  // Push is still available, so it is the loading alone that locks the check.
  EXPECT_FALSE(IsEnabled("MeetingLiveCheckBtn"));
  EXPECT_TRUE(user_.IsShown("StartLiveRed/WaitingFrame"));
}

TEST_F(MeetingLiveWindow, CopiesTheLinkThatItShows) {
  // There is no link yet. The clipboard stays empty, but the click is reported all the same, which
  // makes two actions below.
  user_.Click("MeetingLiveUrlCopyBtn");
  EXPECT_EQ(ClipboardText(), L"");
  model_->Publish(Property::kLiveLink, "https://live.orvane.example/w/100200300");
  user_.Click("MeetingLiveUrlCopyBtn");
  EXPECT_EQ(ClipboardText(), L"https://live.orvane.example/w/100200300");
  // The value false stands for the meeting's own link; copying the link of a target sends true.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCopied, false), Sent(Action::kCopied, false)));

  model_->Publish(Property::kOwnTarget, Variant::Object({{kIsPlayUrlHidden, true}}));
  EXPECT_FALSE(user_.IsShown("MeetingLiveShareFrame"));
  // Without its link the stack is 42 high. The next value does not hide the link and adds a
  // status, which makes it 66.
  EXPECT_EQ(HeightOf("MeetingLiveStack"), 42);
  model_->Publish(
      Property::kOwnTarget,
      Variant::Object({{kIsChecked, true}, {kStatusVisible, true}, {kStatusText, "Live"}}));
  EXPECT_EQ(HeightOf("MeetingLiveStack"), 66);
  EXPECT_TRUE(user_.Find<IHVCheckButton>("MeetingLiveCheckBtn")->IsChecked());
  EXPECT_EQ(user_.TextOf("MeetingLiveStatus"), L"Live");
  // In the red of the live badges, not in the grey of the hints around it.
  EXPECT_EQ(user_.Find<IHVStatic>("MeetingLiveStatus")->GetTextColor(), 0xFFFF3C33u);
}

TEST_F(MeetingLiveWindow, ListsTheHostsOwnTargets) {
  // The first target has its link shown and is enabled, the second has neither, so the two rows
  // differ in height and in what can be clicked.
  ShowTargets({Target("a", /*link_hidden=*/false), Target("b", /*link_hidden=*/true, false)});
  EXPECT_TRUE(user_.IsShown("CustomLiveHeadFrame"));
  const auto rows = user_.Find("CustomLiveListView");
  EXPECT_EQ(FindChildFrame(rows, L"CustomLiveStack")->GetHeight(), 66);

  // Both rows hold controls of these names, and the path finds the first row's: the actions below
  // all carry the id "a".
  user_.Click("CustomLiveListView/CustomLiveUrlCopyBtn");
  EXPECT_EQ(ClipboardText(), L"https://watch.example/company");
  user_.Click("CustomLiveListView/CustomLiveSettingBtn");
  user_.Click("CustomLiveListView/CustomLiveRetry");
  user_.Click("CustomLiveListView/CustomLiveCheckBtn");
  const Variant a = Variant::Object({{kPushId, "a"}});
  // Editing, retrying and toggling name the target by its push id and nothing else, while copying
  // says only that the link was a target's.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCopied, true), Sent(Action::kEditTarget, a),
                          Sent(Action::kRetryTarget, a), Sent(Action::kToggleTarget, a)));

  // Now this target is alone in the list, so the same names find its row. With the link hidden it
  // is 42 high and not 66.
  ShowTargets({Target("b", /*link_hidden=*/true, /*enabled=*/false)});
  EXPECT_FALSE(user_.IsShown("CustomLiveShareFrame"));
  EXPECT_EQ(HeightOf("CustomLiveStack"), 42);
  EXPECT_FALSE(IsEnabled("CustomLiveCheckBtn"));
  EXPECT_FALSE(IsEnabled("CustomLiveSettingBtn"));

  // An empty list hides its frame while push is still available. The head goes when push does, and
  // the check on the meeting's own page is locked again.
  ShowTargets({});
  EXPECT_FALSE(user_.IsShown("CustomLiveListFrame"));
  model_->Publish(Property::kCustomPushAvailable, false);
  EXPECT_FALSE(user_.IsShown("CustomLiveHeadFrame"));
  EXPECT_FALSE(IsEnabled("MeetingLiveCheckBtn"));
}

// A full list says why no server can be added; once one goes, Add is offered again.
TEST_F(MeetingLiveWindow, AddWaitsWhileTheListIsFull) {
  model_->Publish(Property::kCustomPushAvailable, true);
  // The list holds one target both times, and only the flag and the tip change. So the window is
  // held to the model's kEnableAdd and must not count rows to decide for itself.
  const auto publish = [this](bool enable_add, const char* tip) {
    model_->Publish(Property::kTargets,
                    Variant::Object({{kEnableAdd, enable_add},
                                     {kAddTooltip, tip},
                                     {kTargetList, Variant::Array({Target("a", false)})}}));
  };
  publish(false, "At most three servers");
  EXPECT_FALSE(IsEnabled("CustomLiveAddBtn"));
  EXPECT_EQ(user_.Find("CustomLiveAddBtn")->GetToolTip(), L"At most three servers");
  // The tip has to go as well, or the button would be enabled and still say why it is not.
  publish(true, "");
  EXPECT_TRUE(IsEnabled("CustomLiveAddBtn"));
  EXPECT_EQ(user_.Find("CustomLiveAddBtn")->GetToolTip(), L"");
}

TEST_F(MeetingLiveWindow, TheFormShowsTheModelsFaultsAndSendsWhatItHolds) {
  // The title and the play address are left out, and so is kShowDelete, which keeps the Delete
  // button hidden.
  ShowForm(Variant::Object({{kPushId, "a"},
                            {kPushUrl, "http://wrong"},
                            {kPushSecret, "s3cret-key"},
                            {kPushUrlError, "Enter an address that starts with rtmp://"},
                            {kShowPushUrlError, true}}));
  EXPECT_FALSE(user_.IsShown("LiveStatck"));
  EXPECT_EQ(user_.TextOf("CustomConfigPushUrlErr"), L"Enter an address that starts with rtmp://");
  EXPECT_EQ(user_.Find("CustomConfigPushUrl")->GetStyle(), L"frame-border-danger");
  EXPECT_FALSE(user_.IsShown("CustomConfigDel"));
  // Save stands 203 in from the left while it is alone, and 32 when Delete is shown beside it.
  EXPECT_EQ(user_.Find("CustomConfigSave")->GetMargin().left, 203);
  // The stream key may reach the form but not the log, so every line logged so far is searched for
  // the beginning of it.
  for (const std::string& line : runtime_.TakeLog()) EXPECT_THAT(line, Not(HasSubstr("s3cret")));

  // The focus takes the border over from the fault, although the model has not withdrawn the
  // fault.
  user_.Click("CustomConfigPushUrl");
  EXPECT_EQ(user_.Find("CustomConfigPushUrl")->GetStyle(), L"frame-border-focus");
  user_.Fill("CustomConfigPushUrl", L"rtmp://push.example/app");
  user_.Click("CustomConfigSave");
  // All five members are sent: the address as typed, the key as loaded, since nobody touched it,
  // and the empty fields as empty strings.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kSaveTarget, Variant::Object({{kPushId, "a"},
                                                             {kPushTitle, ""},
                                                             {kPushUrl, "rtmp://push.example/app"},
                                                             {kPushSecret, "s3cret-key"},
                                                             {kPlayUrl, ""}}))));

  // The fault is not part of this form, and kShowDelete brings in the Delete button, which moves
  // Save.
  ShowForm(Variant::Object({{kPushId, "b"}, {kShowDelete, true}}));
  EXPECT_EQ(user_.Find("CustomConfigSave")->GetMargin().left, 32);
  user_.Click("CustomConfigDel");
  user_.Click("Back");
  // Delete sends the id alone. Back sends the same action as Save but with no value, and that is
  // how the model can tell leaving from saving.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kDeleteTarget, Variant::Object({{kPushId, "b"}})),
                          Sent(Action::kSaveTarget)));

  // The form and the main stack take turns, and this property of the model decides which of them
  // shows.
  model_->Publish(Property::kShowTargetForm, false);
  EXPECT_TRUE(user_.IsShown("LiveStatck"));
  EXPECT_FALSE(user_.IsShown("CustomConfigStatck"));
}

// The limit is 10, and a Chinese character weighs two. Ten Latin letters fill the field, and so do
// five Chinese characters, so the sixth is turned away.
TEST_F(MeetingLiveWindow, TheTitleKeepsWithinItsWeight) {
  ShowForm(Variant::Object({{kPushId, "a"}}));
  user_.Click("CustomConfigName");
  user_.Type(L"abcdefghij");
  EXPECT_EQ(user_.TextOf("CustomConfigName"), L"abcdefghij");
  user_.Fill("CustomConfigName", L"直播频道五");
  user_.Type(L"六");
  EXPECT_EQ(user_.TextOf("CustomConfigName"), L"直播频道五");

  // A title that the model loads over the limit stays as it is, and is saved as it is.
  ShowForm(Variant::Object({{kPushId, "b"}, {kPushTitle, "A very long channel name"}}));
  EXPECT_EQ(user_.TextOf("CustomConfigName"), L"A very long channel name");
  user_.Click("CustomConfigSave");
  // The limit binds what is typed, not what is loaded: all 24 characters go back to the model.
  EXPECT_EQ(model_->actions.Last(Action::kSaveTarget).GetStr(kPushTitle),
            "A very long channel name");
}

TEST_F(MeetingLiveWindow, ThePreviewMarksTheSlotThatWaitsForAMember) {
  // The first slot is the main frame. The second is PreviewSubViewFrame, and from the third on the
  // frame's number is one less than the slot's index, so index 3 is PreviewSubViewFrame2.
  model_->Publish(Property::kPreview,
                  Variant::Array({Slot(VideoType::kVideo), Slot(VideoType::kWaitingForMember),
                                  Slot(VideoType::kNone), Slot(VideoType::kWaitingForMember, true),
                                  Slot(VideoType::kShare)}));
  EXPECT_THAT(Picture("PreviewMainFrame"), EndsWith(L"preview_main_video.png"));
  EXPECT_THAT(Picture("PreviewSubViewFrame"), EndsWith(L"preview_sub_add.png"));
  EXPECT_THAT(Picture("PreviewSubViewFrame1"), EndsWith(L"preview_ellipsis.png"));
  EXPECT_THAT(Picture("PreviewSubViewFrame2"), EndsWith(L"preview_sub_add.png"));

  // Both slots wait for a member, but this one lacks the focus and its click shows no tip. The one
  // at index 3 has the focus and shows it, though only once it is clicked. Either click sends the
  // index of its slot.
  user_.Click("PreviewSubViewFrame");
  EXPECT_FALSE(user_.IsShown("SeleMemberTipsFrame"));
  user_.Click("PreviewSubViewFrame2");
  EXPECT_TRUE(user_.IsShown("PreviewSubViewFrame2/SeleMemberTipsFrame"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChooseSlot, 1), Sent(Action::kChooseSlot, 3)));

  // One slot takes the place of five, so the marked slot is gone and its tip has to go with it.
  model_->Publish(Property::kPreview, Variant::Array({Slot(VideoType::kShare)}));
  EXPECT_FALSE(user_.IsShown("SeleMemberTipsFrame"));
  EXPECT_THAT(Picture("PreviewMainFrame"), EndsWith(L"preview_main_share.png"));
  // No slot is published for this frame any more, and its picture is the one for adding.
  EXPECT_THAT(Picture("PreviewSubViewFrame"), EndsWith(L"preview_sub_add.png"));
}

// The member came: the same slots again, none waiting. The slot's mark goes, and a click on it
// marks nothing.
TEST_F(MeetingLiveWindow, ASlotThatNoLongerWaitsLosesItsMark) {
  // Only the type of the slot at index 3 changes between the calls. Its focus stays true, so the
  // mark has to go because of the type.
  const auto slots = [](VideoType third) {
    return Variant::Array({Slot(VideoType::kVideo), Slot(VideoType::kNone), Slot(VideoType::kNone),
                           Slot(third, true), Slot(VideoType::kShare)});
  };
  model_->Publish(Property::kPreview, slots(VideoType::kWaitingForMember));
  user_.Click("PreviewSubViewFrame2");
  EXPECT_TRUE(user_.IsShown("PreviewSubViewFrame2/SeleMemberTipsFrame"));

  model_->Publish(Property::kPreview, slots(VideoType::kVideo));
  EXPECT_FALSE(user_.IsShown("PreviewSubViewFrame2/SeleMemberTipsFrame"));
  user_.Click("PreviewSubViewFrame2");
  EXPECT_FALSE(user_.IsShown("PreviewSubViewFrame2/SeleMemberTipsFrame"));
  // The second click marks nothing but is still sent, so the model hears of a click on a slot that
  // is filled.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChooseSlot, 3), Sent(Action::kChooseSlot, 3)));
}

TEST_F(MeetingLiveWindow, OneMemberAtATimeIsChosen) {
  model_->Publish(
      Property::kMembers,
      Variant::Object(
          {{kMemberList, Variant::Array({Member("Priya Raman", CheckedState::kSelectable),
                                         Member("Mei Lin", CheckedState::kChosenFixed),
                                         Member("Daniel Okafor", CheckedState::kSelectable)})}}));
  EXPECT_FALSE(user_.IsShown("NoMemberTips"));
  const auto list = user_.Find<IOVListView>("MemberListView");
  // Asks the list for the row each time, so that the check read is the one shown there now.
  const auto check = [&list](int row) {
    return FindChildCheckButton(list->GetVisibleItem(row), L"MemberListItem");
  };
  // Row 1 is fixed and its click does nothing. Row 0 is chosen, then loses its check to row 2, and
  // a second click on row 2 clears that one too. The model publishes nothing in between, so the
  // window moves the checks by itself.
  user_.Click(list->GetVisibleItem(1));
  user_.Click(list->GetVisibleItem(0));
  user_.Click(list->GetVisibleItem(2));
  EXPECT_FALSE(check(0)->IsChecked());
  EXPECT_TRUE(check(2)->IsChecked());
  user_.Click(list->GetVisibleItem(2));
  EXPECT_FALSE(check(2)->IsChecked());
  // Three actions for four clicks: the fixed row sends none, and row 0 sends none of its own when
  // it gives way to row 2.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChooseMember, 0), Sent(Action::kChooseMember, 2),
                          Sent(Action::kChooseMember, 2)));
  // The name is cut to ten characters, with nothing to mark the cut.
  EXPECT_EQ(FindChildStatic(list->GetVisibleItem(2), L"MemberListStatic")->GetText(),
            L"Daniel Oka");

  // A row shown again for another member takes that member's state, not the last one's.
  model_->Publish(
      Property::kMembers,
      Variant::Object(
          {{kMemberList, Variant::Array({Member("Priya Raman", CheckedState::kChosen),
                                         Member("Mei Lin", CheckedState::kSelectable),
                                         Member("Daniel Okafor", CheckedState::kChosenFixed)})}}));
  // Chosen, but still free to be given up. Row 1 was fixed before and must be free now, while row
  // 2 turns from free to chosen and locked.
  EXPECT_TRUE(check(0)->IsChecked() && check(0)->IsEnabled());
  EXPECT_TRUE(!check(1)->IsChecked() && check(1)->IsEnabled());
  EXPECT_TRUE(check(2)->IsChecked() && !check(2)->IsEnabled());

  // With nobody in the list its frame gives way to the tip, in the model's words.
  model_->Publish(Property::kMembers, Variant::Object({{kNoMemberTips, "Nobody is here yet"},
                                                       {kMemberList, Variant::Array()}}));
  EXPECT_FALSE(user_.IsShown("MemberListFrame"));
  EXPECT_EQ(user_.TextOf("NoMemberTips"), L"Nobody is here yet");
}

TEST_F(MeetingLiveWindow, MembersInTheStreamReadAsChosenAndALongListShowsItsBar) {
  Variant members = Variant::Array({Member("Priya Raman", CheckedState::kSelectable),
                                    Member("Mei Lin", CheckedState::kChosenFixed)});
  // Ten guests after the two members make twelve rows, which is more than the list has room for.
  for (int index = 0; index < 10; ++index) {
    members.Append(Member("Guest " + std::to_string(index), CheckedState::kSelectable));
  }
  model_->Publish(Property::kMembers, Variant::Object({{kMemberList, std::move(members)}}));
  const auto list = user_.Find<IOVListView>("MemberListView");
  const auto name = [&](int row) {
    return user_.Capture(FindChildStatic(list->GetVisibleItem(row), L"MemberListStatic").Get());
  };
  // The clicks of a test leave the pointer somewhere; it is moved off so that no row is drawn as
  // hovered.
  user_.MoveAway();
  // The fixed row has a disabled check, and its name must not be faded on that account. The
  // darkest values of the two names may differ by 16 of 255, which leaves room for the different
  // letters.
  EXPECT_NEAR(DarkestOf(name(1)), DarkestOf(name(0)), 16);

  // The bar holds its thumb, on the light panel, while the pointer is elsewhere.
  EXPECT_LT(DarkestOf(user_.Capture(list->GetScrollBar(hv::Axis::kVertical))), 230);
}

// Down past the last row in view scrolls the list, so that the chosen row, which wears the ring,
// shows whole; Up back to the first scrolls it back.
TEST_F(MeetingLiveWindow, TheKeyboardScrollsALongListToTheChosenRow) {
  Variant members = Variant::Array();
  for (int index = 0; index < 12; ++index) {
    members.Append(Member("Guest " + std::to_string(index), CheckedState::kSelectable));
  }
  model_->Publish(Property::kMembers, Variant::Object({{kMemberList, std::move(members)}}));
  const auto list = user_.Find<IOVListView>("MemberListView");
  ASSERT_TRUE(list);
  // A row out of view has no item, so a null for the last of the twelve shows that there is
  // something to scroll.
  ASSERT_FALSE(list->GetVisibleItem(11)) << "the list is not longer than its room";
  const hv::Ref<IHVFrame> rows = user_.Find<IHVFrame>("MemberListView/proxy_content_view");
  // Tabs on until the rows have the focus. The bound of 12 ends the search if they never get it,
  // and the assertion after it tells the two outcomes apart.
  for (int stop = 0; stop < 12 && !rows->HasFocus(); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(rows->HasFocus());
  // Both rectangles are in screen coordinates, so they can be compared directly. A row cut off at
  // the top or the bottom does not count, nor does one without an item.
  const auto shows_whole = [&](int index) {
    IHVFrame* row = list->GetVisibleItem(index);
    if (!row) return false;
    const RECT place = row->GetScreenRect();
    const RECT room = rows->GetScreenRect();
    return place.top >= room.top && place.bottom <= room.bottom;
  };
  // Eleven presses have to end on row 11, so the selection stands on row 0 before the first. Each
  // stop on the way is checked, not just the last.
  for (int step = 0; step < 11; ++step) {
    user_.Press(VK_DOWN);
    const int chosen = list->GetSelectedIndex();
    EXPECT_TRUE(shows_whole(chosen)) << "row " << chosen;
  }
  EXPECT_EQ(list->GetSelectedIndex(), 11);
  for (int step = 0; step < 11; ++step) user_.Press(VK_UP);
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  EXPECT_TRUE(shows_whole(0));
  // The last row has lost its item again, so the list has really scrolled back and not merely
  // moved the selection.
  EXPECT_FALSE(list->GetVisibleItem(11));
}

}  // namespace
