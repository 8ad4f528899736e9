/*
 * Shows the network check in a window of its own and passes the user's actions on to it. The check
 * lives in the world and does the work; its changed signal leads to Refresh, which publishes the
 * state of the title and buttons and then the list of results. Both are rebuilt from the check
 * each time, so the fold state of the server lines is the one thing that the model remembers
 * itself.
 */
#include <string>
#include <string_view>

#include "contract/network_detector.h"
#include "contract/pages.h"
#include "demo/core/model.h"
#include "demo/meeting/network_check.h"
#include "demo/setting/network_check_texts.h"

namespace demo {
namespace {

using namespace contract::network_detector;

// Where the demo's meeting servers stand, with the latency that each adds to the user's own.
struct ServerSite {
  // The id of a text, looked up when the line is built.
  const char* city;
  int extra_latency_ms;
};
constexpr ServerSite kSites[] = {{"IDS_DEMO_NETCHECK_SITE_NEAR", 0},
                                 {"IDS_DEMO_NETCHECK_SITE_FAR", 148}};

// UTF-16 units of a UTF-8 text, as the window counts its highlight.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char byte : utf8) {
    const auto value = static_cast<unsigned char>(byte);
    if ((value & 0xC0) == 0x80) continue;
    units += value >= 0xF0 ? 2 : 1;
  }
  return units;
}

// The network check window over the world's check, which the settings tab shows as well. Opening
// the window starts a check.
class NetworkDetectorModel : public ModelOf<Contract> {
 public:
  NetworkDetectorModel() {
    On(Action::kDetect, [this] { check_.Start(); });
    On(Action::kQuit, [this] { check_.Quit(); });
    On(Action::kClose, [this] { ClosePage(contract::page::kNetworkDetector); });
    On(Action::kCopy, &NetworkDetectorModel::Copy);
    // Folding touches the list alone, so the title and buttons are not published again.
    On(Action::kFold, [this] {
      servers_folded_ = !servers_folded_;
      PublishLines();
    });
    Watch(check_.changed, &NetworkDetectorModel::Refresh);
  }

 private:
  void OnAttach() override {
    // The check starts before the first Refresh, so the window's first contents describe the check
    // as Start left it.
    check_.Start();
    Refresh();
  }

  void Refresh() {
    Publish(Property::kUiData, DescribeState());
    PublishLines();
  }

  // Three cases: running, not done and done. The first two return early with a title and the
  // monitoring icon; the verdict, the copy button and the summary are added only once the phase is
  // kDone. Quit and detect are never visible together, as both follow running().
  Variant DescribeState() const {
    const bool done = check_.phase() == NetworkCheck::Phase::kDone;
    auto state = Variant::Object(
        {{kQuitVisible, check_.running()},
         {kQuitTitle, Text("IDS_DEMO_NETCHECK_QUIT")},
         {kDetectVisible, !check_.running()},
         {kDetectTitle, Text(done ? "IDS_DEMO_NETCHECK_AGAIN" : "IDS_DEMO_NETCHECK_START")},
         {kCloseVisible, !check_.running()},
         {kCloseTitle, Text("IDS_DEMO_NETCHECK_CLOSE")},
         {kDescVisible, done}});
    if (check_.running()) {
      state.Set(kIconType, IconType::kMonitoring);
      state.Set(kTitle, Text("IDS_DEMO_NETCHECK_RUNNING_TITLE"));
      return state;
    }
    if (!done) {
      state.Set(kIconType, IconType::kMonitoring);
      state.Set(kTitle, Text("IDS_DEMO_NETCHECK_WINDOW_IDLE"));
      return state;
    }
    const CheckVerdict verdict = check_.verdict();
    state.Set(kIconType,
              verdict == CheckVerdict::kPassed ? IconType::kSuccess : IconType::kAbnormal);
    state.Set(kTitle, Text(verdict == CheckVerdict::kPassed    ? "IDS_DEMO_NETCHECK_PASSED"
                           : verdict == CheckVerdict::kWarning ? "IDS_DEMO_NETCHECK_WARNING"
                                                               : "IDS_DEMO_NETCHECK_FAILED"));
    state.Set(kCopyVisible, true);
    state.Set(kCopyTitle, Text("IDS_DEMO_NETCHECK_COPY"));
    DescribeVerdict(state);
    return state;
  }

