// Prints "name value floor" for each figure that is named on the command line.
#include <set>
#include <string>
#include <thread>

#include "app/interface.h"
#include "basalt/timer.h"
#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/account/account.h"
#include "demo/application/client.h"

using namespace bench;

int main(int argc, char** argv) {
  const std::set<std::string> wanted(argv + 1, argv + argc);
  const std::pair<const char*, void (*)()> kFigures[] = {
      {"repaint", MeasureRepaint},
      {"open", MeasureOpen},
      {"scroll", MeasureScroll},
      {"video", MeasureVideo},
      {"latency", MeasureLatency},
      {"growth", MeasureGrowth},
      {"memory_meeting", MeasureMeetingMemory},
      {"memory_meeting_no_video", MeasureMeetingMemoryWithoutVideo},
      {"members", MeasureMembers},
      {"member_search", MeasureMemberSearch},
      {"interpretation", MeasureInterpretation},
      {"chat_open", MeasureChatOpen},
      {"chat_paste", MeasureChatPaste},
      {"ink", MeasureInk},
      {"ink_long", MeasureLongInk},
      {"annotation_ink", MeasureAnnotationInk},
      {"settings_open", MeasureSettingsOpen},
      {"settings_tab", MeasureSettingsTab},
      {"schedule_open", MeasureScheduleOpen},
      {"chat", MeasureChat},
      {"history", MeasureHistory}};

  Landmark home;
  std::thread measuring;
  demo::World::Start();
  basalt::Post([&] {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    measuring = std::thread([&] {
      home = FindHomeLandmark();
      for (const auto& [name, measure] : kFigures) {
        if (wanted.contains(name)) measure();
      }
      basalt::Post([] { demo::World::Get<demo::Client>().Quit(); });
    });
  });

  wchar_t program[] = L"orvane_bench.exe";
  wchar_t* arguments[] = {program};
  Orvane().Run(1, arguments);
  measuring.join();
  // The memory and idle figures are read from the client that the last start left at home, which
  // must be an ordinary one and not one of the starts with many saved preferences.
  if (wanted.contains("state_load")) MeasureStateLoad(home);
  if (wanted.contains("start_big_background")) MeasureBigBackground(home);
  if (wanted.contains("start")) MeasureStart(home);
}
