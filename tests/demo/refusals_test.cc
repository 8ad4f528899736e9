// The demo's answers beyond the happy path: what its "server" refuses, and what the user cancels.

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/account_form.h"
#include "contract/guest_check_phone.h"
#include "contract/join_meeting.h"
#include "contract/password_login.h"
#include "contract/password_setting.h"
#include "contract/record.h"
#include "contract/server_config.h"
#include "contract/server_domain.h"
#include "contract/update.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/account/guest.h"
#include "demo/core/model.h"
#include "demo/join/password_prompt.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "demo/web/web_site.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace form = contract::account_form;
using framework::Variant;
using test::ModelProbe;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Turns a contract's scoped enum into the plain int that a recorded state carries as its id, since
// the two do not compare directly.
template <class Enum>
int State(Enum state) {
  return static_cast<int>(state);
}

// Keeps the order in which the states were sent and drops their arguments, so a test can match a
// whole sequence of ids at once.
std::vector<int> IdsOf(const std::vector<test::Sent>& sent) {
  std::vector<int> ids;
  for (const test::Sent& each : sent) ids.push_back(each.id);
  return ids;
}

// Each test gets its own world and its own hand-driven clock. An answer of the "server" comes only
// when a test moves the clock, which lets a test look at the page both before and after it.
class RefusalsTest : public testing::Test {
 protected:
  static Account& account() { return World::Get<Account>(); }

  // As long as the "server" takes to answer.
  void Wait() { clock_.Advance(kServerDelayMs); }

  // Declared before the world, so it is in place when the world is built and outlives it when the
  // members are destroyed in reverse order.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
};

TEST_F(RefusalsTest, ACompanyDomainMustBeTypedAndKnown) {
  namespace domain = contract::server_domain;
  const auto page =
      ModelProbe::Attach(domain::kModelId, {domain::Property::kStartEnabled}, Module::kLogin);
  const auto start_enabled = [&] { return page->properties.Last(domain::Property::kStartEnabled); };
  EXPECT_EQ(start_enabled(), false);
  // The button asks only for text that is not blank: two spaces leave it off, while "elsewhere"
  // turns it on although no company has that domain. Whether a domain is known shows only once it
  // is submitted.
  for (const auto& [typed, enabled] : {std::pair("  ", false), std::pair("elsewhere", true),
                                       std::pair("", false), std::pair(" Harborline ", true)}) {
    page->SendAction(domain::Action::kDomainChanged, typed);
    EXPECT_EQ(start_enabled(), enabled) << '"' << typed << '"';
  }

  // Goes through the page's whole exchange: type, start, solve the captcha, wait. Each call has a
  // fresh proof issued, because a proof is good for one use and the second submission would
  // otherwise get no answer.
  const auto submit = [&](std::string_view typed) {
    page->SendAction(domain::Action::kDomainChanged, typed);
    page->SendAction(domain::Action::kStart);
    const WebSite::CaptchaProof proof = World::Get<WebSite>().IssueCaptchaProof();
    page->SendAction(
        domain::Action::kCaptchaSolved,
        Variant::Object({{form::kTicket, proof.ticket}, {form::kRandString, proof.random_string}}));
    // Must be read before the wait: the button is off only while the answer is pending, and a
    // refusal turns it on again.
    EXPECT_EQ(start_enabled(), false) << "while the server answers";
    Wait();
  };
  // An unknown domain costs one toast and leaves the page ready for another try.
  submit("elsewhere");
  EXPECT_THAT(page->toasts, SizeIs(1));
  EXPECT_EQ(start_enabled(), true);
  EXPECT_FALSE(account().signed_in());

  // A proof that the captcha never handed out, or one used twice, gets no answer.
  page->SendAction(domain::Action::kDomainChanged, kCompanyDomain);
  // The domain typed is the known one here, so an unknown domain cannot be what keeps the account
  // signed out.
  page->SendAction(domain::Action::kCaptchaSolved,
                   Variant::Object({{form::kTicket, "forged"}, {form::kRandString, "forged"}}));
  // Gives a wrongly accepted proof the time to sign the account in; without the wait the next
  // check would pass whatever the model did.
  Wait();
  EXPECT_FALSE(account().signed_in());

  submit(kCompanyDomain);
  EXPECT_TRUE(account().signed_in());
}

