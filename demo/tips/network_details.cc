/*
 * Turns the quality of the user's connection into the texts of the details bubble.
 * DescribeNetworkDetails settles the quality, FiguresToShow looks up its figures and formats them,
 * and StateOf picks the caption. Nothing is kept between calls, so the caller has to ask again
 * when the connection changes.
 */
#include "demo/tips/network_details.h"

#include <string>

#include "contract/network_details.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "demo/meeting/network_figures.h"

namespace demo {
namespace {

struct Figures {
  // A text id, which still has to go through Text; the others are ready to show.
  const char* state;
  std::string rtt;
  std::string ping;
  std::string up_loss;
  std::string down_loss;
};

const char* StateOf(NetworkQuality quality) {
  switch (quality) {
    case NetworkQuality::kGreat:
      return "IDS_DEMO_DETAILS_GREAT";
    case NetworkQuality::kNormal:
      return "IDS_DEMO_DETAILS_NORMAL";
    case NetworkQuality::kBad:
      return "IDS_DEMO_DETAILS_BAD";
    // Leads to the return below, which also serves a value outside the enumeration.
    case NetworkQuality::kDisconnected:
      break;
  }
  return "IDS_DEMO_DETAILS_DISCONNECTED";
}

Figures FiguresToShow(NetworkQuality quality) {
  const NetworkFigures figures = FiguresOf(quality);
  // Without a connection the dash stands whatever number FiguresOf gives; the loss rates keep
  // theirs.
  const auto ms = [&](int value) {
    return quality == NetworkQuality::kDisconnected ? std::string("–")
                                                    : std::to_string(value) + " ms";
  };
  return {StateOf(quality), ms(figures.latency_ms), ms(figures.ping_ms),
          std::to_string(figures.loss_up_percent) + "% ↑",
          std::to_string(figures.loss_down_percent) + "% ↓"};
}

}  // namespace

framework::Variant DescribeNetworkDetails(bool visible) {
  using namespace contract::network_details;
  const Figures figures =
      FiguresToShow(*World::Get<Network>().up ? World::Get<Meeting>().roster.me().network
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
