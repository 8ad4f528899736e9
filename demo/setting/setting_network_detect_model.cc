/*
 * Shows a network check that is owned elsewhere and can be started or stopped from another window.
 * The start action only asks the check to run; what the page shows comes from Refresh, called on
 * attaching and on each change signal, which turns the check's phase into progress texts or a
 * result. The model's own state is a single flag, needed to tell a check that was stopped from one
 * that never ran.
 */
#include <utility>

#include "contract/setting_network_detect.h"
#include "demo/core/model.h"
#include "demo/meeting/network_check.h"
#include "demo/setting/network_check_texts.h"

namespace demo {
namespace {

using namespace contract::setting_network_detect;

// The network check tab over the world's check, which the check window shows as well.
class SettingNetworkDetectModel : public ModelOf<Contract> {
 public:
  SettingNetworkDetectModel() {
    On(Action::kStart, [this] { check_.Start(); });
    Watch(check_.changed, &SettingNetworkDetectModel::Refresh);
  }

 private:
  // The ready texts go out first; Refresh then adds the progress or result of a check that was
  // already under way or finished before the tab opened.
  void OnAttach() override {
    Publish(Property::kReadyTexts,
            Variant::Object({{kTitle, Text("IDS_DEMO_NETCHECK_READY_TITLE")},
                             {kDesc, Text("IDS_DEMO_NETCHECK_READY_DESC")},
                             {kButtonText, Text("IDS_DEMO_NETCHECK_START")}}));
    Refresh();
  }

  void Refresh() {
    // Must run on each call, ahead of the switch whose branches return early. If the check runs
    // and is then stopped, the next call gets true here and reports the stop; a further idle call
    // gets false and publishes nothing.
    const bool was_running = std::exchange(running_, check_.running());
    switch (check_.phase()) {
      case NetworkCheck::Phase::kRunning:
        return Publish(Property::kCheckingTexts,
                       Variant::Object({{kTitle, Text("IDS_DEMO_NETCHECK_RUNNING_TITLE")},
                                        {kDesc, CheckProgressText(check_)}}));
      case NetworkCheck::Phase::kDone:
        return Publish(Property::kResult, DescribeResult());
      case NetworkCheck::Phase::kIdle:
        // Stopped in the check window: the tab, which only leaves its spinner for a result,
        // says so and offers to check again.
        if (was_running) Publish(Property::kResult, DescribeStopped());
        return;
    }
  }

  // Uses the failed verdict to give the page a result, with texts of its own and no items, since a
  // stopped check has no full set of measures to list.
  static Variant DescribeStopped() {
    return Variant::Object({{kResult, static_cast<int>(CheckVerdict::kFailed)},
                            {kResultTitle, Text("IDS_DEMO_NETCHECK_STOPPED")},
                            {kResultDesc, Text("IDS_DEMO_NETCHECK_STOPPED_DESC")},
                            {kRedetectText, Text("IDS_DEMO_NETCHECK_AGAIN")},
                            {kItems, Variant::Array()}});
  }

  Variant DescribeResult() const {
    auto items = Variant::Array();
    // The cast relies on CheckItem's values running from 0 to kCheckItemCount - 1 without gaps;
    // their order is the order of the rows.
    for (int index = 0; index < kCheckItemCount; ++index) {
      const auto item = static_cast<CheckItem>(index);
      items.Append(Variant::Object(
          {{kItemText, CheckItemName(item)},
           {kResultText, CheckItemValue(item, check_.measures())},
           {kResultTextColor, CheckVerdictColor(JudgeItem(item, check_.measures()))}}));
    }
    // Title and description are chosen by the same tests and must stay paired. Whatever is neither
    // passed nor warning gets the failed texts, including a verdict added later.
    const CheckVerdict verdict = check_.verdict();
    const char* const title = verdict == CheckVerdict::kPassed    ? "IDS_DEMO_NETCHECK_PASSED"
                              : verdict == CheckVerdict::kWarning ? "IDS_DEMO_NETCHECK_WARNING"
                                                                  : "IDS_DEMO_NETCHECK_FAILED";
    const char* const desc = verdict == CheckVerdict::kPassed    ? "IDS_DEMO_NETCHECK_PASSED_DESC"
                             : verdict == CheckVerdict::kWarning ? "IDS_DEMO_NETCHECK_WARNING_DESC"
                                                                 : "IDS_DEMO_NETCHECK_FAILED_DESC";
    return Variant::Object({{kResult, static_cast<int>(verdict)},
                            {kResultTitle, Text(title)},
                            {kResultDesc, Text(desc)},
                            {kRedetectText, Text("IDS_DEMO_NETCHECK_AGAIN")},
                            {kItems, std::move(items)}});
  }

  NetworkCheck& check_ = World::Get<NetworkCheck>();
  // Whether the check was running at the last Refresh, not whether it is running now.
  bool running_ = false;
};

const ModelRegistration<SettingNetworkDetectModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
