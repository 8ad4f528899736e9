/*
 * Drives the singleton application controller with a recorded runtime, shell and set of pages in
 * place of the real ones. Tests send it commands, mostly through the application's view model,
 * then check which pages, router requests, opened files or messages came out. The last tests need
 * no controller: they check the file signature, the module names and the crash reporter directly.
 */
#include "contract/application.h"

#include <gmock/gmock.h>

#include "basalt/resources.h"
#include "contract/guide.h"
#include "contract/router.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/application/application_controller.h"
#include "ui/application/crash_reporter.h"
#include "ui/application/installation.h"
#include "ui/controller/route_tables.h"
#include "util/shell/code_signature.h"

namespace {

namespace page = contract::page;
namespace router = contract::router;
using namespace contract::application;
using framework::Variant;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Command = test::RecordingPages::Command;

namespace launch = contract::scheme_launch;

// A name of the launcher's command line, as it hands it on.
constexpr char kParentProcess[] = "--ppid";

// The path of a file that surely exists, so that a refusal in these tests can't come from a
// missing file.
std::wstring ThisProgram() { return basalt::ModulePathOf(GetModuleHandleW(nullptr)); }

// The recorders are members, so they are in place before the constructor body sends kInit and are
// still there when the destructor sends kReleaseView. The controller outlives a test, which is why
// the view is released after each one.
class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() {
    RegisterMainRoutes();
    Call(kInit, Variant::Object({{kLauncherParams, Variant::Object({{kParentProcess, "1"}})}}));
  }
  ~ApplicationTest() override { Call(kReleaseView); }

  static void Call(std::string_view action, Variant params = {}) {
    ApplicationController::GetInstance().Call(action, std::move(params));
  }
  void Launch(const char* url, bool handle = true) {
    model_->SendCommand(Property::kSchemeRequest,
                        Variant::Object({{launch::kHandle, handle}, {launch::kSchemeUrl, url}}));
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingShell shell_;
  test::RecordingPages pages_{page::kInMeeting, page::kLoading, page::kMain, page::kDebug};
  // Comes from runtime_, which must therefore be declared before it.
  std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
};

TEST_F(ApplicationTest, InitConfiguresTheBackEnd) {
  // The fixture's constructor has already sent kInit, so the actions are waiting here: the
  // configuration, the word that it is done, and a list of module paths.
  const std::vector<test::Sent> actions = model_->actions.Take();
  ASSERT_EQ(actions.size(), 3u);
  const Variant& configuration = actions[0].argument;
  EXPECT_EQ(configuration[kLauncherParams][kParentProcess], "1");
  EXPECT_EQ(configuration[kLanguage], "zh-cn");
  EXPECT_THAT(configuration.GetStr(kDataDirectory), EndsWith("Roaming\\Brovik\\Orvane\\"));
  // Starts at "emp" so that the folder may be spelled Temp or temp.
  EXPECT_THAT(configuration.GetStr(kTempDirectory), EndsWith("emp\\Brovik\\Orvane\\"));
  EXPECT_EQ(actions[1], test::Sent(Action::kConfigured));
  EXPECT_THAT(actions[2].argument.AsArray(),
              Contains(Variant(installation::ModuleDirectory() + L"HV.dll")));
}

TEST_F(ApplicationTest, RaisesTheMeetingOrElseTheMainWindow) {
  Call(contract::command::kBringToTop);
  EXPECT_THAT(pages_.Take(),
              ElementsAre(Command(page::kLoading, "show"), Command(page::kMain, "bringtotop")));
  // From here on the meeting page answers the window query, so it is raised instead, and neither
  // the loading nor the main page gets a command. The second request comes from the view model
  // rather than through Call, and both ways lead to the same choice.
  pages_.AnswerQuery(page::kInMeeting, contract::query::kWindow, this);
  model_->SendCommand(Property::kRaise);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kInMeeting, "bringtotop")));
}

