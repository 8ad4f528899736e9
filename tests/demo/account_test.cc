/*
 * Checks how the demo's account answers credentials and how its state lives through a restart. A
 * test changes the account, starts the world again over the same data directory and reads the
 * account back. A changed password must still work then without standing in the state file as
 * plain text, and a damaged file must give a signed-out account and a line in the log.
 */
#include "demo/account/account.h"

#include <gmock/gmock.h>

#include <fstream>

#include "demo/core/configuration.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

using enum Account::Verdict;
using testing::HasSubstr;
using testing::Not;

class AccountTest : public testing::Test {
 protected:
  // Looked up on each call, so that a test that restarts the world holds no reference from before.
  static Account& account() { return World::Get<Account>(); }
  std::filesystem::path StateFile() const { return world_.data_directory() / "demo_state.json"; }

  test::DemoWorld world_;
};

TEST_F(AccountTest, RefusesWrongCredentials) {
  EXPECT_EQ(account().CheckPassword(Account::kPhoneNumber, Account::kInitialPassword), kAccepted);
  EXPECT_EQ(account().CheckPassword(Account::kPhoneNumber, ""), kWrongPassword);
  EXPECT_EQ(account().CheckPassword("2025550100", Account::kInitialPassword), kUnknownPhone);
  EXPECT_EQ(account().CheckSmsCode(Account::kPhoneNumber, Account::kSmsCode), kAccepted);
  EXPECT_EQ(account().CheckSmsCode(Account::kPhoneNumber, "654321"), kWrongCode);
}

// As in the product, whose UI names the data folder only once the world has started.
TEST_F(AccountTest, IsRestoredWhenTheFolderIsNamedAfterTheStart) {
  account().SignIn(Account::Identity::kPersonal);
  World::Start();
  World::Get<Configuration>().Configure(
      framework::Variant::Object({{"data_directory", world_.data_directory().wstring()}}));
  EXPECT_TRUE(account().signed_in());
}

TEST_F(AccountTest, SurvivesARestartWithoutSavingThePassword) {
  account().SignIn(Account::Identity::kCompany);
  account().SetNickname("林 \"Lin\"");
  ASSERT_TRUE(account().SetPassword("N3w-secret"));
  world_.Restart();

  EXPECT_TRUE(account().signed_in());
  EXPECT_EQ(account().identity(), Account::Identity::kCompany);
  EXPECT_EQ(account().nickname(), "林 \"Lin\"");
  EXPECT_EQ(account().CheckPassword(Account::kPhoneNumber, "N3w-secret"), kAccepted);
  EXPECT_EQ(account().CheckPassword(Account::kPhoneNumber, Account::kInitialPassword),
            kWrongPassword);
  std::ifstream file(StateFile());
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), Not(HasSubstr("N3w-secret")));
}

TEST_F(AccountTest, DamagedStateGivesDefaultsAndALogLine) {
  // Balanced brackets are well-formed JSON, so here it is the nesting of 100000 levels that must
  // be reported as damage instead of exhausting the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string(), std::string(R"({"account":{"signed_in":tr)"),
                                  std::string("[1]"), std::string("\"\xFF\""), deep}) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the restart reads it.
    std::ofstream(StateFile()) << text;
    // Only what the log gains from here on counts, or the line of an earlier round would satisfy
    // the check.
    const size_t logged = world_.ReadLog().size();
    world_.Restart();
    EXPECT_FALSE(account().signed_in());
    EXPECT_THAT(world_.ReadLog().substr(logged), HasSubstr("damaged"));
  }
}

}  // namespace
}  // namespace demo
