/*
 * Checks the helpers for text, settings and system services by their results alone. The text tests
 * work on plain values, apart from the nickname, which asks a settings channel served by a
 * recording runtime. The settings tests run with both registry roots redirected to keys made for
 * this process. The system tests touch state shared beyond a single call, such as named mutexes,
 * the screen saver setting and the thread's message queue.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"
#include "util/app_settings.h"
#include "util/app_system.h"
#include "util/app_text.h"
#include "util/device.h"

namespace util::app {
namespace {

TEST(AppTextTest, GroupsCodes) {
  const std::wstring digits = L"12345678901234567890";
  // The length says how many of the digits are used. Up to 10 they go 3, 3 and the rest; 11 go 3,
  // 4, 4; from 12 on they go 4, 4 and the rest, so 14 end in a group of six.
  const std::pair<size_t, std::wstring> kMeetingCodes[] = {{0, L""},
                                                           {3, L"123"},
                                                           {4, L"123  4"},
                                                           {6, L"123  456"},
                                                           {7, L"123  456  7"},
                                                           {10, L"123  456  7890"},
                                                           {11, L"123  4567  8901"},
                                                           {12, L"1234  5678  9012"},
                                                           {14, L"1234  5678  901234"}};
  for (const auto& [length, grouped] : kMeetingCodes) {
    EXPECT_EQ(FormatMeetingCode(digits, length), grouped);
  }
  EXPECT_EQ(FormatRoomsCode(digits, 15), L"123  456  789  012  345");
  // A length beyond the text is cut to the 20 digits there are. Four groups of three use 12, and
  // the last group takes the other 8.
  EXPECT_EQ(FormatRoomsCode(digits, 99), L"123  456  789  012  34567890");
  // Six digits are too few for a code and give nothing, while seven come back without their
  // spaces.
  EXPECT_EQ(StripMeetingCode(L"123  456"), "");
  EXPECT_EQ(StripMeetingCode(L"123  456  7"), "1234567");
}

TEST(AppTextTest, ReadsColors) {
  // Six digits get an opaque alpha of FF, and eight bring their own. Text of the wrong length
  // falls back to the second string, and to white if that is no use either. The word purple has
  // six letters and comes out as opaque black, not as the fallback.
  const struct {
    const char *text, *fallback;
    uint32_t color;
  } kCases[] = {
      {"#112233", "", 0xFF112233},   {"0x112233", "", 0xFF112233},    {"112233", "", 0xFF112233},
      {"#FF112233", "", 0xFF112233}, {"#123", "#000000", 0xFF000000}, {"#123", "", 0xFFFFFFFF},
      {"######", "#", 0xFFFFFFFF},   {"purple", "", 0xFF000000},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(ColorFromUtf8(test.text, test.fallback), test.color) << test.text;
  }
}

TEST(AppTextTest, CutsAtWholeCharacters) {
  EXPECT_EQ(CutTextByWidth(L"abcd", 3), L"abc");
  // A small letter is one wide and a capital two. Characters are added until the width reaches the
  // limit, and the one that crosses it is kept: A makes 2, B makes 4, and the cut comes there.
  EXPECT_EQ(CutTextByWidth(L"ABCD", 3), L"AB");
  EXPECT_EQ(CutTextByNonAsciiWidth(L"ABCD", 3), L"ABC");
  EXPECT_EQ(CutTextByNonAsciiWidth(L"一二三", 3), L"一二");
  EXPECT_EQ(CutTextByWidth(L"a😀b", 3), L"a😀");
  // The limit is tested after a character has been added, so a limit of 0 still lets one through.
  EXPECT_EQ(CutTextByWidth(L"ab", 0), L"a");
  EXPECT_EQ(CutTextByWidth(L"", 0), L"");
}

TEST(AppTextTest, TheDefaultNicknameIsTheLastOneElseTheLoginName) {
  test::RecordingAppRuntime runtime;
  std::wstring last_name;
  // The handler reads last_name by reference, so each later assignment changes the next answer.
  // While it is empty, the login name is used.
  runtime.Channel(contract::Channel::kSettings)
      .Serve(contract::settings_channel::Code::kQueryNickname, [&](const framework::Variant&) {
        return framework::Variant::Object(
            {{contract::settings_channel::kCustomNickname, last_name}});
      });
  EXPECT_NE(GetDefaultNickname(), L"");
  EXPECT_EQ(GetDefaultNickname(), device::GetSystemUserName());
  last_name.assign(20, L'a');
  EXPECT_EQ(GetDefaultNickname(), last_name);
  last_name.assign(25, L'a');
  // Twenty characters fit as they are; with 25, the first 20 stay and three dots follow.
  EXPECT_EQ(GetDefaultNickname(), std::wstring(20, L'a') + L"...");
}

// Points both registry roots of this process at empty keys of its own.
class AppSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's keys.
    const std::wstring sandbox = L"Software\\OrvaneTest" + std::to_wstring(GetCurrentProcessId());
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, sandbox.c_str(), sandbox_.Receive()), 0);
    // sandbox_ was opened under the real root, so its handle still leads to the sandbox after
    // HKEY_CURRENT_USER has been redirected, and the order of the two roots does not matter.
    for (const auto& [root, name] :
         {std::pair(HKEY_LOCAL_MACHINE, L"machine"), std::pair(HKEY_CURRENT_USER, L"user")}) {
      basalt::UniqueKey key;
      ASSERT_EQ(RegCreateKeyW(sandbox_.Get(), name, key.Receive()), 0);
      ASSERT_EQ(RegOverridePredefKey(root, key.Get()), 0);
    }
  }

  void TearDown() override {
    // Passing null restores the real root. Both are restored before the tree is deleted, so no
    // root points at a key that is going away.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(sandbox_.Get(), nullptr);
  }

  static void Install(const char* time, const char* language) {
    // With the roots redirected this writes to the sandbox, so the machine's real settings stay as
    // they are.
    SetRegValueByKey(HKEY_LOCAL_MACHINE, GetAppRegistryKey(), L"InstallTime", time);
    SetRegValueByKey(HKEY_LOCAL_MACHINE, GetAppRegistryKey(), L"Installer Language", language);
  }

  // The registry redirection does not cover this file, so the language test removes it before and
  // after. The path is worked out before SetUp runs.
  const std::filesystem::path settings_file_ = GetConfigInfoPath();
  basalt::UniqueKey sandbox_;
};

TEST_F(AppSettingsTest, TheInstallersLanguageHoldsUntilTheUserPicksOne) {
  std::filesystem::remove(settings_file_);
  EXPECT_FALSE(IsNewInstall());
  EXPECT_EQ(GetCurrnetLanguage(), "zh-cn");
  EXPECT_NE(GetAppDisplayName(), L"Orvane");

  Install("1", "1041");
  EXPECT_TRUE(SetGloabalizationLanguage("ko"));
  // The user's choice was stored, but the installer's language, 1041 for Japanese, wins as long as
  // its install time has not been synced.
  EXPECT_EQ(GetCurrnetLanguage(), "ja");

  SyncInstallTime();
  EXPECT_EQ(GetCurrnetLanguage(), "ko");
  EXPECT_EQ(GetAppDisplayName(), L"Orvane");

  // A different install time counts as a new installation, so the stored ko is passed over again.
  // 2057 leads to zh-cn.
  Install("2", "2057");
  EXPECT_EQ(GetCurrnetLanguage(), "zh-cn");

  // A language without texts is no reason to refuse to start.
  SyncInstallTime();
  EXPECT_TRUE(SetGloabalizationLanguage("tlh"));
  EXPECT_EQ(GetCurrnetLanguage(), "zh-cn");
  std::filesystem::remove(settings_file_);
}

TEST_F(AppSettingsTest, OddRegistryValuesAreHarmless) {
  basalt::UniqueKey key;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"odd", key.Receive()), 0);
  // 256 wide characters fill the 512 bytes written below exactly, with no final null. The reader
  // must stop at the stored size.
  const std::wstring unterminated(256, L'x');
  RegSetValueExW(key.Get(), L"full", 0, REG_BINARY,
                 reinterpret_cast<const BYTE*>(unterminated.data()), 512);
  SetRegValueByKey(HKEY_CURRENT_USER, L"odd", L"long", std::string(300, 'x'));

  EXPECT_EQ(GetRegValueByKey(HKEY_CURRENT_USER, L"odd", L"full"), std::string(256, 'x'));
  // A value too long for the reader gives an empty string, not a shortened one.
  EXPECT_EQ(GetRegValueByKey(HKEY_CURRENT_USER, L"odd", L"long"), "");
}

TEST(AppSystemTest, AUniqueMutexHasOneHolderAtATime) {
  const std::wstring name = L"OrvaneTest" + std::to_wstring(GetCurrentProcessId());
  basalt::UniqueHandle first = CreateUniqueMutex(name);
  EXPECT_TRUE(first);
  // The name is still held by first, so this attempt comes back empty.
  EXPECT_FALSE(CreateUniqueMutex(name));
  ReleaseUniqueMutex(&first);
  EXPECT_TRUE(CreateUniqueMutex(name));
}

TEST(AppSystemTest, TheScreenSaverReturnsToWhatTheUserHad) {
  const auto is_active = [] {
    BOOL active = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    return active != FALSE;
  };
  for (const bool users_choice : {true, false}) {
    // The last argument of 0 changes the setting for the session without writing it to the user's
    // profile.
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, users_choice, nullptr, 0);
    // Nothing has been disabled yet, so this must not switch on a screen saver the user had turned
    // off.
    EnableScreenSaver();
    EXPECT_EQ(is_active(), users_choice);
    DisableScreenSaver();
    // The second call finds the screen saver already off and must not remember that as the user's
    // choice. One enable then undoes both.
    DisableScreenSaver();
    EXPECT_FALSE(is_active());
    EnableScreenSaver();
    EXPECT_EQ(is_active(), users_choice);
  }
}

TEST(AppSystemTest, OpeningAMissingFileFailsWithoutADialog) {
  EXPECT_FALSE(ShellOpen(L"C:\\missing\\file.txt"));
}

TEST(AppSystemTest, ARestartEndsTheLoopWithItsCode) {
  QuitForRestart();
  // The quit message is already waiting, so the loop below ends by itself: GetMessageW returns 0
  // for it and leaves the exit code in wParam.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 2001u);
  EXPECT_EQ(GetExitCode(), 2001);
}

}  // namespace
}  // namespace util::app