TEST_F(ApplicationTest, LaunchUrlGoesToTheMeetingPage) {
  // A request without parameters and one whose handle flag is false open nothing; of the three
  // requests here, just the last shows the page.
  model_->SendCommand(Property::kSchemeRequest);
  Launch("orvane://x", /*handle=*/false);
  Launch("orvane://y");
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kInMeeting, "show")));
  EXPECT_EQ(pages_.LastParams(page::kInMeeting)[launch::kSchemeUrl], "orvane://y");
  EXPECT_EQ(pages_.LastParams(page::kInMeeting)[contract::param::kFromWhere], page::kScheme);
  EXPECT_EQ(runtime_.Models(contract::scheme_launch::kModelId).size(), 1u);
}

TEST_F(ApplicationTest, SingleSignOnAnswerGoesToTheGuidePage) {
  // The scheme is in capitals on purpose: it must be recognised regardless of case, yet reach the
  // guide page as it was written.
  constexpr char kAnswer[] = "ORVANE://auth/sso?sso_auth_code=a";
  model_->SendCommand(Property::kSchemeRequest,
                      Variant::Object({{launch::kHandle, true},
                                       {launch::kSchemeUrl, kAnswer},
                                       {contract::guide::kSsoAuthCode, "a"}}));
  const std::vector<Variant> requests = runtime_.TakeRouterRequests();
  // The first request opens the guide page and the second calls its login method, so their order
  // matters.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], Variant::Object({{router::kScheme, page::kGuide}}));
  EXPECT_EQ(requests[1][router::kMethod], "sso_login");
  EXPECT_EQ(requests[1][router::kParam][launch::kSchemeUrl], kAnswer);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kLoading, "bringtotop")));
}

// The meeting page answers what it cannot use as it answers an unknown meeting code.
TEST_F(ApplicationTest, AnythingElseGoesToTheMeetingPage) {
  // The first address has text before the scheme, the second holds the sign-on address inside its
  // query, and the third is the right address with an empty code. None may reach the router.
  const std::pair<const char*, const char*> kRequests[] = {
      {"x orvane://auth/sso?sso_auth_code=a", "a"},
      {"orvane://page/inmeeting?r=orvane://auth/sso", "a"},
      {"orvane://auth/sso?code=a", ""},
  };
  for (const auto& [url, code] : kRequests) {
    model_->SendCommand(Property::kSchemeRequest,
                        Variant::Object({{launch::kHandle, true},
                                         {launch::kSchemeUrl, url},
                                         {contract::guide::kSsoAuthCode, code}}));
    EXPECT_THAT(runtime_.TakeRouterRequests(), IsEmpty()) << url;
    EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kInMeeting, "show"))) << url;
  }
}

TEST_F(ApplicationTest, OnlyASignedInstallerThatStartedEndsTheClient) {
  // The rows build on one another, because the shell's list of opened files is not emptied between
  // them. The empty path, the missing file and the unsigned file leave it at 0. A signed installer
  // that fails to start counts as an attempt, giving 1, but the client goes on; the last one
  // starts, giving 2, and ends the client. The first two rows claim a signature, so something
  // other than the signature has to refuse them.
  const struct {
    std::wstring path;
    bool is_signed, starts;
    size_t opened;
    bool ended;
  } kCases[] = {
      {L"", true, true, 0, false},
      {L"C:\\missing.exe", true, true, 0, false},
      {ThisProgram(), false, true, 0, false},
      {ThisProgram(), true, false, 1, false},
      {ThisProgram(), true, true, 2, true},
  };
  for (const auto& [path, is_signed, starts, opened, ended] : kCases) {
    shell_.files_are_signed = is_signed;
    shell_.opening_succeeds = starts;
    // Drops what earlier steps logged, so that the count below covers this row alone.
    runtime_.TakeLog();
    model_->EnterState(State::kInstallerReady, Variant::Object({{kPath, path}}));
    ASSERT_EQ(shell_.opened.size(), opened);
    EXPECT_EQ(shell_.process_ended, ended);
    // A refused or failed installer logs the error exactly once, and a started one logs none:
    // !ended compares as 1 or 0.
    EXPECT_EQ(std::ranges::count(runtime_.TakeLog(), "an error occurred."), !ended);
  }
  EXPECT_TRUE(shell_.opened.back().parameters.starts_with(L"/UpgradeType=0 /Language="));
}

