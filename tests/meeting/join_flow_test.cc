/*
 * Follows the in-meeting window from the call that shows it, through prompts and the waiting room,
 * to its closing. A test plays both sides of the window: it calls the page as other pages would,
 * and sends states and properties as the models would. It then checks the actions the models
 * recorded, the commands other pages received and the controls on screen. Part of the work is
 * deferred, so tests run the driver until idle, or until the window is gone, before they look.
 */
#include "contract/waiting_room.h"
#include "meeting_window_test.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
namespace room = contract::waiting_room;
using namespace contract::in_meeting;
using Command = test::RecordingPages::Command;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class JoinFlowTest : public MeetingWindowTest {
 protected:
  // Sends the prompt as the model would. The pattern names the characters to drop, so "24x68"
  // typed into the password field is reported as "2468".
  void ShowPrompt(Prompt prompt) {
    model()->SendCommand(
        Property::kShowPrompt,
        Variant::Object({{kPromptType, prompt}, {kNickname, "Ada"}, {kPasswordPattern, "[^0-9]"}}));
  }
};

TEST_F(JoinFlowTest, ShowingJoinsAndPutsTheOtherPagesAway) {
  Call(command::kShow, ItemFrom(page::kMain));
  EXPECT_EQ(model()->actions.Last(Action::kJoin)[kMeetingCode], "123456789");
  EXPECT_THAT(pages_.Take(), IsSupersetOf({Command(page::kLoading, command::kHide),
                                           Command(page::kJoin, command::kClose),
                                           Command(page::kSchedule, command::kClose)}));
  // The toolbar stays disabled between the join request and the model's kInMeeting state.
  EXPECT_FALSE(user_.Find("toolBar")->IsEnabled());

  model()->EnterState(State::kInMeeting);
  EXPECT_TRUE(user_.Find("toolBar")->IsEnabled());

  Call(command::kShow, ItemFrom(page::kMain));
  // Showing an open meeting again reuses it: a second model here would mean a second window had
  // been started.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);
}

TEST_F(JoinFlowTest, ACastMeetingHasAWindowOnlyForItsWaitingRoom) {
  Call(command::kShow, ItemFrom(page::kMain).Set(kRoomsMeeting, true));
  const HWND hwnd = QueryPage(page::kInMeeting, kWindowHandleQuery).AsPtr<HWND>();
  // The window exists and answers the handle query, but stays hidden while a cast meeting has no
  // waiting room to show.
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd));

  Call(command::kShow,
       ItemFrom(page::kMain).Set(kRoomsMeeting, true).Set(kShowForWaitingRoom, true));
  // The handle from before the second show is tested, which proves that the same window was
  // revealed and not a new one made.
  EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(JoinFlowTest, AShowRightAfterACloseGetsANewWindow) {
  Open();
  // Held here because model() gives the second window's model once the page has been shown again.
  const auto first = model();
  // Nothing runs the message loop between the close and the show, so the show arrives before any
  // deferred part of the close.
  Call(command::kClose);
  Call(command::kShow, ItemFrom(page::kMain).Set(kMeetingCode, "222"));
  user_.RunUntilIdle();

  EXPECT_TRUE(first->released());
  // Open() emptied the recorded actions, so zero means that the new join did not go through the
  // old model.
  EXPECT_EQ(first->actions.Count(Action::kJoin), 0);
  EXPECT_EQ(model()->actions.Last(Action::kJoin)[kMeetingCode], "222");
  EXPECT_TRUE(user_.IsShown("InMeetingWnd"));

  // Here a close follows the show within the same turn and wins: no window is left to answer the
  // query.
  Call(command::kClose);
  Call(command::kShow, ItemFrom(page::kMain));
  Close();
  EXPECT_TRUE(QueryPage(page::kInMeeting, contract::query::kWindow).IsNull());
}

TEST_F(JoinFlowTest, AShowDuringAPromptStartsAgainWithTheLatestParams) {
  Open(ItemFrom(page::kMain));
  ShowPrompt(Prompt::kNickname);
  // Both shows come before the loop runs. Only the later one counts: one new model beside the
  // first, and a single join with "333".
  Call(command::kShow, ItemFrom(page::kMain).Set(kMeetingCode, "222"));
  Call(command::kShow, ItemFrom(page::kMain).Set(kMeetingCode, "333"));
  user_.RunUntilIdle();

  EXPECT_FALSE(user_.IsShown("NickNameEdit"));
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_EQ(model()->actions.Count(Action::kJoin), 1);
  EXPECT_EQ(model()->actions.Last(Action::kJoin)[kMeetingCode], "333");
}

