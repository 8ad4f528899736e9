/*
 * Checks how the client reads its command line and builds the one for the launcher. Tables pair
 * arguments with the parent process id, launcher parameters or launch address expected from them.
 * The relaunch tests compare the text exactly, then split it again to see that the arguments keep
 * their bounds.
 */
#include "app/launch_arguments.h"

#include <windows.h>

#include <gmock/gmock.h>

#include "basalt/command_line.h"
#include "basalt/strings.h"

namespace {

using Strings = std::vector<std::wstring>;
using testing::ElementsAre;
using testing::Pair;

// Wraps the JSON as an argument carries it: a prefix, then Base64.
std::wstring Ruvion(std::string_view json) {
  return L"--ruvion=" + basalt::ToWide(Util::Encode::Base64Encode(json));
}

TEST(LaunchArgumentsTest, ParentProcessArgumentIsTheLastAndANumber) {
  // The prefix must match in case and begin the last argument, and the program's own name in first
  // place doesn't count. The id is a nonzero decimal that fits a DWORD: 99999999999 exceeds
  // 4294967295, so it is refused rather than wrapped.
  const std::pair<Strings, std::optional<DWORD>> kCases[] = {
      {{L"a.exe", L"x", L"--ppid=12"}, 12},
      {{L"a.exe", L"--ppid=12", L"x"}, std::nullopt},
      {{L"a.exe", L"x--ppid=1"}, std::nullopt},
      {{L"a.exe", L"--PPID=1"}, std::nullopt},
      {{L"a.exe", L"--ppid="}, std::nullopt},
      {{L"a.exe", L"--ppid=0"}, std::nullopt},
      {{L"a.exe", L"--ppid=1x"}, std::nullopt},
      {{L"a.exe", L"--ppid=99999999999"}, std::nullopt},
      {{L"--ppid=1"}, std::nullopt},
      {CopyArguments(-1, nullptr), std::nullopt},
  };
  for (const auto& [arguments, id] : kCases) {
    EXPECT_EQ(ParentProcessArgument(arguments), id) << arguments.back();
  }
}

// Neither is this process's parent. ProcessTest names the real parent, which runs another program.
TEST(LaunchArgumentsTest, AProcessThatIsNoParentIsNoLauncher) {
  for (const DWORD named : {DWORD{1}, GetCurrentProcessId()}) {
    EXPECT_FALSE(IsStartedByLauncher(Strings{L"a.exe", L"--ppid=" + std::to_wstring(named)}))
        << named;
  }
}

TEST(LaunchArgumentsTest, LauncherParamsNeedExactlyOneEqualsSignAndAValue) {
  // "a=b=c" and "k=v=" have two equals signs and "--pid=" has no value, so they drop out. The
  // later "--x=2" replaces "--x=1", and the result is in key order, not in order of arrival.
  EXPECT_THAT(ParseLauncherParams(
                  Strings{L"a.exe", L"--x=1", L"a=b=c", L"--pid=", L"k=v=", L"--x=2", L"--ppid=7"}),
              ElementsAre(Pair(L"--ppid", L"7"), Pair(L"--x", L"2")));
}

TEST(LaunchArgumentsTest, FindsTheLaunchUrl) {
  // The scheme matches in either case and comes back in lower case, while the rest keeps its own.
  // An address in the JSON needs something to end it, so the one cut short gives nothing. The
  // other scheme is rewritten when it follows "x/", but not when it begins the argument.
  const std::pair<std::wstring, std::wstring> kCases[] = {
      {L"orvane://page/join?code=1", L"orvane://page/join?code=1"},
      {L"ORVANE://Page/join?code=A", L"orvane://Page/join?code=A"},
      {L"orvane:/page", L""},
      {L"x orvane://page/join", L""},
      {L"", L""},
      {Ruvion(R"({"a":1,"url":"orvane://b?c=1","d":2})"), L"orvane://b?c=1"},
      {L"x" + Ruvion("{url:orvane://b}"), L"orvane://b"},
      {Ruvion(R"({"url":"orvane://cut)"), L""},
      {Ruvion(R"({"url":"https://b"})"), L""},
      {L"--ruvion=", L""},
      {L"--ruvion=*not Base64*", L""},
      {L"x/ltauth3rd4806d2ddf553eb8b://auth?platformId=lattix", L"orvane://auth?platformId=lattix"},
      {L"ltauth3rd4806d2ddf553eb8b://auth", L""},
  };
  for (const auto& [argument, url] : kCases) EXPECT_EQ(ExtractLaunchUrl(argument), url);
}

TEST(LaunchArgumentsTest, RelaunchCommandLineFollowsTheProtocol) {
  EXPECT_EQ(MakeRelaunchCommandLine(L"C:\\a b\\z.exe", L"D:\\", Strings{L"z.exe", L"one", L"two"}),
            LR"("C:\a b\z.exe" --command=startup --target="D:\orvane.dll" --originalcmd=one two  )"
            LR"(--shell="C:\a b\z.exe" --detach=0 --anrtimeout=50000 --pid= )"
            LR"(--module="D:\orvanelauncher.dll")");
}

TEST(LaunchArgumentsTest, ArgumentsCannotAddLauncherSwitches) {
  // Entries 2 and 6 look like switches and must vanish. The others hold spaces, quotes, tabs and
  // trailing backslashes, and must come back from the split unchanged, each as a single argument;
  // entry 1 stays joined to --originalcmd=, its own --target included.
  const Strings hostile = {L"z.exe",         L"orvane://a --target=evil.dll",
                           L"--module=evil", LR"(x" --shell=evil "y\)",
                           L"tab\t\\\\",     LR"(\\")",
                           L"--ppid=1"};
  const Strings parsed = basalt::SplitCommandLine(MakeRelaunchCommandLine(L"z", L"D:\\", hostile));
  EXPECT_THAT(parsed, ElementsAre(L"z", L"--command=startup", L"--target=D:\\orvane.dll",
                                  L"--originalcmd=" + hostile[1], hostile[3], hostile[4],
                                  hostile[5], L"--shell=z", L"--detach=0", L"--anrtimeout=50000",
                                  L"--pid=", L"--module=D:\\orvanelauncher.dll"));
}

}  // namespace