TEST_F(ApplicationTest, ResourceFailureEndsTheClient) {
  // The property's value decides, not its arrival: false must leave the user undisturbed.
  model_->SendCommand(Property::kResourceFailure, false);
  EXPECT_THAT(shell_.messages, IsEmpty());
  model_->SendCommand(Property::kResourceFailure, true);
  EXPECT_THAT(shell_.messages, ElementsAre(L"资源加载失败，请重新安装程序。"));
  EXPECT_TRUE(shell_.process_ended);
}

TEST(InstallationTest, UnsignedFileFailsTheRealSignatureCheck) {
  // Uses the real check instead of the recorded shell, so the test program itself must be unsigned
  // for this to hold.
  EXPECT_FALSE(util::IsSignedByPublisher(ThisProgram()));
  EXPECT_FALSE(util::IsSignedByPublisher(L"C:\\missing.exe"));
}

TEST(InstallationTest, OwnModulesAreKnownByTheirExactName) {
  // Forward slashes separate folders too. The name after the last one is compared whole and with
  // its case: hv.dll differs from HV.dll in case, and myHV.dll merely ends with it.
  EXPECT_TRUE(installation::IsOwnModule(L"C:/a/zazozadov.exe"));
  EXPECT_FALSE(installation::IsOwnModule(L"C:\\a\\hv.dll"));
  EXPECT_FALSE(installation::IsOwnModule(L"C:\\a\\myHV.dll"));
}

// Keeps what the reporter tells it, and fails the test if it is released.
struct RecordingAgent : ICrashAgent {
  void Release() override { ADD_FAILURE() << "the agent must outlast the client"; }
  void SetLogFileCallback(LogFileCallback callback, void* context) override {
    // Callback and context are copied into the closure, so the test can ask for the log long after
    // the registering call has returned.
    ask_for_log = [=, this] { callback(this, context); };
  }
  void SetLogFile(const wchar_t* path, int) override { log_file = path; }
  void SetUserId(uint64_t id) override { user.id = id; }
  // The length bounds the text, so no terminator is relied on.
  void SetUserText(const wchar_t* text, size_t length) override { user.name.assign(text, length); }
  void SetUserAccount(int number, int, const wchar_t*) override { user.number = number; }

  std::function<void()> ask_for_log;
  std::wstring log_file;
  CrashUser user;
};

TEST(CrashReporterTest, AgentLearnsTheUserAndCanAskForTheLogAfterTeardown) {
  RecordingAgent agent;
  {
    CrashReporter reporter;
    reporter.SetUser("1234_alice");
    reporter.Start(&agent, L"C:\\a folder with the logs\\");
  }
  EXPECT_EQ(agent.user.id, 0x6384e2b2u);
  EXPECT_EQ(agent.user.number, 1234);
  EXPECT_EQ(agent.user.name, L"alice");
  agent.ask_for_log();
  EXPECT_TRUE(agent.log_file.starts_with(L"C:\\a folder with the logs\\ovp_20"));

  // The opposite order: a user set after Start must reach the agent just as one set before it
  // does.
  CrashReporter started;
  started.Start(&agent, L"C:\\logs\\");
  started.SetUser("77_bob");
  EXPECT_EQ(agent.user.number, 77);
  EXPECT_EQ(agent.user.name, L"bob");

  // Nothing at all, no underscore, a number that isn't one, and a number too large for a 32-bit
  // int give the unknown id.
  for (const char* malformed : {"", "1234", "x_alice", "99999999999_alice"}) {
    EXPECT_EQ(ParseCrashUser(malformed).id, CrashUser::kUnknownId) << malformed;
  }
}

}  // namespace
