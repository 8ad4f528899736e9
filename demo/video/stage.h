// Who is shown where: what the models of the tiles and the layouts agree on.
#pragma once

#include <string>
#include <vector>

#include "contract/window_type.h"
#include "demo/meeting/meeting.h"

namespace demo {

// A preference; on unless the user has turned it off.
inline constexpr char kMirrorVideo[] = "mirror_video";
// A preference, 0 to 100: how much the cameras of this computer touch up the user's appearance.
inline constexpr char kBeautyLevel[] = "beauty_level";

// Those who get a tile, the user first. Lasts until the roster changes.
std::vector<const Member*> MembersOnStage(const Meeting& meeting);

// Whose screen or camera the big tile shows. Never null.
const Member* PresentedMember(const Meeting& meeting);

// Puts the member into the big tile of that window, and so gives it the presenter layout.
void LockMember(Meeting& meeting, std::string member_id, contract::WindowType window);
void UnlockMember(Meeting& meeting);

// Whether the window's bars lie beside its layout, not over it.
bool HasCompactMargins(const Meeting& meeting, contract::WindowType window);

}  // namespace demo
