#include "support/client/client.h"

#include <gtest/gtest.h>

#include <iterator>

#include "app/interface.h"
#include "basalt/i18n.h"
#include "demo/application/client.h"
#include "demo/core/world.h"
#include "util/app_settings.h"

namespace test {

// The client takes its language from the user's settings, so these get the tests' own.
Client::Client() {
  util::app::SyncInstallTime();
  util::app::SetGloabalizationLanguage(ZRI18N::GetLanguage());
}

Client::~Client() { Quit(); }

void Client::Start(std::wstring launch_argument) {
  started_ = true;
  exit_code_.reset();
  // Only this start is judged: a quit just before may rightly have ended the process.
  shell.process_ended = false;
  user.Start([this, argument = std::move(launch_argument)]() mutable {
    std::wstring program = util::app::GetAppExeName();
    wchar_t* argv[] = {program.data(), argument.data()};
    exit_code_ = Orvane().Run(std::size(argv), argv);
  });
  user.WaitUntil([] { return demo::World::Get<demo::Client>().started(); });
  EXPECT_FALSE(shell.process_ended) << "start-up found the installation damaged";
}

void Client::HandOff(std::wstring launch_argument) {
  user.Start([argument = std::move(launch_argument)]() mutable {
    std::wstring program = util::app::GetAppExeName();
    wchar_t* argv[] = {program.data(), argument.data()};
    Orvane().Show(std::size(argv), argv);
  });
}

int Client::WaitForExit() {
  user.WaitUntil([this] { return !running(); });
  return exit_code_.value_or(-1);
}

void Client::Quit() {
  if (!running()) return;
  user.Start([] { demo::World::Get<demo::Client>().Quit(); });
  WaitForExit();
}

void Client::Restart() {
  Quit();
  world.Restart();
  Start();
}

}  // namespace test