TEST_F(RefusalsTest, AServerMustBeNamedAndAnswerOnItsPort) {
  namespace config = contract::server_config;
  const auto page = ModelProbe::Attach(config::kModelId, {config::Property::kSignInEnabled});
  const auto set = [&](config::Field field, std::string_view content) {
    page->SendAction(config::Action::kFieldChanged,
                     Variant::Object({{form::kField, field}, {form::kContent, content}}));
  };
  set(config::Field::kInternalPort, "443");
  // An internal port alone is not enough; the external address is what turns the button on.
  EXPECT_EQ(page->properties.Last(config::Property::kSignInEnabled), false);
  set(config::Field::kExternalAddress, kCompanyServer);
  EXPECT_EQ(page->properties.Last(config::Property::kSignInEnabled), true);

  set(config::Field::kExternalPort, "8443");
  // The address is the right one, so this refusal is down to port 8443.
  page->SendAction(config::Action::kSignIn);
  Wait();
  EXPECT_THAT(page->toasts, SizeIs(1));
  EXPECT_FALSE(account().signed_in());

  set(config::Field::kExternalPort, "");
  // With the port cleared the fields are good, as the last sign-in shows, which leaves the network
  // as the one reason for the second refusal.
  World::Get<Network>().up.Set(false);
  page->SendAction(config::Action::kSignIn);
  Wait();
  // Toasts pile up over the test, so two means exactly one more than before.
  EXPECT_THAT(page->toasts, SizeIs(2));
  EXPECT_FALSE(account().signed_in());

  // Nothing is typed again: the same fields now succeed, so the earlier refusals have not spoiled
  // what the page holds.
  World::Get<Network>().up.Set(true);
  page->SendAction(config::Action::kSignIn);
  Wait();
  EXPECT_TRUE(account().signed_in());
}

TEST_F(RefusalsTest, APasswordSignInIsRefusedUntilBothAreRightAndAsksOnceAtATime) {
  namespace login = contract::password_login;
  const auto page = ModelProbe::Attach(login::kModelId, {}, Module::kLogin);
  const auto sign_in = [&](std::string_view phone, std::string_view password) {
    page->SendAction(login::Action::kSignIn, Variant::Object({{form::kArea, Account::kCountryCode},
                                                              {form::kPhone, phone},
                                                              {form::kPassword, password}}));
  };
  // Each refused attempt has one thing wrong: here the phone number with a correct password, next
  // the password with a correct number.
  sign_in("2025550100", Account::kInitialPassword);
  Wait();
  sign_in(Account::kPhoneNumber, "Orvane2023");
  sign_in(Account::kPhoneNumber, Account::kInitialPassword);  // Ignored: the first is pending.
  Wait();
  // Two toasts and no sign-in show that the third request was dropped. Had it been handled or
  // queued, its correct password would have signed the account in.
  EXPECT_THAT(page->toasts, SizeIs(2));
  EXPECT_NE(page->toasts[0], page->toasts[1]);
  EXPECT_FALSE(account().signed_in());

  // The same request that was ignored is accepted now, because the pending one has been answered.
  sign_in(Account::kPhoneNumber, Account::kInitialPassword);
  Wait();
  EXPECT_TRUE(account().signed_in());
}

