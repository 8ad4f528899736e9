/*
 * Drives the join page: a submitted code is looked up and checked, then refused, sent to a phone
 * check, or accepted, and a later action joins with the whole meeting item. CheckCode ends in
 * Accept at once or through CheckGuest and OnGuestCheckEnded, with awaiting_check_ holding the
 * meeting in between. Join reports a wrong password in the prompt. On success Remember stores the
 * code and options in the preferences, from which the history and nickname are read again.
 */
#include "contract/guest_check_phone.h"
#include "contract/join_meeting.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/account/guest.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/join/password_prompt.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

using namespace contract::join_meeting;

constexpr size_t kLongestHistory = 10;
constexpr int kLongestCode = 12;

class JoinModel : public ModelOf<Contract> {
 public:
  JoinModel() {
    On(Action::kQueryNickname, [this](Variant& answer) { answer.Set(kCustomNickname, Name()); });
    On(Action::kQueryConnection,
       [](Variant& answer) { answer.Set(kIsConnected, *World::Get<Network>().up); });
    On(Action::kCheckCode, &JoinModel::CheckCode);
    On(Action::kJoin, &JoinModel::Join);
    On(Action::kPasswordChanged, [this](const Variant& typed) {
      // Typing also replaces kWrong with kTyped, which hides the error and enables the positive
      // button again.
      Prompt(typed[kPassword].empty() ? PasswordPrompt::kEmpty : PasswordPrompt::kTyped);
    });
    On(Action::kCancelPassword, [this] { Prompt(PasswordPrompt::kClosed); });
    On(Action::kChooseHistory,
       [this](const Variant& row) { SendCommand(Property::kMeetingCode, row[kMeetingCode]); });
    On(Action::kClearHistory,
       [this] { preferences_.SetPersonal(Preferences::kRecentMeetingCodes, Variant::Array()); });
    Follow(preferences_.changed, &JoinModel::PublishHistory);
    Watch(guest_.check_ended, &JoinModel::OnGuestCheckEnded);
  }

 private:
  void OnAttach() override {
    Publish(Property::kLimits, Variant::Object({{kMaxCodeLength, kLongestCode}}));
    // The start page keeps the main window on top of all others.
    Publish(Property::kTopMost, !World::Get<Account>().signed_in());
    Publish(Property::kHistoryClearText, Text("IDS_DEMO_JOIN_CLEAR_HISTORY"));
    EnterState(
        State::kConfigure,
        Variant::Object({{kHideHistoryButton, History().empty()},
                         {kNoAudioText, Text("IDS_JOIN_NO_AUDIO")},
                         {kCameraOnDefault, preferences_.Get(Preferences::kJoinWithCamera)}}));
  }

  std::string Name() const {
    const Account& account = World::Get<Account>();
    return preferences_.GetPersonal(Preferences::kCustomNickname)
        .AsStr(account.signed_in() ? account.nickname() : "");
  }

  // Codes the directory does not find are left out of the rows but stay in the preferences, so the
  // list can be empty while codes are stored.
  Variant History() const {
    auto rows = Variant::Array();
    const Variant codes = preferences_.GetPersonal(Preferences::kRecentMeetingCodes);
    for (const Variant& code : codes.AsArray()) {
      const auto meeting = directory_.Find(code.AsStr());
      if (!meeting) continue;
      rows.Append(Variant::Object(
          {{kSubject, meeting->subject}, {kMeetingCode, meeting->formatted_code()}}));
    }
    return rows;
  }

  void PublishHistory() {
    Publish(Property::kHistory, History());
    Publish(Property::kHistoryButtonHidden, History().empty());
  }

  void Prompt(PasswordPrompt prompt) { SendCommand(Property::kPasswordDialog, Describe(prompt)); }

  void CheckCode(const Variant& form) {
    EnterState(State::kJoining);
    // The meeting is looked up when the code is sent and its result captured, since the form is
    // only borrowed for this call; the answer is held back by the delay.
    After(kServerDelayMs, [this, meeting = directory_.Find(form.GetStr(kMeetingCode))] {
      EnterState(State::kJoinEnded);
      // A refusal further down leaves the page in kJoinEnded with a toast; only an unknown code
      // goes on to kCodeRejected.
      if (!meeting) {
        Toast(DescribeRefusal(JoinResult::kUnknownCode));
        return EnterState(State::kCodeRejected);
      }
      // Who may not come in is told so before any password or phone is asked for.
      if (const JoinResult refused = Meeting::WhoMayJoin(*meeting); refused != JoinResult::kJoined)
        return Toast(DescribeRefusal(refused));
      guest_.MustConfirmPhoneFor(*meeting) ? CheckGuest(*meeting) : Accept(*meeting);
    });
  }

  void Accept(const MeetingInfo& meeting) {
    const Variant item = meeting.ToMeetingItem();
    EnterState(State::kCodeAccepted, Variant::Object({{kMeetingItem, item}}));
    if (item.GetBool(kNeedsPassword)) Prompt(PasswordPrompt::kEmpty);
  }

  void CheckGuest(const MeetingInfo& meeting) {
    OpenPage(contract::page::kGuestCheckPhone,
             Variant::Object({{contract::guest_check_phone::kFromScheme, contract::page::kJoin}}),
             contract::navigation_bar::kJoin);
    // A copy waits here while the page is open; a later check for another meeting replaces it.
    awaiting_check_ = meeting;
  }

  void OnGuestCheckEnded() {
    // Emptied whatever the outcome, so a later check that ends cannot accept this meeting again,
    // and an end without a waiting meeting does nothing.
    const auto meeting = std::exchange(awaiting_check_, std::nullopt);
    if (meeting && guest_.phone_confirmed) Accept(*meeting);
  }

  void Join(const Variant& item) {
    const JoinResult result = World::Get<Meeting>().Join(JoinRequest::FromMeetingItem(item));
    // The prompt stays open for another try; every other result closes it first.
    if (result == JoinResult::kWrongPassword) return Prompt(PasswordPrompt::kWrong);
    Prompt(PasswordPrompt::kClosed);
    if (result != JoinResult::kJoined) return Toast(DescribeRefusal(result));

    Remember(item.GetStr(kMeetingCode), item);
    EnterState(State::kEnterMeeting);
  }

  // Moves the code to the front instead of listing it twice, then cuts the oldest beyond ten: with
  // ten stored, a new code makes eleven and the last is dropped, while a code already there leaves
  // ten.
  void Remember(const std::string& code, const Variant& options) {
    Variant history = preferences_.GetPersonal(Preferences::kRecentMeetingCodes);
    std::vector<Variant>& codes = history.MutableArray();
    std::erase(codes, Variant(code));
    codes.insert(codes.begin(), code);
    codes.resize(std::min(codes.size(), kLongestHistory));

    preferences_.SetPersonal(Preferences::kRecentMeetingCodes, history);
    preferences_.Set(Preferences::kJoinWithCamera, options[kCameraOn]);
    // An empty nickname leaves the stored one as it was.
    if (!options[kNickname].empty()) {
      preferences_.SetPersonal(Preferences::kCustomNickname, options[kNickname]);
    }
  }

  Preferences& preferences_ = World::Get<Preferences>();
  const MeetingDirectory& directory_ = World::Get<MeetingDirectory>();
  Guest& guest_ = World::Get<Guest>();
  std::optional<MeetingInfo> awaiting_check_;
};

const ModelRegistration<JoinModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
