#pragma once

#include "contract/model_id.h"

// The statistics tab of the settings window: an entry to the network check, the version, and two
// pages of cards with the meeting's figures of the moment.
namespace contract::setting_quality {

inline constexpr ModelId kModelId{73};

enum class Action {
  kDetectNetwork = 1,  // None: the check button.
};

enum class Property {
  // {kNetworkDetectVisible, kNetworkDetectTips, kVersionTitle, kVersion, kDetectButtonTitle,
  // kTabs: array of {kTitle, kId (Page)}, kSelectIndex}.
  kUiData = 80203,
};

struct Contract {
  using Action = setting_quality::Action;
  using Property = setting_quality::Property;
};

// The pages, by kId of a tab.
enum class Page { kGeneral = 0, kAudioVideo = 1 };

inline constexpr char kNetworkDetectVisible[] = "network_detect_visible";
inline constexpr char kNetworkDetectTips[] = "network_detect_tips";
inline constexpr char kVersionTitle[] = "version_title_text";
inline constexpr char kVersion[] = "version_text";
inline constexpr char kDetectButtonTitle[] = "network_detect_btn_title";
inline constexpr char kTabs[] = "tabs";
inline constexpr char kTitle[] = "title";
inline constexpr char kId[] = "id";  // Integer: a Page; any other value is the audio-video page.
inline constexpr char kSelectIndex[] = "select_index";

}  // namespace contract::setting_quality

// The cards of the two pages. Each card's object comes as the property of its type.
namespace contract::quality_card {

// The card types, which are the properties that feed them.
enum class Card {
  kCpu = 80204,
  kMemory = 80205,
  kInternet = 80206,
  kAudio = 80207,
  kVideo = 80208,
  kScreenSharing = 80209,
};

// Of every card.
inline constexpr char kTitle[] = "title";

// Of the processor and memory cards: the client's share of the system's use.
inline constexpr char kErrorIconTooltips[] = "error_icon_tooltips";
inline constexpr char kErrorIconVisible[] = "error_icon_visible";  // Bool: the use is too high.
inline constexpr char kDesc[] = "desc";
inline constexpr char kAppUsageTitle[] = "app_usage_title";
inline constexpr char kAppUsageText[] = "app_usage_text";
inline constexpr char kTotalUsageTitle[] = "total_usage_title";
inline constexpr char kOtherUsageText[] = "other_usage_text";
inline constexpr char kAppUsage[] = "app_usage_int";      // Integer: percent of the system.
inline constexpr char kTotalUsage[] = "total_usage_int";  // Integer: percent, the client's with.

// Of the cards with a chart.
inline constexpr char kCardType[] = "card_type";  // Integer: what the chart button sends.
inline constexpr char kChartTooltips[] = "chart_tooltips";
inline constexpr char kRttTitle[] = "rtt_title";  // Of the internet card.
inline constexpr char kRttValue[] = "rtt_value";
// The internet card's figures.
inline constexpr char kBandwidthTitle[] = "bandwidth_title";
inline constexpr char kBandwidthSend[] = "bandwidth_send_text";
inline constexpr char kBandwidthRecv[] = "bandwidth_recv_text";
inline constexpr char kLossRateTitle[] = "loss_rate_title";
inline constexpr char kLossUp[] = "loss_up_text";
inline constexpr char kLossDown[] = "loss_down_text";
inline constexpr char kProxyTitle[] = "proxy_title";
inline constexpr char kProxy[] = "proxy_text";
inline constexpr char kEncryptionTitle[] = "encryption_title";
inline constexpr char kEncryptionType[] = "encryption_type_text";
inline constexpr char kPortTitle[] = "port_title";
inline constexpr char kPort[] = "port_text";
inline constexpr char kConnectTypeTitle[] = "connect_type_title";
inline constexpr char kConnectType[] = "connect_type_text";
// The audio card's.
inline constexpr char kBitrateTitle[] = "br_title";
inline constexpr char kBitrateUp[] = "br_up_text";
inline constexpr char kBitrateDown[] = "br_down_text";
inline constexpr char kMicTitle[] = "mic_title";
inline constexpr char kMic[] = "mic_text";
inline constexpr char kSpeakerTitle[] = "speaker_title";
inline constexpr char kSpeaker[] = "speaker_text";
// The video and screen-sharing cards', with kBitrate*.
inline constexpr char kResolutionTitle[] = "resolution_title";
inline constexpr char kResolutionUp[] = "resolution_up_text";
inline constexpr char kResolutionDown[] = "resolution_down_text";
inline constexpr char kFpsTitle[] = "fps_title";
inline constexpr char kFpsUp[] = "fps_up_text";
inline constexpr char kFpsDown[] = "fps_down_text";

}  // namespace contract::quality_card

// The general page: the processor, memory and internet cards.
namespace contract::quality_general {

inline constexpr ModelId kModelId{180};

enum class Action {
  kOpenChart = 0,  // {quality_card::kCardType}: a card's chart button.
};

enum class Property {
  kCpu = 80204,
  kMemory = 80205,
  kInternet = 80206,
};

struct Contract {
  using Action = quality_general::Action;
  using Property = quality_general::Property;
};

}  // namespace contract::quality_general

// The audio-video page: the audio, video and screen-sharing cards.
namespace contract::quality_audio_video {

inline constexpr ModelId kModelId{179};

enum class Action {
  kOpenChart = 0,  // {quality_card::kCardType}: a card's chart button.
};

enum class Property {
  kAudio = 80207,
  kVideo = 80208,
  kScreenSharing = 80209,
};

struct Contract {
  using Action = quality_audio_video::Action;
  using Property = quality_audio_video::Property;
};

}  // namespace contract::quality_audio_video
