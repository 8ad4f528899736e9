#pragma once

#include <string>
#include <string_view>

#include "demo/account/account.h"
#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "framework/variant.h"

namespace demo {

// The user's choices, by name, kept over a restart. Serves the settings channel. An object of the
// world. The names are here, so that tests can set and read them; the video's are in stage.h.
//
// Personal values belong to whoever uses the client: the identity that is signed in, or else the
// guest. As on a server, one's never reaches another: signing out or switching leaves them behind,
// and signing in again finds them.
class Preferences {
 public:
  // Personal: the name last joined with.
  static constexpr char kCustomNickname[] = "custom_nickname";
  static constexpr char kHardwareAcceleration[] = "hardware_acceleration";
  // Personal: an array of the codes of the meetings joined by code, the latest first.
  static constexpr char kRecentMeetingCodes[] = "recent_meeting_codes";
  static constexpr char kJoinWithCamera[] = "join_with_camera";
  // Bool, true until the user says otherwise: the microphone stays off when the audio joins.
  static constexpr char kJoinAudioMuted[] = "join_audio_muted";
  // The demo keeps no password, only this choice: its account stays signed in either way.
  static constexpr char kRememberSignIn[] = "remember_sign_in";
  static constexpr char kAvatarBadgeSeen[] = "avatar_badge_seen";
  static constexpr char kDesktopTips[] = "desktop_tips";  // Bool, true by default.
  static constexpr char kWelcomeAnnouncementClosed[] = "welcome_announcement_closed";
  static constexpr char kFirstMeetingAwarded[] = "first_meeting_awarded";

  Preferences();

  // Null until the user has chosen: `Get("mirror_video").AsBool(/*fallback=*/true)`.
  framework::Variant Get(std::string_view name) const;
  void Set(std::string_view name, framework::Variant value);

  framework::Variant GetPersonal(std::string_view name) const;
  void SetPersonal(std::string_view name, framework::Variant value);

  // Only when a value differs from the one before, and whenever another person takes the client.
  Signal<> changed;

 private:
  std::string Owner() const;
  void FollowAccount();

  SavedState& saved_state_ = World::Get<SavedState>();
  std::string owner_;
  Connection configured_;
  Connection account_changed_;
};

}  // namespace demo
