#pragma once

#include "contract/model_id.h"

// One avatar in a list, a tile or a page. Each has a model object of its own.
namespace contract::avatar {

inline constexpr ModelId kModelId{16};

enum class Action {
  kUpdate = 1,  // The avatar data: whatever record the host has of the person. Null: the account.
};

enum class Property {
  kNickname = 10010,  // String: drawn on a disc as it is.
  kGray = 10011,      // No value, like the next two: draws that default picture.
  kPstn = 10012,
  kSip = 10013,
};

enum class State {
  kDraw = 1,  // A drawing order.
};

// Avatar data.
inline constexpr char kUserId[] = "user_id";
inline constexpr char kAvatarUrl[] = "avatar_url";
inline constexpr char kAppUid[] = "app_uid";  // The account's own id, where the host has it.
inline constexpr char kBig[] = "big";         // Bool: the host wants the large form of the picture.
inline constexpr char kGridMode[] = "grid_mode";       // Bool: the host is a tile of the grid.
inline constexpr char kScales[] = "is_support_scale";  // Bool: the picture grows with its host.
inline constexpr char kIsPhoneCalling[] = "is_phone_calling";  // Bool: needs a new drawing order.
// Bool, read when the avatar is made: resting the pointer on it opens the preview.
inline constexpr char kHoverShowsPreview[] = "is_hover_show_big_avatar";

// A drawing order.
inline constexpr char kShowType[] = "show_type";
inline constexpr char kNickName[] = "nick_name";  // Drawn as it is, so the model shortens it.
// A file's path, a "platformres:" picture, or with kIsDefaultUri one of the names below.
inline constexpr char kUri[] = "avatar_uri";
inline constexpr char kIsDefaultUri[] = "is_default_avatar_uri";  // Bool.
inline constexpr char kIsFileChanged[] = "is_file_changed";       // Bool: read the file again.

enum class ShowType { kNickname = 0, kPicture = 1 };

inline constexpr char kDefaultPstn[] = "default_avatar_pstn";
inline constexpr char kDefaultSip[] = "default_avatar_sip";
inline constexpr char kDefaultVoip[] = "default_avatar_voip";

struct Contract {
  using Action = avatar::Action;
  using Property = avatar::Property;
  using State = avatar::State;
};

}  // namespace contract::avatar
