#pragma once

// What the network bubble shows. It has no model of its own: those of the status bar and of the
// toolbar each send an object with these keys. All but the first are texts.
namespace contract::network_details {

inline constexpr char kVisible[] = "visibility";  // Bool.

inline constexpr char kCheckTitle[] = "network_check_title_text";
inline constexpr char kRttTitle[] = "rtt_title_text";
inline constexpr char kPingTitle[] = "ping_title_text";
inline constexpr char kLossRateTitle[] = "loss_rate_title_text";

inline constexpr char kState[] = "state_value_text";
inline constexpr char kRtt[] = "rtt_value_text";
inline constexpr char kPing[] = "ping_value_text";
inline constexpr char kUpLossRate[] = "loss_rate_up_value_text";
inline constexpr char kDownLossRate[] = "loss_rate_down_value_text";

}  // namespace contract::network_details