TEST_F(RefusalsTest, ASignUpWantsAStrongPasswordAShortNameAndTheRightCode) {
  namespace setting = contract::password_setting;
  const auto page = ModelProbe::Attach(
      setting::kModelId, {setting::Property::kConfirmEnabled, setting::Property::kNicknamePrompt},
      Module::kLogin);
  // Sends one field and returns whether the confirm button is on after it. The model remembers the
  // other field, so the result depends on everything typed so far.
  const auto type = [&](form::Field field, std::string_view content) {
    page->SendAction(setting::Action::kFieldChanged,
                     Variant::Object({{form::kField, field}, {form::kContent, content}}));
    return page->properties.Last(setting::Property::kConfirmEnabled).AsBool();
  };
  EXPECT_FALSE(type(form::Field::kNickname, "   "));
  EXPECT_FALSE(type(form::Field::kPassword, "abcdefgh"));
  // At 21 letters the nickname is too long, which also brings up a prompt beside the disabled
  // button.
  EXPECT_FALSE(type(form::Field::kNickname, std::string(21, 'a')));
  EXPECT_NE(page->properties.Last(setting::Property::kNicknamePrompt), "");
  // The password is strong now, yet the long nickname still holds the button back; "Ada" then
  // satisfies both conditions and clears the prompt.
  EXPECT_FALSE(type(form::Field::kPassword, "Secret-2025"));
  EXPECT_TRUE(type(form::Field::kNickname, "Ada"));
  EXPECT_EQ(page->properties.Last(setting::Property::kNicknamePrompt), "");

  // Carries only the phone and the code. The nickname and the password come from the fields typed
  // before, so those must be sent first.
  const auto confirm = [&](std::string_view code) {
    page->SendAction(setting::Action::kConfirm,
                     Variant::Object({{form::kArea, Account::kCountryCode},
                                      {form::kPhone, Account::kPhoneNumber},
                                      {form::kSmsCode, code}}));
    Wait();
  };
  confirm("000000");
  EXPECT_THAT(page->toasts, SizeIs(1));
  EXPECT_FALSE(account().signed_in());
  // A wrong code must change nothing in the account, so the typed password is not stored before
  // the code has been checked.
  EXPECT_TRUE(account().has_initial_password());

  confirm(Account::kSmsCode);
  EXPECT_TRUE(account().signed_in());
  EXPECT_EQ(account().nickname(), "Ada");
  EXPECT_EQ(account().CheckPassword(Account::kPhoneNumber, "Secret-2025"),
            Account::Verdict::kAccepted);
}

TEST_F(RefusalsTest, AJoinIsRefusedForAnUnknownCodeAWrongPasswordAndNoNetwork) {
  namespace join = contract::join_meeting;
  const auto window = ModelProbe::Attach(join::kModelId, {join::Property::kPasswordDialog});
  // Drops the states recorded so far, so that the sequence matched below holds only those of the
  // code check.
  window->states.Take();
  window->SendAction(join::Action::kCheckCode,
                     Variant::Object({{join::kMeetingCode, "123456789"}}));
  Wait();
  EXPECT_THAT(IdsOf(window->states.Take()),
              ElementsAre(State(join::State::kJoining), State(join::State::kJoinEnded),
                          State(join::State::kCodeRejected)));
  EXPECT_THAT(window->toasts, SizeIs(1));

  const auto item = [](std::string_view password) {
    return Variant::Object(
        {{join::kMeetingCode, MeetingDirectory::kPasswordCode}, {join::kPassword, password}});
  };
  // No wait follows: the prompt has to change while the action itself is handled.
  window->SendAction(join::Action::kJoin, item("1111"));
  const auto dialog = [&] { return window->properties.Last(join::Property::kPasswordDialog); };
  EXPECT_EQ(dialog(), Describe(PasswordPrompt::kWrong));
  window->SendAction(join::Action::kCancelPassword);
  EXPECT_EQ(dialog(), Describe(PasswordPrompt::kClosed));
  EXPECT_FALSE(World::Get<Meeting>().in_meeting());

  World::Get<Network>().up.Set(false);
  // The password is correct this time, so only the missing network can refuse the join.
  window->SendAction(join::Action::kJoin, item(MeetingDirectory::kPassword));
  EXPECT_THAT(window->toasts, SizeIs(2));
  // The states were last taken after the code check, so this also covers the wrong password and
  // the cancelled prompt: neither may send one.
  EXPECT_THAT(window->states.Take(), IsEmpty());
  EXPECT_FALSE(World::Get<Meeting>().in_meeting());
}

