/*
 * Tracks where the chat and member panels are and signals each real change of it. Opening,
 * closing, floating and docking end in Move, which stays silent when nothing differs, while the
 * Save functions never signal. A phase change of the meeting closes both panels but keeps their
 * places, the splitter and the width.
 */
#include "demo/meeting/dock_state.h"

namespace demo {

DockState::DockState()
    : phase_connection_(meeting_.phase_changed.Connect([this] { CloseAll(); })) {}

void DockState::Open(Panel panel) {
  if (!is_open(panel)) return Move(panel, Where::kDocked);
  // The panel keeps its place, docked or floating; the signal still goes out because
  // last_acted_on_ may differ.
  last_acted_on_ = panel;
  changed.Emit();
}

void DockState::OpenMembers(MembersTab tab) {
  Open(Panel::kMembers);
  members_tab_requested.Emit(tab);
}

void DockState::Toggle(Panel panel) {
  if (is_open(panel)) return Close(panel);
  Open(panel);
}

void DockState::Close(Panel panel) { Move(panel, Where::kClosed); }

void DockState::PopOut(Panel panel) { Move(panel, Where::kFloating); }

void DockState::DockIn(Panel panel) { Move(panel, Where::kDocked); }

void DockState::SavePlace(Panel panel, const Place& place) {
  // A window too small to use is never a place to come back to.
  if (place.width <= 0 || place.height <= 0) return;
  windows_[Index(panel)].place = place;
}

void DockState::SaveSplitterPos(double share_of_top) {
  // A share of 0.4 is kept; 0, 1 and NaN leave the old one.
  if (share_of_top > 0 && share_of_top < 1) splitter_pos_ = share_of_top;
}

void DockState::SaveDockWidth(double width) {
  if (width > 0) dock_width_ = width;
}

void DockState::Move(Panel panel, Where where) {
  last_acted_on_ = panel;
  Window& window = windows_[Index(panel)];
  if (window.where == where) return;
  window.where = where;
  changed.Emit();
}

void DockState::CloseAll() {
  if (!is_open(Panel::kChat) && !is_open(Panel::kMembers)) return;
  for (Window& window : windows_) window.where = Where::kClosed;
  changed.Emit();
}

}  // namespace demo
