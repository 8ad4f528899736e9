/*
 * Drives the prompts for nickname, password and renaming with simulated input and checks what they
 * answer. The two join prompts are shown without blocking and report through host_->events, where
 * the tests count and read the answers; answering does not close them. The rename dialog is modal
 * and hands its result back from DoModal instead. The gallery tests at the end open the same
 * prompts to take pictures of them.
 */
#include "basalt/i18n.h"
#include "contract/join_prompt.h"
#include "host_view.h"
#include "support/demo_resources.h"
#include "ui/toast/input_nickname_toast.h"
#include "ui/toast/input_password_toast.h"
#include "ui/toast/modify_nickname_toast.h"
#include "util/app_text.h"

namespace {

using namespace contract::join_prompt;
using Event = JoinPromptView::Event;
using Rename = ModifyNicknameToastView;

class PromptTest : public HostTest {
 protected:
  // The given name and kNoAudio set to true are the starting values that the tests look for,
  // changed or unchanged, in the answers.
  template <typename Prompt>
  ViewHolder<Prompt> Open(bool switches = true) {
    const auto prompt =
        Make<Prompt>(Variant::Object({{kNickname, "Ada Lovelace"},
                                      {kNoAudio, true},
                                      {kNoAudioText, ZRLoadString(L"IDS_JOIN_NO_AUDIO")},
                                      {kSwitchesVisible, switches}}));
    prompt->Show();
    return prompt;
  }

  // DoModal returns only when the dialog has ended, so it runs through user_.Start while the test
  // goes on with its input. renamed_ is written after that return: wait until the dialog is gone
  // before reading it.
  void StartRenaming() {
    user_.Start([this] {
      renamed_ = Make<Rename>(Variant::Object({{Rename::kNickname, "Ada Lovelace"},
                                               {Rename::kButtonText, "Save"}}))
                     ->DoModal(host_->window());
    });
  }

  Variant Answer() { return host_->events.Last(Event::kAnswered); }

  Variant renamed_;
};

TEST_F(PromptTest, TheNicknameIsCutAndSentWithTheSwitches) {
  const auto prompt = Open<InputNicknameToastView>();
  user_.Fill("NickNameEdit", L"ABCDEFGHIJKL");
  user_.Click("CameraCBtn");
  user_.Click("MicCBtn");
  user_.Click("JoinBtn");
  // Twelve letters went in and ten are kept. Comparing the whole object also catches an extra key,
  // and kNoAudio turns from the given true to false by the click on the microphone.
  EXPECT_EQ(Answer(), Variant::Object({{kNickname, "ABCDEFGHIJ"},
                                       {kCameraOn, true},
                                       {kNoAudio, false},
                                       {kCameraAdapt, false},
                                       {kFromJoinView, true}}));
}

TEST_F(PromptTest, AnEmptyNicknameAndHiddenSwitchesKeepWhatWasGiven) {
  const auto prompt = Open<InputNicknameToastView>(/*switches=*/false);
  EXPECT_FALSE(user_.IsShown("CheckBtnPanel"));
  user_.Fill("NickNameEdit", L"x");
  // Deleting a typed letter empties the edit the way a user would, so the fallback to the given
  // name is tested after a real change.
  user_.Press(VK_BACK);
  user_.Press(VK_RETURN);
  EXPECT_EQ(Answer()[kNickname], "Ada Lovelace");
  EXPECT_EQ(Answer()[kNoAudio], true);
}

// Enter on a switch joins as it does in the edit, once; only Space flips it. Escape leaves.
TEST_F(PromptTest, EnterJoinsFromASwitchAndEscapeLeaves) {
  const auto prompt = Open<InputNicknameToastView>();
  user_.Find("CameraCBtn")->SetFocus();
  user_.Press(VK_SPACE);
  user_.Press(VK_RETURN);
  // A key handled by both the switch and the prompt would count 2 here, and an Enter that also
  // flipped the switch would turn the camera off again.
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 1);
  EXPECT_EQ(Answer()[kCameraOn], true);

  user_.Click("NickNameEdit");
  user_.Press(VK_RETURN);
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 2);
  user_.Press(VK_ESCAPE);
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 3);
  EXPECT_EQ(Answer()[kLeaveMeeting], true);
}

TEST_F(PromptTest, EveryWayOutAsksToLeave) {
  const auto prompt = Open<InputPasswordToastView>();
  user_.Click("CancelBtn");
  user_.Click("closeButton");
  SendMessageW(prompt->window()->GetHwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 3);
  EXPECT_EQ(Answer()[kLeaveMeeting], true);
  // Leaving is a request to the owner of the prompt, which stays open until that owner closes it.
  // This is why three ways out can be tried on one prompt.
  EXPECT_TRUE(prompt.HasFrame());
}

