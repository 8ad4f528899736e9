/*
 * Takes pictures of the audio window's looks while the demo's own models fill it. The fixture
 * disconnects the user's audio and opens the window with the microphone button, and the tests then
 * go through the tabs. A manual clock moves the phone call from one stage to the next, so a
 * picture is taken at a known stage.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "demo/audio/phone_line.h"
#include "support/client/meeting_client.h"

namespace {

using demo::PhoneLine;

// The window as the demo fills it, opened by the microphone button of a meeting without audio.
class AudioSelectGallery : public testing::Test {
 protected:
  AudioSelectGallery() {
    roster_.SetAudioConnected(roster_.me().id, false);
    user_.WaitUntilShown("micButton");
    user_.Click("micButton");
    user_.WaitUntilShown("AudioSelectWndNew");
  }

  test::MeetingClient client_;
  basalt::ManualClock clock_;
  test::Driver& user_ = client_.user;
  demo::Roster& roster_ = client_.meeting.roster;
};

TEST_F(AudioSelectGallery, ComputerAudioAndDialIn) {
  user_.WaitUntilShown("localAudioButton");
  user_.Shoot("audio_select_computer");
  user_.Click("PstnCallIn");
  user_.WaitUntilShown("number_code");
  user_.Shoot("audio_select_dial_in");
}

// The order matters: the unknown code and the short number are shown together first, then both are
// put right in the same edits.
TEST_F(AudioSelectGallery, CallMe) {
  user_.Click("MeetingCallBack");
  user_.Fill("CountryCodeSearchEdit", L"999");
  user_.WaitUntilShown("CountryCodeErrorFrame");
  user_.Click("normalPhoneNumberEdit");
  user_.Type(L"20");
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("normalPhoneNumberFrame/PhoneNumberErrorStatic");
  user_.Shoot("audio_select_call_me_errors");

  user_.Fill("CountryCodeSearchEdit", L"44");
  user_.Click("normalPhoneNumberEdit");
  // Joins the 20 left from the refused try, which makes 2079460321.
  user_.Type(L"79460321");
  user_.Shoot("audio_select_call_me");
  user_.Press(VK_RETURN);
  user_.Advance(PhoneLine::kDialMs);
  user_.WaitUntilShown("cancelCallButton");
  user_.Shoot("audio_select_calling");
  user_.Advance(PhoneLine::kRingMs);
  user_.WaitUntilShown("reCallButton");
  user_.Shoot("audio_select_no_answer");
  // The demo's phone is not answered the first time, so calling again is what leads to the
  // connected picture.
  user_.Click("reCallButton");
  user_.Advance(PhoneLine::kDialMs + PhoneLine::kRingMs);
  user_.WaitUntil([this] { return roster_.me().audio_by_phone; });
  user_.Shoot("audio_select_connected");
}

// The countries that the demo finds for what is typed: the first is lit, the arrows move on, and
// Enter takes the one lit.
TEST_F(AudioSelectGallery, CallMeCountryList) {
  user_.Click("MeetingCallBack");
  user_.Fill("CountryCodeSearchEdit", L"4");
  user_.WaitUntilShown("PstnCountrySearchListWnd");
  user_.Press(VK_DOWN);
  user_.Shoot("audio_select_country_list");
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("PstnCountrySearchListWnd");
  // The arrow moved the light from the first country found to the second, whose code is 49.
  user_.WaitForText("CountryCodeSearchEdit", L"49");
}

}  // namespace
