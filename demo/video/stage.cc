/*
 * Works out from the roster, the share and the layout who gets a tile and who gets the big one,
 * and changes the layout when a member is locked or unlocked.
 */
#include "demo/video/stage.h"

#include <utility>

namespace demo {

using contract::WindowType;

std::vector<const Member*> MembersOnStage(const Meeting& meeting) {
  std::vector<const Member*> members;
  for (const Member& member : meeting.roster.members()) {
    if (member.camera_on || !meeting.layout->hides_members_without_video)
      members.push_back(&member);
  }
  return members;
}

const Member* PresentedMember(const Meeting& meeting) {
  const Roster& roster = meeting.roster;
  const Member* const sharer =
      meeting.other_is_sharing() ? roster.Find(meeting.share->member_id) : nullptr;
  // The first one that exists wins, and the user is the last resort. A locked member who has left
  // the roster is simply passed over.
  for (const Member* member :
       {sharer, roster.Find(meeting.layout->locked_member_id), roster.active_speaker()}) {
    if (member) return member;
  }
  return &roster.me();
}

void LockMember(Meeting& meeting, std::string member_id, WindowType window) {
  // Changed on a copy and set once, so that watchers do not see the new member together with the
  // old kind.
  Layout layout = *meeting.layout;
  layout.locked_member_id = std::move(member_id);
  // The second window has the layout that the main one has not.
  layout.kind = window == WindowType::kMain ? Layout::Kind::kPresenter : Layout::Kind::kGrid;
  meeting.layout.Set(std::move(layout));
}

// The kind stays as it is, so unlocking does not lead back to the grid.
void UnlockMember(Meeting& meeting) { meeting.layout.Set(&Layout::locked_member_id, ""); }

bool HasCompactMargins(const Meeting& meeting, WindowType window) {
  return window != WindowType::kMain || !meeting.window->full_screen;
}

}  // namespace demo
