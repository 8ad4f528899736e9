/*
 * Works out the floating window's mode and visibility from the user's choice, the minimised flag
 * and the meeting as it is at that moment. Nothing derived is stored, so a change in the roster or
 * in sharing is not announced by `changed`. The setters emit even when the value stays the same.
 */
#include "demo/floating/floating_window.h"

#include <algorithm>

namespace demo {

FloatingWindow::FloatingWindow()
    : phase_connection_(meeting_.phase_changed.Connect([this] { Reset(); })) {}

FloatingWindow::Mode FloatingWindow::mode() const {
  const auto& members = meeting_.roster.members();
  const bool has_video =
      std::ranges::any_of(members, [](const Member& member) { return member.camera_on; });
  // The choice itself is kept, so it applies again as soon as a camera comes on.
  return has_video ? chosen_ : Mode::kSpeakingMembersOnly;
}

bool FloatingWindow::visible() const {
  return meeting_.in_meeting() && (minimized_ || meeting_.i_am_sharing());
}

void FloatingWindow::Choose(Mode mode) {
  // Other values are dropped, among them kSpeakingMembersOnly, which mode() alone decides on.
  if (mode != Mode::kSpeakingMembers && mode != Mode::kActiveSpeaker && mode != Mode::kVideoList) {
    return;
  }
  chosen_ = mode;
  changed.Emit();
}

void FloatingWindow::SetMeetingMinimized(bool minimized) {
  minimized_ = minimized;
  changed.Emit();
}

void FloatingWindow::SetMeetingActive(bool active) {
  // Another program in front leaves the meeting window where it is.
  if (active) SetMeetingMinimized(false);
}

void FloatingWindow::Reset() {
  chosen_ = Mode::kSpeakingMembers;
  minimized_ = false;
  changed.Emit();
}

}  // namespace demo
