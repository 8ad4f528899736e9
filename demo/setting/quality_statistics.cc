/*
 * Gathers what the meeting sends and receives into a snapshot and words it, together with the
 * machine's figures, as the cards of the quality statistics. TakeQualitySnapshot reads the world
 * once; the Describe functions then build one card each from the snapshot or from MachineFigures.
 * Stream figures are fixed constants that appear while the stream is on, and a dash stands where
 * nothing flows. The proxy and the audio devices are read from the world when their card is built.
 */
#include "demo/setting/quality_statistics.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "contract/setting_quality.h"
#include "demo/application/proxy_settings.h"
#include "demo/core/text.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/network_figures.h"

namespace demo {
namespace {

using namespace contract::quality_card;
using framework::Variant;

// Applies to the total, not to the client's own part.
constexpr int kHighUsagePercent = 80;

// A small wobble of the figures from one second to the next, the same for the same second.
int Wobble(int64_t second, int range) {
  // From 0 to range, both included, for seconds from 0 on: second 0 with a range of 4 gives 13 % 5
  // = 3.
  return static_cast<int>((second * 7919 + 13) % (range + 1));
}

std::string Decimal(double value, const char* format = "%.1f") {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

std::string Percent(int percent) { return std::to_string(percent) + "%"; }
// From 1000 on in Mbps with one decimal: 1244 gives "1.2 Mbps", 450 stays "450 kbps".
std::string Kbps(int kbps) {
  return kbps >= 1000 ? Decimal(kbps / 1000.0) + " Mbps" : std::to_string(kbps) + " kbps";
}
std::string None() { return "–"; }

struct Stream {
  const char* resolution;
  int fps;
  int kbps;
};
// The rates also stand as plain numbers in quality_chart_model.cc, which draws them as curves.
constexpr Stream kCameraSent = {"1280×720", 30, 1200};
constexpr Stream kCameraReceived = {"640×360", 25, 450};
constexpr Stream kScreen = {"1920×1080", 15, 1800};

// The total includes the client's part and must not be below it, as the text for the others is the
// difference: 10 of 25 gives "10%" and "15%". The warning's tooltip is always set; the icon's flag
// decides whether it can be seen.
Variant Usage(const char* title, const std::string& desc, int app, int total) {
  return Variant::Object({{kTitle, Text(title)},
                          {kDesc, desc},
                          {kErrorIconVisible, total >= kHighUsagePercent},
                          {kErrorIconTooltips, Text("IDS_DEMO_QUALITY_USAGE_HIGH")},
                          {kAppUsageTitle, Text("IDS_DEMO_QUALITY_APP_USAGE")},
                          {kAppUsageText, Percent(app)},
                          {kTotalUsageTitle, Text("IDS_DEMO_QUALITY_OTHER_USAGE")},
                          {kOtherUsageText, Percent(total - app)},
                          {kAppUsage, app},
                          {kTotalUsage, total}});
}

Variant Chart(Card card, const char* title) {
  return Variant::Object({{kCardType, static_cast<int>(card)},
                          {kTitle, Text(title)},
                          {kChartTooltips, Text("IDS_DEMO_QUALITY_CHART")}});
}

// The figures of a stream each way; none where nothing goes.
void DescribeStreams(Variant& card, bool sent, const Stream& up, bool received,
                     const Stream& down) {
  card.Set(kResolutionTitle, Text("IDS_DEMO_QUALITY_RESOLUTION"));
  card.Set(kFpsTitle, Text("IDS_DEMO_QUALITY_FPS"));
  card.Set(kBitrateTitle, Text("IDS_DEMO_QUALITY_BITRATE"));
  card.Set(kResolutionUp, sent ? up.resolution : None());
  card.Set(kFpsUp, sent ? std::to_string(up.fps) : None());
  card.Set(kBitrateUp, sent ? Kbps(up.kbps) : None());
  card.Set(kResolutionDown, received ? down.resolution : None());
  card.Set(kFpsDown, received ? std::to_string(down.fps) : None());
  card.Set(kBitrateDown, received ? Kbps(down.kbps) : None());
}

int SentKbps(const QualitySnapshot& snapshot) {
  return (snapshot.mic_sent ? 32 : 0) + (snapshot.camera_sent ? kCameraSent.kbps : 0) +
         (snapshot.sharing_sent ? kScreen.kbps : 0);
}
// One rate for audio however many microphones are on, but one for each camera: two cameras and
// some audio make 948 kbps.
int ReceivedKbps(const QualitySnapshot& snapshot) {
  return (snapshot.mics_received > 0 ? 48 : 0) + snapshot.cameras_received * kCameraReceived.kbps +
         (snapshot.sharing_received ? kScreen.kbps : 0);
}

// The proxy that the client goes through: its kind and its server, or none.
std::string DescribeProxy(const ProxySettings::Proxy& proxy) {
  if (proxy.type == ProxySettings::Type::kNone) return Text("IDS_DEMO_QUALITY_NO_PROXY");
  // Any kind that is neither none nor HTTP is named SOCKS5.
  const char* kind = proxy.type == ProxySettings::Type::kHttp ? "HTTP" : "SOCKS5";
  return std::string(kind) + " " + proxy.server + ":" + std::to_string(proxy.port);
}

}  // namespace

QualitySnapshot TakeQualitySnapshot() {
  const Meeting& meeting = World::Get<Meeting>();
  QualitySnapshot snapshot;
  snapshot.in_meeting = meeting.in_meeting();
  // Outside a meeting the roster is not read, and the snapshot keeps its default values.
  if (!snapshot.in_meeting) return snapshot;
  const Member& me = meeting.roster.me();
  snapshot.members = static_cast<int>(meeting.roster.members().size());
  snapshot.camera_sent = me.camera_on;
  snapshot.mic_sent = me.mic_on;
  for (const Member& member : meeting.roster.members()) {
    // The user's own streams are the sent ones and must not count as received.
    if (member.id == me.id) continue;
    snapshot.cameras_received += member.camera_on ? 1 : 0;
    snapshot.mics_received += member.mic_on ? 1 : 0;
  }
  snapshot.sharing_sent = meeting.i_am_sharing();
  snapshot.sharing_received = meeting.other_is_sharing();
  // A network that is down overrides the quality noted for the user.
  snapshot.quality = *World::Get<Network>().up ? me.network : NetworkQuality::kDisconnected;
  // Whole seconds since the meeting began. The wobble here and the bars of the chart are worked
  // out from it, so two snapshots within a second give the same figures.
  snapshot.second = meeting.elapsed_ms() / 1000;
  return snapshot;
}

Variant DescribeCpu(const MachineFigures& machine) {
  const std::string desc = Text("IDS_DEMO_QUALITY_CPU_DESC", {std::to_string(machine.processors)});
  const std::optional<ProcessorLoad>& load = machine.processor_load;
  // Without a load, as on the first reading, the bars stand at 0 and the texts become dashes, so
  // that an unknown load does not read as an idle machine.
  if (load) return Usage("IDS_DEMO_QUALITY_CPU", desc, load->app, load->total);
  Variant card = Usage("IDS_DEMO_QUALITY_CPU", desc, 0, 0);
  card.Set(kAppUsageText, None());
  card.Set(kOtherUsageText, None());
  return card;
}

Variant DescribeMemory(const MachineFigures& machine) {
  constexpr uint64_t kMegabyte = uint64_t{1} << 20;
  // The check keeps a memory size that could not be read from becoming a division by 0.
  const int app = machine.memory_bytes
                      ? static_cast<int>(machine.app_memory_bytes * 100 / machine.memory_bytes)
                      : 0;
  // The client's share and the system's load are measured apart, so the total is raised to the
  // share if it is lower. With 512 MB of 16 GB and a load of 40 the share is cut to 3 and the
  // others get "37%".
  auto card = Usage("IDS_DEMO_QUALITY_MEMORY", GigabytesText(machine.memory_bytes), app,
                    std::max(app, machine.memory_load_percent));
  // Replaces the percentage that Usage wrote; the bar still uses the percentage.
  card.Set(kAppUsageText, std::to_string(machine.app_memory_bytes / kMegabyte) + " MB");
  return card;
}

Variant DescribeInternet(const QualitySnapshot& snapshot) {
  Variant card = Chart(Card::kInternet, "IDS_DEMO_QUALITY_INTERNET");
  // Latency, bandwidth, port and connection type need a working connection, while the loss is
  // shown throughout a meeting, also when the network is down.
  const bool connected = snapshot.in_meeting && snapshot.quality != NetworkQuality::kDisconnected;
  const NetworkFigures figures = FiguresOf(snapshot.quality);
  card.Set(kRttTitle, Text("IDS_DEMO_QUALITY_RTT"));
  card.Set(kRttValue, connected
                          ? Text("IDS_DEMO_NETCHECK_MS",
                                 {std::to_string(figures.latency_ms + Wobble(snapshot.second, 4))})
                          : None());
  card.Set(kBandwidthTitle, Text("IDS_DEMO_QUALITY_BANDWIDTH"));
  // A small amount is added on top of the streams, so a connected client that sends nothing still
  // shows 12 kbps; with the microphone alone it is 44.
  card.Set(kBandwidthSend, connected ? Kbps(SentKbps(snapshot) + 12) : None());
  card.Set(kBandwidthRecv, connected ? Kbps(ReceivedKbps(snapshot) + 16) : None());
  card.Set(kLossRateTitle, Text("IDS_DEMO_QUALITY_LOSS"));
  card.Set(kLossUp, snapshot.in_meeting ? Percent(figures.loss_up_percent) : None());
  card.Set(kLossDown, snapshot.in_meeting ? Percent(figures.loss_down_percent) : None());
  card.Set(kProxyTitle, Text("IDS_DEMO_QUALITY_PROXY"));
  // The proxy is a setting, so it is shown outside a meeting too.
  card.Set(kProxy, DescribeProxy(World::Get<ProxySettings>().proxy()));
  card.Set(kEncryptionTitle, Text("IDS_DEMO_QUALITY_ENCRYPTION"));
  card.Set(kEncryptionType, "AES-256");
  card.Set(kPortTitle, Text("IDS_DEMO_QUALITY_PORT"));
  card.Set(kPort, connected ? "8801" : None());
  card.Set(kConnectTypeTitle, Text("IDS_DEMO_QUALITY_CONNECTION"));
  card.Set(kConnectType, connected ? "UDP" : None());
  return card;
}

Variant DescribeAudio(const QualitySnapshot& snapshot) {
  Variant card = Chart(Card::kAudio, "IDS_DEMO_QUALITY_AUDIO");
  const Devices& devices = World::Get<Devices>();
  card.Set(kBitrateTitle, Text("IDS_DEMO_QUALITY_BITRATE"));
  card.Set(kBitrateUp, snapshot.mic_sent ? Kbps(32) : None());
  card.Set(kBitrateDown, snapshot.mics_received > 0 ? Kbps(48) : None());
  card.Set(kMicTitle, Text("IDS_DEMO_QUALITY_MIC"));
  // Device names do not depend on the meeting; a dash means that no device is selected.
  card.Set(kMic, devices.microphones.selected() ? devices.microphones.selected()->name : None());
  card.Set(kSpeakerTitle, Text("IDS_DEMO_QUALITY_SPEAKER"));
  card.Set(kSpeaker, devices.speakers.selected() ? devices.speakers.selected()->name : None());
  return card;
}

Variant DescribeVideo(const QualitySnapshot& snapshot) {
  Variant card = Chart(Card::kVideo, "IDS_DEMO_QUALITY_VIDEO");
  // However many cameras are received, the card shows the figures of a single one; their sum goes
  // into the bandwidth of the internet card.
  DescribeStreams(card, snapshot.camera_sent, kCameraSent, snapshot.cameras_received > 0,
                  kCameraReceived);
  return card;
}

Variant DescribeScreenSharing(const QualitySnapshot& snapshot) {
  Variant card = Chart(Card::kScreenSharing, "IDS_DEMO_QUALITY_SHARING");
  // The shared screen has the same figures in both directions.
  DescribeStreams(card, snapshot.sharing_sent, kScreen, snapshot.sharing_received, kScreen);
  return card;
}

}  // namespace demo
