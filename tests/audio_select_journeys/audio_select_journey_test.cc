/*
 * Plays whole user journeys through the audio window against the demo's models, from the
 * microphone button to the state of the member in the roster. The fixture starts without audio,
 * which makes that button offer to join. Clicks and keys go in through the driver, and results are
 * read both from the window and from the roster or the phone line. Call stages pass only as a test
 * advances the clock, so dialling, ringing and answering can be checked one by one.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "demo/audio/phone_line.h"
#include "hv/tabs.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"

namespace {

using demo::PhoneLine;
using test::Text;

class AudioJourney : public testing::Test {
 protected:
  AudioJourney() { roster_.SetAudioConnected(me().id, false); }

  const demo::Member& me() const { return roster_.me(); }
  bool IsEnabled(const char* name) { return user_.Find(name)->IsEnabled(); }
  // Waits for the caption first: with audio still connected the same button mutes, so a click made
  // too early would not open the window.
  void OpenFromMicButton() {
    user_.WaitForText("micButton", L"Join audio");
    user_.Click("micButton");
    user_.WaitUntilShown("AudioSelectWndNew");
  }

  test::MeetingClient client_;
  basalt::ManualClock clock_;
  test::Driver& user_ = client_.user;
  demo::Roster& roster_ = client_.meeting.roster;
};

TEST_F(AudioJourney, TheMicButtonOffersTheComputersAudio) {
  OpenFromMicButton();
  EXPECT_TRUE(user_.Find<IHVTabButton>("ComputerAudio")->IsPushed());
  user_.WaitForText("localAudioButton", L"Join with computer audio");
  // The microphone stays off unless the user says otherwise.
  user_.Click("localAudioSettingButton");
  user_.Click("localAudioButton");
  user_.WaitUntilGone("AudioSelectWndNew");
  EXPECT_TRUE(me().audio_connected && me().mic_on);
  user_.WaitForText("micButton", L"Mute");

  // The audio menu leaves it, and joins it again through the window.
  user_.Click("audioMoreBtn");
  user_.Click(Text(L"Leave computer audio"));
  user_.WaitForText("micButton", L"Join audio");
  user_.Click("audioMoreBtn");
  user_.Click(Text(L"Join with computer audio"));
  user_.WaitUntilShown("AudioSelectWndNew");
  // Closing the window without joining must leave the audio as it was, disconnected.
  user_.Click("sysButton/closebutton");
  user_.WaitUntilGone("AudioSelectWndNew");
  EXPECT_FALSE(me().audio_connected);
}

// The window opens over the middle of the meeting's, and the mic button asked again brings it
// back to the front from behind the meeting window that the click activated.
TEST_F(AudioJourney, TheWindowOpensOverTheMeetingAndComesForwardWhenAskedAgain) {
  OpenFromMicButton();
  // Works in screen coordinates because the two frames belong to different windows.
  const auto middle = [this](const char* window) {
    const RECT rect = user_.Find(window)->GetScreenRect();
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  };
  // The halves are whole numbers, so windows of odd and even size can differ by one pixel: edges 0
  // and 901 give 450, not 450.5.
  EXPECT_NEAR(middle("AudioSelectWndNew").x, middle("InMeetingWnd").x, 1);
  EXPECT_NEAR(middle("AudioSelectWndNew").y, middle("InMeetingWnd").y, 1);

  const HWND audio = user_.Find("AudioSelectWndNew")->GetWindow()->GetHwnd();
  const HWND meeting = user_.Find("InMeetingWnd")->GetWindow()->GetHwnd();
  SetForegroundWindow(meeting);
  // The meeting must really be in front before the click, or the last check would pass without the
  // audio window having moved.
  user_.WaitUntil([&] { return GetForegroundWindow() == meeting; });
  user_.Click("micButton");
  EXPECT_TRUE(user_.WaitUntil([&] { return GetForegroundWindow() == audio; }));
}

TEST_F(AudioJourney, TheMeetingCallsThePhoneThatTheUserEnters) {
  OpenFromMicButton();
  user_.Click("MeetingCallBack");
  user_.WaitUntilShown("pstnTabFrame");

  user_.Fill("CountryCodeSearchEdit", L"999");
  user_.WaitUntilShown("CountryCodeErrorFrame");
  // Choosing a country from the list, and not only typing a known code, also takes the error away.
  user_.Fill("CountryCodeSearchEdit", L"4");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("CountryCodeErrorFrame");

  user_.Click("normalPhoneNumberEdit");
  user_.Type(L"20");
  user_.Press(VK_RETURN);
  user_.WaitForText("normalPhoneNumberFrame/PhoneNumberErrorStatic", L"That number is too short");
  // Typing on after the 20 makes 2079460321, and the message goes at once, before another call is
  // made.
  user_.Type(L"79460321");
  EXPECT_FALSE(user_.IsShown("normalPhoneNumberFrame/PhoneNumberErrorStatic"));
  user_.Click("phoneCallButton");
  user_.Advance(PhoneLine::kDialMs);
  user_.WaitForText("waitingStatic", L"Calling your phone…");
  user_.Advance(PhoneLine::kRingMs);
  user_.WaitForText("waitingStatic", L"Nobody answered");

  // Calls the same number again without typing it. The second call is the one that is answered.
  user_.Click("reCallButton");
  user_.Advance(PhoneLine::kDialMs + PhoneLine::kRingMs);
  user_.WaitForText("waitingStatic", L"Your phone is connected");
  EXPECT_TRUE(me().audio_by_phone);
  user_.WaitForText("ComputerAudio", L"Computer audio");

  // The computer's tab takes the audio back from the phone.
  user_.Click("ComputerAudio");
  // Only the caption is checked. The button is not pressed, so the phone still has the audio when
  // the test goes back to its tab and hangs up there.
  user_.WaitForText("localAudioButton", L"Switch to computer audio");
  user_.Click("MeetingCallBack");
  user_.Click("cancelCallButton");
  user_.WaitUntilShown("preCallFrame");
  EXPECT_FALSE(me().audio_connected);
  EXPECT_EQ(demo::World::Get<PhoneLine>().call->stage, PhoneLine::Stage::kIdle);
}

TEST_F(AudioJourney, ARingingCallCanBeCancelled) {
  OpenFromMicButton();
  user_.Click("MeetingCallBack");
  user_.Click("normalPhoneNumberEdit");
  user_.Type(L"6465550134");
  user_.Press(VK_RETURN);
  user_.Advance(PhoneLine::kDialMs);
  user_.WaitUntilShown("cancelCallButton");
  user_.Click("cancelCallButton");
  user_.WaitUntilShown("preCallFrame");
  // Lets the time pass in which the cancelled call would have gone on ringing. The line must stay
  // idle and not come to "no answer" or a connection.
  user_.Advance(PhoneLine::kRingMs);
  EXPECT_EQ(demo::World::Get<PhoneLine>().call->stage, PhoneLine::Stage::kIdle);
  EXPECT_FALSE(me().audio_connected);
}

// When nobody answered, Back leads to the number again, and the line is free for the next call.
TEST_F(AudioJourney, AfterNobodyAnsweredBackLeadsToTheNumberAgain) {
  OpenFromMicButton();
  user_.Click("MeetingCallBack");
  user_.Click("normalPhoneNumberEdit");
  user_.Type(L"6465550134");
  user_.Press(VK_RETURN);
  // One advance covers both stages, since nothing between them is checked here.
  user_.Advance(PhoneLine::kDialMs + PhoneLine::kRingMs);
  user_.WaitForText("waitingStatic", L"Nobody answered");
  user_.Click("backButton");
  user_.WaitUntilShown("preCallFrame");
  // Back does more than change the view: it also frees the phone line.
  EXPECT_EQ(demo::World::Get<PhoneLine>().call->stage, PhoneLine::Stage::kIdle);
  EXPECT_FALSE(me().audio_connected);
}

TEST_F(AudioJourney, DialInShowsTheNumberOfTheChosenArea) {
  OpenFromMicButton();
  user_.Click("PstnCallIn");
  // The code shown is the meeting's formatted code with " #" after it, built here from the
  // meeting's own data.
  const std::wstring code =
      framework::Variant(client_.meeting.info().formatted_code() + " #").AsWStr();
  user_.WaitForText("meeting_code", code);
  user_.WaitForText("number_code", L"+1 646 555 0134");
  user_.Click("area_list");
  // Moves from the first area to the second, and the number must follow the choice.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitForText("number_code", L"+44 20 7946 0321");
}

}  // namespace
