#include "support/client/client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "app/interface.h"
#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "demo/application/client.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "hv/inspect.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"
#include "util/app_settings.h"

namespace test {
namespace {

// The lines of the log that say why a start ended the process.
std::string StartUpFailures(const std::string& log) {
  std::string failures;
  for (size_t start = 0; start < log.size();) {
    const size_t end = std::min(log.find('\n', start), log.size());
    const std::string_view line(log.data() + start, end - start);
    if (line.find("damaged") != line.npos || line.find("cannot") != line.npos ||
        line.find("err") != line.npos) {
      failures.append(line).push_back('\n');
    }
    start = end + 1;
  }
  return failures;
}

}  // namespace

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
  EXPECT_FALSE(shell.process_ended) << "start-up found the installation damaged:\n"
                                    << StartUpFailures(world.ReadLog());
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

void Client::ScrollHomeTo(const Target& text) {
  constexpr int kRowHeight = 60;  // Room below the text for the rest of its row.
  const auto whole = [&] {
    if (!user.IsShown(text)) return false;
    const RECT list = user.WaitUntilShown("MeetingListListView")->GetScreenRect();
    return user.WaitUntilShown(text)->GetScreenRect().bottom + kRowHeight / 2 <= list.bottom;
  };
  user.WaitUntilShown("MeetingItemFrame");
  for (int turn = 0; turn < 10 && !whole(); ++turn) {
    user.Wheel("MeetingListListView", -4);
    user.WaitUntilGone("LoadingMoreFrame");
  }
}

hv::Ref<IHVFrame> Client::HomeRowOf(const std::wstring& subject) {
  const auto list = ATL::QueryAs<IOVListView>(Target("MeetingListListView").Find());
  if (!list) return nullptr;
  // Rows are counted from the list's first, which may lie above what shows.
  for (int index = 0; index < 500; ++index) {
    IHVFrame* const row = list->GetVisibleItem(index);
    const hv::Ref<IHVFrame> label = row ? FindOptionalChild<IHVFrame>(row, L"subject") : nullptr;
    if (label && !label->IsHidden() && hv::inspect::GetText(label) == subject) return row;
  }
  return nullptr;
}

void Client::OpenSeriesWindow(const std::wstring& subject) {
  // A series window left open from before may lie over home's list, and shows the subject too:
  // the user closes it before turning to home.
  if (user.IsShown("PeriodMeetingInfoWnd")) {
    user.Click("PeriodMeetingInfoWnd/closebutton");
    user.WaitUntilGone("PeriodMeetingInfoWnd");
  }
  ScrollHomeTo(Text(subject));
  // With room below it for its row inside home's window, which the list may reach beyond.
  for (int turn = 0; turn < 5; ++turn) {
    const RECT home = user.Find("LoadingWnd")->GetScreenRect();
    if (user.WaitUntilShown(Text(subject))->GetScreenRect().bottom + 60 <= home.bottom) break;
    user.Wheel("MeetingListListView", -1);
  }
  // The row of home's list, not another element that shows the subject; its more button shows
  // while the pointer rests on it.
  hv::Ref<IHVFrame> row;
  if (!user.WaitUntil([&] { return (row = HomeRowOf(subject)) != nullptr; })) return;
  user.Hover(row);
  const hv::Ref<IHVFrame> more = FindOptionalChild<IHVFrame>(row, L"moreBtn");
  if (!more) {
    ADD_FAILURE() << "home's row of " << basalt::ToUtf8(subject) << " has no more button";
    return;
  }
  user.Click(more);
  user.Click(Text(basalt::ToWide(demo::Text("IDS_DEMO_ROW_OCCURRENCES"))));
  user.WaitForText("PeriodMeetingInfoWnd/MeetingTitle", subject);
}

}  // namespace test
