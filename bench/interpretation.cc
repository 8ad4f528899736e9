/*
 * Times the opening of the interpretation page, from its show command until its window is found,
 * with an empty window as the floor. The demo is given 60 interpreters beforehand, so that each
 * opening has the same long list to work with. The measuring thread sends commands through
 * OnMainThread and itself only sleeps and waits.
 */
#include "contract/interpretation.h"

#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "demo/core/world.h"
#include "demo/interpretation/interpretation.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

using framework::Variant;
namespace interpretation = contract::interpretation;

// As many interpreters as a meeting may have, each with a pair of languages.
Variant Interpreters(int count) {
  auto entries = Variant::Array();
  for (int i = 0; i < count; ++i) {
    const auto language = [](int64_t identifier, const char* name) {
      return Variant::Object(
          {{interpretation::kIdentifier, identifier}, {interpretation::kName, name}});
    };
    entries.Append(Variant::Object(
        {{interpretation::kType, interpretation::kTypeMember},
         {interpretation::kUserInfo,
          Variant::Object({{interpretation::kNickname, "Interpreter " + std::to_string(i)},
                           {interpretation::kAppUid, "member-" + std::to_string(i)}})},
         {interpretation::kEnable, true},
         {interpretation::kLanguageList,
          Variant::Array({language(1, "English"), language(2, "Chinese")})}}));
  }
  return entries;
}

}  // namespace

void MeasureInterpretation() {
  constexpr DWORD kSettleMs = 100;
  OnMainThread([] { demo::World::Get<demo::Interpretation>().interpreters = Interpreters(60); });
  // Written by each opening and read by the floor, which thus gets the place and size of the
  // window just measured.
  RECT rect = {};
  ReportInTurn(
      "interpretation", 15,
      [&] {
        Sleep(kSettleMs);
        const double opening = TimeMs([] {
          OnMainThread([] { CallPage(contract::page::kSimultaneous, contract::command::kShow); });
          WaitUntilShown(L"SimultaneousWnd");
        });
        // The rectangle is read before the close command, while the window can still be found.
        OnMainThread([&] {
          rect = FindShown(L"SimultaneousWnd")->GetScreenRect();
          CallPage(contract::page::kSimultaneous, contract::command::kClose);
        });
        // A window still on screen would end the next sample's wait at once.
        WaitUntilShown(L"SimultaneousWnd", false);
        return opening;
      },
      [&] { return TimeEmptyWindow(rect); });
}

}  // namespace bench
