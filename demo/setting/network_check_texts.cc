/*
 * Words the results of the network check, so that its users show the same names, figures and
 * colours. Item names come from a table, values from the measures, and the progress line from the
 * count of items already tested.
 */
#include "demo/setting/network_check_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "demo/core/text.h"

namespace demo {
namespace {

// Indexed by the value of CheckItem, so the order here must follow that of the enum.
constexpr std::array<const char*, kCheckItemCount> kItemNames = {
    "IDS_DEMO_NETCHECK_ITEM_CONNECTION", "IDS_DEMO_NETCHECK_ITEM_SERVER",
    "IDS_DEMO_NETCHECK_ITEM_LATENCY", "IDS_DEMO_NETCHECK_ITEM_LOSS",
    "IDS_DEMO_NETCHECK_ITEM_BANDWIDTH"};

std::string OneDecimal(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

}  // namespace

std::string CheckItemName(CheckItem item) { return Text(kItemNames[static_cast<int>(item)]); }

// The connection is worded before the server is looked at, since it has an answer of its own. For
// the other items an unreachable server replaces the figure.
std::string CheckItemValue(CheckItem item, const NetworkMeasures& measures) {
  if (item == CheckItem::kConnection) {
    return Text(measures.connected ? "IDS_DEMO_NETCHECK_CONNECTED"
                                   : "IDS_DEMO_NETCHECK_NOT_CONNECTED");
  }
  if (!measures.server_reachable) return Text("IDS_DEMO_NETCHECK_UNREACHABLE");
  switch (item) {
    case CheckItem::kServer:
      return Text("IDS_DEMO_NETCHECK_REACHABLE");
    case CheckItem::kLatency:
      return Text("IDS_DEMO_NETCHECK_MS", {std::to_string(measures.latency_ms)});
    case CheckItem::kPacketLoss:
      return OneDecimal(measures.loss_percent) + " %";
    default:
      return Text("IDS_DEMO_NETCHECK_MBPS",
                  {OneDecimal(measures.up_mbps), OneDecimal(measures.down_mbps)});
  }
}

const char* CheckVerdictColor(CheckVerdict verdict) {
  switch (verdict) {
    case CheckVerdict::kPassed:
      return "#0FA958";
    case CheckVerdict::kWarning:
      return "#FF801A";
    default:
      return "#FF3C33";
  }
}

std::string CheckProgressText(const NetworkCheck& check) {
  // The count of tested items is also the index of the one under test: 1 tested gives the second
  // item and "2". Once all are tested the index stays on the last item instead of running past the
  // table.
  const int item = std::min(check.tested(), kCheckItemCount - 1);
  return Text("IDS_DEMO_NETCHECK_PROGRESS",
              {CheckItemName(static_cast<CheckItem>(item)), std::to_string(item + 1),
               std::to_string(kCheckItemCount)});
}

}  // namespace demo