TEST_F(RefusalsTest, AGuestWhoLeavesThePhoneCheckIsNotLetIn) {
  namespace join = contract::join_meeting;
  namespace check = contract::guest_check_phone;
  const auto window = ModelProbe::Attach(join::kModelId);
  // Clears the older states first, so that a later count covers this run alone.
  const auto check_code = [&] {
    window->states.Take();
    window->SendAction(
        join::Action::kCheckCode,
        Variant::Object({{join::kMeetingCode, MeetingDirectory::kCheckedGuestsCode}}));
    Wait();
  };
  // Counts instead of asking whether there is one, so that an acceptance sent twice would fail
  // too. It also uses up the recorded states, so a second call starts from zero.
  const auto accepted = [&] {
    return std::ranges::count(IdsOf(window->states.Take()), State(join::State::kCodeAccepted));
  };
  const auto form = [](std::string_view code) {
    return Variant::Object({{check::Key::kArea, "1"},
                            {check::Key::kPhone, "2025550100"},
                            {check::Key::kSmsCode, code}});
  };

  check_code();
  auto page = ModelProbe::Attach(check::kModelId, {}, Module::kLogin);
  page->SendAction(check::Action::kCheck, form("000000"));
  Wait();
  EXPECT_THAT(page->toasts, SizeIs(1));
  page.reset();  // The user closes the page.
  EXPECT_EQ(accepted(), 0);
  EXPECT_FALSE(World::Get<Guest>().phone_confirmed);

  // The check has to be started again from the meeting code, with a new page. Exactly one
  // acceptance is expected, so the abandoned first run must not be answered as well.
  check_code();
  page = ModelProbe::Attach(check::kModelId, {}, Module::kLogin);
  page->SendAction(check::Action::kCheck, form(Account::kSmsCode));
  Wait();
  EXPECT_EQ(accepted(), 1);
}

TEST_F(RefusalsTest, ACancelledUpdateDownloadGoesNoFurther) {
  namespace update = contract::update;
  const auto page = ModelProbe::Attach(update::kModelId);
  page->SendAction(update::Action::kAccept);
  clock_.Advance(1000);
  // Proves that the download was under way, as cancelling one that never began would show nothing.
  // Taking the states also empties the record for the check after the cancel.
  ASSERT_FALSE(page->states.Take().empty());

  page->SendAction(update::Action::kCancelDownload);
  clock_.Advance(60'000);
  EXPECT_THAT(page->states.Take(), IsEmpty());

  // A new download starts from nothing.
  page->SendAction(update::Action::kAccept);
  clock_.Advance(60'000);
  const std::vector<test::Sent> states = page->states.Take();
  // Stops the test here if nothing was sent, since back() on an empty vector is undefined.
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().id, State(update::State::kDownloadFinished));
  // The finished state marks the end of the download, not its success: its argument reports a
  // failure here.
  EXPECT_EQ(states.back().argument[update::kDownloadFailed], true);
}

TEST_F(RefusalsTest, AStoppedConversionGoesNoFurther) {
  namespace progress = contract::record_progress;
  const auto dialog = ModelProbe::Attach(progress::kModelId, {progress::Property::kProgress});
  // No action starts the conversion; with the page attached, letting time pass is enough. More
  // than one progress value shows that it is really running.
  clock_.Advance(2 * kServerDelayMs);
  ASSERT_GT(dialog->properties.Count(progress::Property::kProgress), 1);

  dialog->SendAction(progress::Action::kCancel);
  ASSERT_THAT(dialog->routes.Take(), SizeIs(1));  // Closes the page.
  // Discards the progress made before the cancel, so that a single later step would be noticed.
  dialog->properties.Take();
  clock_.Advance(60'000);
  EXPECT_THAT(dialog->properties.Take(), IsEmpty());
  EXPECT_THAT(dialog->routes.Take(), IsEmpty());
}

}  // namespace
}  // namespace demo
