#include "demo/tips/network_details.h"

#include "contract/network_details.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

struct Figures {
  const char* state;
  const char* rtt;
  const char* ping;
  const char* up_loss;
  const char* down_loss;
};

Figures FiguresOf(NetworkQuality quality) {
  switch (quality) {
    case NetworkQuality::kGreat:
      return {"IDS_DEMO_DETAILS_GREAT", "28 ms", "3 ms", "0% ↑", "0% ↓"};
    case NetworkQuality::kNormal:
      return {"IDS_DEMO_DETAILS_NORMAL", "140 ms", "24 ms", "2% ↑", "3% ↓"};
    case NetworkQuality::kBad:
      return {"IDS_DEMO_DETAILS_BAD", "620 ms", "180 ms", "14% ↑", "21% ↓"};
    case NetworkQuality::kDisconnected:
      break;
  }
  return {"IDS_DEMO_DETAILS_DISCONNECTED", "–", "–", "100% ↑", "100% ↓"};
}

}  // namespace

framework::Variant DescribeNetworkDetails(bool visible) {
  using namespace contract::network_details;
  const Figures figures =
      FiguresOf(*World::Get<Network>().up ? World::Get<Meeting>().roster.me().network
                                          : NetworkQuality::kDisconnected);
  return framework::Variant::Object({
      {kVisible, visible},
      {kCheckTitle, Text("IDS_DEMO_DETAILS_CHECK")},
      {kRttTitle, Text("IDS_DEMO_DETAILS_RTT")},
      {kPingTitle, Text("IDS_DEMO_DETAILS_PING")},
      {kLossRateTitle, Text("IDS_DEMO_DETAILS_LOSS")},
      {kState, Text(figures.state)},
      {kRtt, figures.rtt},
      {kPing, figures.ping},
      {kUpLossRate, figures.up_loss},
      {kDownLossRate, figures.down_loss},
  });
}

}  // namespace demo
