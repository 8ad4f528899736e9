/*
 * Feeds the status bar of a meeting through two models: a simple one with the title and the full
 * screen texts, and a full one derived from it that adds the clock, the network, two hover bubbles
 * and the notice of shared audio. Two paths lead to the page. Tick publishes the time and rearms
 * itself for each second while the meeting lasts; Refresh describes the rest from the meeting, the
 * network and open_bubble_. Hover reports change that field through Open, which ends in Refresh.
 */
#include <cstdint>
#include <string>

#include "contract/pages.h"
#include "contract/status_bar.h"
#include "demo/meeting/network.h"
#include "demo/tips/network_details.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::status_bar;

constexpr int kSecondMs = 1000;
constexpr int kTipMs = 5000;
// Long enough for the pointer to cross from an icon to its bubble.
constexpr int kLingerMs = 250;

// Takes no negative number: 7 gives "07", but -3 would give "0-3".
std::string TwoDigits(int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// "04:07", and from an hour on "1:04:07".
std::string FormatDuration(int64_t seconds) {
  const std::string rest = TwoDigits(seconds / 60 % 60) + ':' + TwoDigits(seconds % 60);
  return seconds < 3600 ? rest : std::to_string(seconds / 3600) + ':' + rest;
}

class SimpleStatusBarModel : public ModelOf<Contract, StageModel> {
 protected:
  void OnAttach() override {
    Publish(Property::kFullScreenTip, Text("IDS_DEMO_STATUS_FULL_SCREEN"));
    Publish(Property::kExitFullScreenTip, Text("IDS_DEMO_STATUS_EXIT_FULL_SCREEN"));
    FollowMeeting();
  }

  void Refresh() override {
    if (meeting_.phase() == Meeting::Phase::kIdle) return;
    PublishChange(Property::kTitle, meeting_.info().subject);
  }
};

class StatusBarModel : public SimpleStatusBarModel {
 public:
  StatusBarModel() {
    On(Action::kNetworkHover, [this](const Variant& hover) { OnHover(Bubble::kNetwork, hover); });
    On(Action::kInfoHover, [this](const Variant& hover) { OnHover(Bubble::kInfo, hover); });
    On(Action::kCheckNetwork, [this] {
      Open(Bubble::kNone);
      OpenPage(contract::page::kNetworkDetector);
    });
    On(Action::kStopSharedAudio, [this] { meeting_.share.Set(&ScreenShare::with_sound, false); });
    On(Action::kTips, [this] {
      SendCommand(Property::kMessage, Variant::Object({{kContent, Text("IDS_DEMO_STATUS_TIP")},
                                                       {kShowTimeMs, kTipMs}}));
    });
    Watch(network_.up.changed, &StatusBarModel::Refresh);
    // Starts and stops the clock with the meeting; in between Tick arms it again by itself.
    Follow(meeting_.phase_changed, &StatusBarModel::Tick);

    Publish(Property::kQualityTipsAllowed, true);
    Publish(Property::kTimeTip, Text("IDS_DEMO_STATUS_TIME"));
    Publish(Property::kTipsButtonTip, Text("IDS_DEMO_STATUS_TIPS"));
  }

 private:
  enum class Bubble { kNone, kNetwork, kInfo };

  // At 61,300 ms it shows "01:01" and comes again after 1000 - 300 = 700 ms.
  void Tick() {
    const int64_t elapsed_ms = meeting_.elapsed_ms();
    Publish(Property::kTime, Variant::Object({{kTime, FormatDuration(elapsed_ms / kSecondMs)},
                                              {kVisible, meeting_.in_meeting()}}));
    // Comes after Publish, so that the page is told of the end by kVisible being false.
    if (!meeting_.in_meeting()) return clock_.Stop();
    // On the second, so that no number is skipped.
    clock_.StartOnce(kSecondMs - static_cast<int>(elapsed_ms % kSecondMs),
                     Guard(&StatusBarModel::Tick));
  }

  // The pointer may be reported on the bubble before it is reported to have left the icon.
  void OnHover(Bubble bubble, const Variant& hover) {
    const bool hovered = hover.GetBool(kHovered);
    const bool from_icon = hover.GetBool(kFromIcon);
    if (hovered && from_icon) Open(bubble);
    // Drops what concerns a bubble already replaced, such as the late leaving of the network icon
    // once the info bubble is open.
    if (bubble != open_bubble_) return;

    if (hovered) {
      // After the order icon in, bubble in, icon out this is false, so the last report does not
      // match and no closing is begun.
      pointer_on_icon_ = from_icon;
      // Also ends a wait begun by another bubble, since the timer's action closes whichever one is
      // open by then.
      linger_.Stop();
    } else if (from_icon == pointer_on_icon_) {
      linger_.StartOnce(kLingerMs, Guard([this] { Open(Bubble::kNone); }));
    }
  }

  void Open(Bubble bubble) {
    open_bubble_ = bubble;
    Refresh();
  }

  void Refresh() override {
    SimpleStatusBarModel::Refresh();
    const bool in_meeting = meeting_.in_meeting();
    // Same rule as in DescribeNetworkDetails; if they differed, icon and bubble would contradict
    // each other.
    const NetworkQuality quality =
        *network_.up ? meeting_.roster.me().network : NetworkQuality::kDisconnected;
    PublishChange(Property::kNetwork,
                  Variant::Object({{kNetworkState, in_meeting ? static_cast<int>(quality) : 0}}));
    PublishChange(Property::kNetworkDetails,
                  DescribeNetworkDetails(in_meeting && open_bubble_ == Bubble::kNetwork));
    PublishChange(Property::kInfoBubble,
                  Variant::Object({{kVisible, in_meeting && open_bubble_ == Bubble::kInfo}}));
    PublishChange(Property::kSharedAudio, DescribeSharedAudio());
  }

  Variant DescribeSharedAudio() const {
    // A sharer who is not in the roster has no name for the tip and counts as no sharing.
    const Member* const sharer = meeting_.roster.Find(meeting_.share->member_id);
    if (!sharer || !meeting_.share->with_sound) return Variant::Object({{kSharingAudio, false}});
    return Variant::Object(
        {{kSharingAudio, true},
         {kSharingAudioTip, Text("IDS_DEMO_STATUS_SHARED_AUDIO", {sharer->name})},
         {kIsSender, meeting_.i_am_sharing()}});
  }

  Network& network_ = World::Get<Network>();
  Bubble open_bubble_ = Bubble::kNone;
  bool pointer_on_icon_ = false;  // Or else it was last seen on the bubble.
  basalt::Timer clock_;
  basalt::Timer linger_;
};

const ModelRegistration<SimpleStatusBarModel> kSimpleRegistration(kSimpleModelId);
const ModelRegistration<StatusBarModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