  // The items in question stand out in the summary.
  void DescribeVerdict(Variant& state) const {
    std::string names;
    for (int index = 0; index < kCheckItemCount; ++index) {
      const auto item = static_cast<CheckItem>(index);
      if (JudgeItem(item, check_.measures()) == CheckVerdict::kPassed) continue;
      names +=
          (names.empty() ? "" : Text("IDS_DEMO_NETCHECK_LIST_SEPARATOR")) + CheckItemName(item);
    }
    if (names.empty()) {
      state.Set(kDesc, Text("IDS_DEMO_NETCHECK_SUMMARY_PASSED", {std::to_string(kCheckItemCount)}));
      return;
    }
    const std::string desc = Text("IDS_DEMO_NETCHECK_SUMMARY_ISSUES", {names});
    // The window wants the highlight in UTF-16 units, while find counts bytes, so the part before
    // the names is measured again. The summary's wording must hold the names unchanged for find to
    // meet them.
    const int start = Utf16Length(std::string_view(desc).substr(0, desc.find(names)));
    state.Set(kDesc, desc);
    state.Set(kDescHighlightStart, start);
    // The stop is the last unit inside the highlight: names of 7 units that start at 10 end at 16.
    state.Set(kDescHighlightStop, start + Utf16Length(names) - 1);
  }

  void PublishLines() {
    auto lines = Variant::Array();
    const NetworkMeasures& measures = check_.measures();
    // Only tested items get a line, as the measures of the others are not in yet. An idle check
    // shows none, whatever its count says.
    const int shown = check_.phase() == NetworkCheck::Phase::kIdle ? 0 : check_.tested();
    for (int index = 0; index < shown; ++index) {
      const auto item = static_cast<CheckItem>(index);
      // The sites hang below the server's line, and only if the server was reached; other lines
      // get no fold button.
      const bool with_sites = item == CheckItem::kServer && measures.server_reachable;
      lines.Append(Variant::Object({{kTitle, CheckItemName(item)},
                                    {kDesc, CheckItemValue(item, measures)},
                                    {kDescColor, CheckVerdictColor(JudgeItem(item, measures))},
                                    {kFoldVisible, with_sites},
                                    {kIsFold, servers_folded_}}));
      if (!with_sites || servers_folded_) continue;
      // With a measured latency of 32 ms the sites read 32 ms and 180 ms.
      for (const ServerSite& site : kSites) {
        lines.Append(Variant::Object(
            {{kIsDetail, true},
             {kTitle, Text("IDS_DEMO_NETCHECK_SERVER_LINE",
                           {Text(site.city), Text("IDS_DEMO_NETCHECK_MS",
                                                  {std::to_string(measures.latency_ms +
                                                                  site.extra_latency_ms)})})}}));
      }
    }
    // The item under test follows the finished ones as a last line.
    if (check_.running()) {
      lines.Append(Variant::Object({{kTitle, CheckProgressText(check_)},
                                    {kDesc, Text("IDS_DEMO_NETCHECK_TESTING")},
                                    {kDescColor, "#939699"}}));
    }
    Publish(Property::kResultList, lines);
  }

  void Copy() {
    // Before the check is done some measures would be missing from the copied text.
    if (check_.phase() != NetworkCheck::Phase::kDone) return;
    std::string text = Text("IDS_DEMO_NETCHECK_COPY_HEADER");
    for (int index = 0; index < kCheckItemCount; ++index) {
      const auto item = static_cast<CheckItem>(index);
      // CheckItemValue words the list in the window too, so the copy matches what the user sees.
      // The lines of the sites are left out.
      text += "\r\n" + CheckItemName(item) + ": " + CheckItemValue(item, check_.measures());
    }
    Publish(Property::kCopyContent, text);
    Toast(Text("IDS_DEMO_NETCHECK_COPIED"));
  }

  NetworkCheck& check_ = World::Get<NetworkCheck>();
  // Kept across checks, so a list that was unfolded stays so when a check is started again.
  bool servers_folded_ = true;
};

const ModelRegistration<NetworkDetectorModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
