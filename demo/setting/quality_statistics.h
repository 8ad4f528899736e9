#pragma once

#include <cstdint>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/member.h"
#include "demo/meeting/network.h"
#include "demo/setting/machine_meter.h"

namespace demo {

// What the statistics of the moment depend on: the meeting's own objects.
struct QualitySnapshot {
  bool in_meeting = false;
  int members = 0;
  bool camera_sent = false;
  bool mic_sent = false;
  int cameras_received = 0;
  int mics_received = 0;
  bool sharing_sent = false;
  bool sharing_received = false;
  NetworkQuality quality = NetworkQuality::kGreat;
  int64_t second = 0;  // Of the meeting, so that the figures move a little.
};

QualitySnapshot TakeQualitySnapshot();

// The cards' objects of contract/setting_quality.h.
framework::Variant DescribeCpu(const MachineFigures& machine);
framework::Variant DescribeMemory(const MachineFigures& machine);
framework::Variant DescribeInternet(const QualitySnapshot& snapshot);
framework::Variant DescribeAudio(const QualitySnapshot& snapshot);
framework::Variant DescribeVideo(const QualitySnapshot& snapshot);
framework::Variant DescribeScreenSharing(const QualitySnapshot& snapshot);

// A page of cards that follows the meeting and the machine, and ticks each second wherever it is
// open. The chart button opens the chart of its card.
template <class Contract>
class QualityFeedModel : public ModelOf<Contract> {
 protected:
  static constexpr int kTickMs = 1000;

  QualityFeedModel() {
    this->On(Contract::Action::kOpenChart,
             [this](const Variant& card) { this->OpenPage(contract::page::kQualityChart, card); });
    for (Signal<>* signal : {&meeting_.phase_changed, &meeting_.roster.changed,
                             &meeting_.share.changed, &World::Get<Network>().up.changed}) {
      this->Watch(*signal, [this] { Refresh(); });
    }
    ticker_.StartRepeating(kTickMs, this->Guard([this] { Refresh(); }));
  }

  virtual void PublishCards(const QualitySnapshot& snapshot) = 0;

 private:
  void OnAttach() override { Refresh(); }
  void Refresh() { PublishCards(TakeQualitySnapshot()); }

  Meeting& meeting_ = World::Get<Meeting>();
  basalt::Timer ticker_;
};

}  // namespace demo