TEST_F(JoinFlowTest, ThePasswordPromptReportsTypingAndShowsARefusal) {
  Open(ItemFrom(page::kScheme).Set(kToken, "secret-token"));
  ShowPrompt(Prompt::kPasswordAndNickname);
  user_.Fill("PasswordEdit", L"24x68");
  EXPECT_EQ(model()->actions.Last(Action::kPromptTextChanged),
            Variant::Object({{kPromptField, PromptField::kPassword}, {kContent, "2468"}}));

  // The model decides when the answer may be sent, so the button is enabled before the click.
  model()->SendCommand(Property::kPromptJoinEnabled, true);
  user_.Click("JoinBtn");
  const Variant answer = model()->actions.Last(Action::kJoinFromPrompt);
  EXPECT_EQ(answer[kPassword], "2468");
  EXPECT_EQ(answer[kMeetingCode], "123456789");
  // The token came with the show and not from the prompt, so the answer must merge the typed text
  // with the original parameters. It must not turn up in the log on the way.
  EXPECT_EQ(answer[kToken], "secret-token");
  EXPECT_THAT(runtime_.TakeLog(), Not(Contains(testing::HasSubstr("secret-token"))));

  // The flag says which field the message belongs to. A wrong password comes as a property of its
  // own instead.
  model()->EnterState(State::kInputInvalid,
                      Variant::Object({{kErrorMessage, "Taken"}, {kNicknameError, true}}));
  EXPECT_EQ(user_.TextOf("NicknameErrorStatic"), L"Taken");
  model()->SendCommand(Property::kPasswordTips, "Wrong");
  EXPECT_EQ(user_.TextOf("PasswordErrorStatic"), L"Wrong");

  model()->EnterState(State::kPromptAccepted);
  EXPECT_FALSE(user_.IsShown("PasswordEdit"));
}

TEST_F(JoinFlowTest, GivingUpAtAPromptClosesTheWindow) {
  Open(ItemFrom(page::kScheme));
  ShowPrompt(Prompt::kNickname);
  user_.Click("CancelBtn");
  user_.WaitUntilGone("InMeetingWnd");
  EXPECT_EQ(model()->actions.Count(Action::kCancelPrompt), 1);
  EXPECT_EQ(model()->actions.Count(Action::kJoinFromPrompt), 0);
}

TEST_F(JoinFlowTest, TheWaitingRoomTakesTheMeetingsPlaceAndReportsChoices) {
  Open();
  const auto room_model = runtime_.Model(room::kModelId);
  room_model->Publish(room::Property::kCaptions, Variant::Object({{room::kLeaveCaption, "Leave"}}));
  // A value of the wrong type must leave the earlier captions standing: the click on "Leave" below
  // still finds its button.
  room_model->Publish(room::Property::kCaptions, "not an object");
  room_model->Publish(room::Property::kMeeting, Variant::Object({{room::kStartTime, "9:30"}}));
  room_model->Publish(room::Property::kSwitches, Variant::Object({{room::kCameraChecked, true}}));
  room_model->Publish(room::Property::kLayout, Variant::Object({{room::kShowStartTime, true},
                                                                {room::kShowCameraSwitch, true},
                                                                {room::kShowLeaveButton, true}}));
  model()->EnterState(State::kInWaitingRoom);
  // Drops what the setup recorded, since ElementsAre below accepts exactly the two clicks.
  room_model->actions.Take();

  EXPECT_FALSE(user_.IsShown("rootView"));
  // The layout did not mention the test button, and what it leaves out stays hidden.
  EXPECT_FALSE(user_.IsShown("TestAudioAndVideo"));
  EXPECT_EQ(user_.TextOf("start_time"), L"9:30");
  user_.Click("VideoSwitch");
  user_.Click(test::Text(L"Leave"));
  // The camera was published as checked, so one click asks for false.
  EXPECT_THAT(room_model->actions.Take(),
              ElementsAre(Sent(room::Action::kSetCamera, false), Sent(room::Action::kLeave)));

  model()->EnterState(State::kInMeeting);
  EXPECT_TRUE(user_.IsShown("rootView"));
  EXPECT_FALSE(user_.IsShown("WaitingRoomStackPannel"));

  room_model->SendCommand(room::Property::kClose);
  user_.WaitUntilGone("InMeetingWnd");
}

TEST_F(JoinFlowTest, APersonalRoomNeverShowsAStartTime) {
  Open(ItemFrom(page::kJoin).Set(kPmiCode, "2025550123"));
  model()->EnterState(State::kInWaitingRoom);
  runtime_.Model(room::kModelId)
      ->Publish(room::Property::kLayout,
                Variant::Object({{room::kShowStartTime, true}, {room::kShowTestButton, true}}));
  // The visible test button proves that the layout was applied, so the start time is hidden
  // because of the personal room code and not because the layout was missed.
  EXPECT_TRUE(user_.IsShown("TestAudioAndVideo"));
  EXPECT_FALSE(user_.IsShown("start_time"));
}

TEST_F(JoinFlowTest, TheClientEndsWithTheMeetingOnlyWhenThatWasAskedFor) {
  for (const bool asked : {false, true}) {
    Open();
    pages_.Take();
    if (asked) model()->SendCommand(Property::kCloseApplication);
    // A kClose of false must leave the window open. Only true closes it, in both rounds.
    model()->SendCommand(Property::kClose, false);
    user_.RunUntilIdle();
    EXPECT_TRUE(user_.IsShown("InMeetingWnd"));

    model()->SendCommand(Property::kClose, true);
    user_.WaitUntilGone("InMeetingWnd");
    // Value() turns the match into a bool, so one line demands the close command when it was asked
    // for and its absence when it was not.
    EXPECT_EQ(testing::Value(pages_.Take(), Contains(Command(page::kLoading, command::kClose))),
              asked);
    EXPECT_EQ(model()->stops, 1);
  }
}

}  // namespace