TEST_F(PromptTest, ThePasswordIsFilteredUnlessThePatternIsMalformed) {
  const auto prompt = Open<InputPasswordToastView>();
  // The pattern names what to remove, so "[^0-9]" turns 12a3 into 123. The malformed one follows
  // on the same prompt and must drop that filter rather than keep it.
  for (const auto& [pattern, kept] : {std::pair{"[^0-9]", "123"}, {"[", "12a3"}, {"", "12a3"}}) {
    prompt->SetPasswordPattern(pattern);
    user_.Fill("PasswordEdit", L"12a3");
    EXPECT_EQ(host_->events.Last(Event::kPasswordChanged)[kContent], kept) << pattern;
  }
}

TEST_F(PromptTest, JoiningWaitsUntilATipThatTheNextKeyClears) {
  const auto prompt = Open<InputPasswordToastView>();
  user_.Find<IHVEdit>("NickNameEdit")->SetText({});
  user_.Type(L"1111\n");
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 0);

  prompt->SetJoinButtonEnabled(true);
  // The second Enter arrives while the prompt is already waiting for the first answer, and must
  // not send another.
  user_.Type(L"\n\n");
  EXPECT_EQ(host_->events.Count(Event::kAnswered), 1);
  EXPECT_EQ(Answer()[kPassword], "1111");
  EXPECT_EQ(Answer()[kNickname], util::app::GetDefaultNickname());
  EXPECT_TRUE(user_.IsShown("LoadingAnimation"));
  EXPECT_NE(user_.ObstacleTo("JoinBtn"), "");

  // The error also ends the waiting: the mask goes, so the user can correct the password.
  prompt->ShowPasswordTips(L"Wrong");
  EXPECT_FALSE(user_.IsShown("MaskFrame"));
  EXPECT_TRUE(user_.IsShown("PasswordLine"));
  EXPECT_EQ(user_.TextOf("PasswordErrorStatic"), L"Wrong");
  user_.Type(L"2");
  EXPECT_FALSE(user_.IsShown("PasswordLine"));
  EXPECT_FALSE(user_.IsShown(test::Text(L"Wrong")));
}

TEST_F(PromptTest, RenamingAnswersOnlyAConfirmedName) {
  StartRenaming();
  user_.WaitForText("comfirmBtn", L"Save");
  user_.Fill("NickNameEdit", L"x");
  user_.Press(VK_BACK);
  EXPECT_FALSE(user_.Find("comfirmBtn")->IsEnabled());
  user_.Type(L"Grace\n");
  user_.WaitUntilGone("ModifyNickNameToast");
  EXPECT_EQ(renamed_, Variant::Object({{Rename::kNickname, "Grace"}, {Rename::kResult, 1}}));

  StartRenaming();
  user_.Click("closeButton");
  user_.WaitUntilGone("ModifyNickNameToast");
  // renamed_ still held 1 from the first round, so 0 can only come from this dialog.
  EXPECT_EQ(renamed_[Rename::kResult], 0);
}

class PromptGallery : public PromptTest {
 protected:
  PromptGallery() { host_->window()->SetHidden(true); }
};

TEST_F(PromptGallery, Nickname) {
  const auto prompt = Open<InputNicknameToastView>();
  user_.Shoot("tips_prompt_nickname");
}

TEST_F(PromptGallery, Password) {
  const auto prompt = Open<InputPasswordToastView>();
  user_.Type(L"2486");
  prompt->SetJoinButtonEnabled(true);
  // Has to come before the string is loaded, since the demo text is looked up in these resources.
  test::UseDemoResources();
  prompt->ShowPasswordTips(ZRLoadString(L"IDS_DEMO_JOIN_WRONG_PASSWORD"));
  user_.Shoot("tips_prompt_password");
  user_.Type(L"0");
  // Stops the time before the click starts the loading animation, so that the picture does not
  // depend on when it is taken.
  const basalt::ManualClock still;
  user_.Click("JoinBtn");
  user_.Shoot("tips_prompt_joining");
}

TEST_F(PromptGallery, Rename) {
  StartRenaming();
  user_.WaitUntilShown("comfirmBtn");
  user_.Shoot("tips_prompt_rename");
  // The dialog has to end within the test, because the lambda that runs it still writes to a
  // member of the fixture.
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("comfirmBtn");
}

}  // namespace
