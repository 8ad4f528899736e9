// The demo's models of the audio connection window, with a probe in place of each view.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/audio_select.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/audio/dial_in_numbers.h"
#include "demo/audio/phone_line.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace call_me = contract::call_me;
namespace computer = contract::computer_audio;
namespace window = contract::audio_select;
using framework::Variant;
using test::ModelProbe;

// Uses one code both as the dialled and as the shown one, which is enough where a test does not
// care for the difference.
Variant Call(std::string_view number, std::string_view country = "44") {
  return Variant::Object({{call_me::kPhoneNumber, number},
                          {call_me::kCountryCode, country},
                          {call_me::kShownCountryCode, country}});
}

// Signs in and joins a meeting without audio, so that a connection seen in a test was made by that
// test. The clock is declared before the world and so outlives it, and time moves only when a test
// advances it.
class AudioModels : public testing::Test {
 protected:
  AudioModels() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    meeting_.Join({.code = MeetingDirectory::kOrdinaryCode, .connects_audio = false});
  }

  const Member& me() const { return meeting_.roster.me(); }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  PhoneLine& phone_ = World::Get<PhoneLine>();
};

TEST_F(AudioModels, ThePhoneServiceRefusesNumbersThatCannotBeCalled) {
  const auto tab = ModelProbe::Attach(call_me::kModelId);
  const struct {
    Variant call;
    call_me::State state;
    const char* error;
  } cases[] = {
      {Call("20"), call_me::State::kBadNumber, "That number is too short"},
      {Call("2079460321123456"), call_me::State::kBadNumber, "That number is too long"},
      {Call(""), call_me::State::kBadNumber, "Enter a phone number"},
      {Call("2079460321", ""), call_me::State::kRefused, "Choose the country of the number"},
  };
  // Two digits are too few and sixteen too many, while a missing country refuses an otherwise good
  // number. Take empties the record, so a case cannot pass on the state of the one before.
  for (const auto& c : cases) {
    tab->SendAction(call_me::Action::kCall, c.call);
    const auto states = tab->states.Take();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().id, static_cast<int>(c.state)) << c.call;
    EXPECT_EQ(states.back().argument.GetStr(call_me::kErrorMessage), c.error) << c.call;
  }
  // None of the refused calls reached the line.
  EXPECT_EQ(phone_.call->stage, PhoneLine::Stage::kIdle);
}

// The area remembered from the last time gives its number; one that the list no longer has gives
// the first area's.
TEST_F(AudioModels, ARememberedAreaPastTheListGivesTheFirstAreasNumber) {
  namespace dial_in = contract::dial_in;
  const auto tab = ModelProbe::Attach(dial_in::kModelId, {dial_in::Property::kNumber});
  const uint32_t count = static_cast<uint32_t>(DialInNumbers().size());
  // With a single area the last one would also be the first, and the cases below could not tell
  // them apart.
  ASSERT_GT(count, 1u);
  // With three areas, for example, index 2 is kept, while 3 and 6 lie past the end and give area
  // 0.
  for (const auto& [remembered, shown] :
       {std::pair{count - 1, count - 1}, std::pair{count, 0u}, std::pair{count + 3, 0u}}) {
    // Changing the preference is enough for the model to publish the number again; the probe sends
    // no action.
    World::Get<Preferences>().Set("dial_in_area", remembered);
    EXPECT_EQ(tab->properties.Last(dial_in::Property::kNumber), DialInNumbers()[shown].number)
        << remembered;
  }
}

TEST_F(AudioModels, ThePhoneCarriesTheAudioUntilTheComputerTakesItBack) {
  const auto tab = ModelProbe::Attach(call_me::kModelId);
  const auto window = ModelProbe::Attach(window::kModelId, {window::Property::kClose});
  // The first call rings out unanswered and the second one is answered, so the test dials twice to
  // get a connected phone.
  phone_.Dial("44", "2079460321");
  clock_.Advance(PhoneLine::kDialMs + PhoneLine::kRingMs);
  EXPECT_EQ(phone_.call->stage, PhoneLine::Stage::kNoAnswer);
  // Puts away the unanswered call before the line dials again.
  phone_.Clear();
  phone_.Dial("44", "2079460321");
  clock_.Advance(PhoneLine::kDialMs + PhoneLine::kRingMs);
  EXPECT_TRUE(me().audio_connected && me().audio_by_phone);

  // Joining with the computer hangs up, and the window has done its work.
  const auto computer_tab = ModelProbe::Attach(computer::kModelId);
  computer_tab->SendAction(computer::Action::kConnect);
  EXPECT_EQ(phone_.call->stage, PhoneLine::Stage::kIdle);
  EXPECT_TRUE(me().audio_connected && !me().audio_by_phone);
  EXPECT_EQ(window->properties.Count(window::Property::kClose), 1);

  // A call that rings is cancelled with no audio lost.
  tab->SendAction(call_me::Action::kCall, Call("2079460321"));
  // Advances through the dialling but not the ringing, so the call is still open when the next
  // action, which has no argument, cancels it.
  clock_.Advance(PhoneLine::kDialMs);
  tab->SendAction(call_me::Action::kCall);
  EXPECT_EQ(phone_.call->stage, PhoneLine::Stage::kIdle);
  // The computer's audio, joined above, must survive the cancelled call.
  EXPECT_TRUE(me().audio_connected);
}

}  // namespace
}  // namespace demo
