/*
 * Lets the user have a phone called and mirrors the call's progress on the tab. Input is checked
 * here, and a good number goes to the shared PhoneLine, whose changes come back through ShowCall
 * as a state and its texts. Refusals skip the phone line and enter an error state directly. The
 * last number dialled is kept as a personal preference and fills the form next time.
 */
#include "contract/audio_select.h"
#include "demo/application/preferences.h"
#include "demo/audio/phone_line.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::call_me;
using Stage = PhoneLine::Stage;

// Personal: {kPhoneNumber, kCountryCode} of the last phone that the meeting called.
constexpr char kLastCalled[] = "call_me_last_number";

constexpr size_t kShortestNumber = 5;
constexpr size_t kLongestNumber = 15;

// Why the phone service would not call `number`; empty when it would.
std::string RefusalOf(std::string_view number) {
  // Both bounds are inclusive and count characters of whatever kind: 4 is too short, 5 and 15
  // pass, 16 is too long.
  if (number.empty()) return Text("IDS_DEMO_AUDIO_CALL_ME_NO_NUMBER");
  if (number.size() < kShortestNumber) return Text("IDS_DEMO_AUDIO_CALL_ME_TOO_SHORT");
  if (number.size() > kLongestNumber) return Text("IDS_DEMO_AUDIO_CALL_ME_TOO_LONG");
  return {};
}

// Has the phone service call the user, and shows how the call goes.
class CallMeModel : public ModelOf<Contract> {
 public:
  CallMeModel() {
    On(Action::kCall, &CallMeModel::CallOrCancel);
    On(Action::kBack, [this] { phone_.Clear(); });
    On(Action::kCheck, [this](const Variant& call) {
      const std::string number = call.GetStr(kPhoneNumber);
      // An empty field is no error while the user is still filling in the form; only kCall refuses
      // it.
      if (!number.empty() && !RefusalOf(number).empty()) Refuse(State::kBadNumber, number);
    });
    Publish(Property::kDescription, Text("IDS_DEMO_AUDIO_CALL_ME_DESCRIPTION"));
    Publish(Property::kRecommend, Text("IDS_DEMO_AUDIO_CALL_ME_RECOMMEND"));
    // Without an earlier call by this owner the value is no object, and no prefill is published.
    if (const Variant last = preferences_.GetPersonal(kLastCalled); last.IsObject()) {
      Publish(Property::kPrefill, Variant::Object({{kPhoneNumber, last.GetStr(kPhoneNumber)},
                                                   {kPrefillCountryCode, last.GetStr(kCountryCode)},
                                                   {kDialCountryCode, last.GetStr(kCountryCode)}}));
    }
    Follow(phone_.call.changed, &CallMeModel::ShowCall);
  }

 private:
  // A call object calls; nothing cancels.
  void CallOrCancel(const Variant& call) {
    if (call.IsNull()) return phone_.HangUp();
    const std::string number = call.GetStr(kPhoneNumber);
    // The number is judged before the country, so when both are wrong the user hears of the number
    // first.
    if (!RefusalOf(number).empty()) return Refuse(State::kBadNumber, number);
    const std::string country_code = call.GetStr(kCountryCode);
    if (country_code.empty())
      return Refuse(State::kRefused, Text("IDS_DEMO_AUDIO_CALL_ME_NO_COUNTRY"));
    // Saved only after both checks, so a refused entry never replaces the last good one. It is
    // saved before the call has an outcome, so an unanswered number is remembered too.
    preferences_.SetPersonal(
        kLastCalled, Variant::Object({{kPhoneNumber, number}, {kCountryCode, country_code}}));
    phone_.Dial(country_code, number);
  }

  // `why` is the number for kBadNumber, else the text to show.
  void Refuse(State state, const std::string& why) {
    // A refusal starts no call, so it wears the idle face, with the call button, and adds the
    // reason to it.
    Variant data = Describe(Stage::kIdle);
    // For kBadNumber the reason is worked out again from the number; a country refusal brings its
    // finished text.
    data.Set(kErrorMessage, state == State::kBadNumber ? RefusalOf(why) : why);
    EnterState(state, data);
  }

  void ShowCall() {
    const Stage stage = phone_.call->stage;
    // The state and the description come from the same reading of the stage, so they agree.
    EnterState(StateOf(stage), Describe(stage));
  }

  static State StateOf(Stage stage) {
    switch (stage) {
      case Stage::kDialling:
        return State::kDialling;
      case Stage::kRinging:
        return State::kCalling;
      case Stage::kNoAnswer:
        return State::kFailed;
      case Stage::kConnected:
        return State::kConnected;
      case Stage::kIdle:
        break;
    }
    // kIdle leaves the switch and ends here. With no default case, a compiler that warns about
    // unhandled enumerators can point out a new stage.
    return State::kIdle;
  }

  Variant Describe(Stage stage) const {
    struct Face {
      const char* button;
      ButtonStyle style;
      const char* main_title;
      const char* sub_title;
    };
    const Face face = [stage]() -> Face {
      switch (stage) {
        case Stage::kRinging:
          return {"IDS_DEMO_AUDIO_CALL_ME_CANCEL", ButtonStyle::kRed,
                  "IDS_DEMO_AUDIO_CALL_ME_RINGING", "IDS_DEMO_AUDIO_CALL_ME_RINGING_HINT"};
        case Stage::kNoAnswer:
          return {"IDS_DEMO_AUDIO_CALL_ME_AGAIN", ButtonStyle::kGreen,
                  "IDS_DEMO_AUDIO_CALL_ME_NO_ANSWER", "IDS_DEMO_AUDIO_CALL_ME_NO_ANSWER_HINT"};
        case Stage::kConnected:
          return {"IDS_DEMO_AUDIO_CALL_ME_HANG_UP", ButtonStyle::kRed,
                  "IDS_DEMO_AUDIO_CALL_ME_CONNECTED", "IDS_DEMO_AUDIO_CALL_ME_CONNECTED_HINT"};
        case Stage::kIdle:
        case Stage::kDialling:
          break;
      }
      // Idle and dialling share this face. Its null titles become empty strings below, so they are
      // not looked up as texts.
      return {"IDS_DEMO_AUDIO_CALL_ME_CALL", ButtonStyle::kMain, nullptr, nullptr};
    }();
    return Variant::Object({
        {contract::audio_select::kTitle, Text("IDS_DEMO_AUDIO_CALL_ME_TAB")},
        {kButtonTitle, Text(face.button)},
        {kButtonStyle, face.style},
        {kShowPhoneNumber, phone_.call->shown_number()},
        {kMainTitle, face.main_title ? Text(face.main_title) : ""},
        {kSubTitle, face.sub_title ? Text(face.sub_title) : ""},
    });
  }

  PhoneLine& phone_ = World::Get<PhoneLine>();
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<CallMeModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
