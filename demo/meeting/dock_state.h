#pragma once

#include <array>

#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// Where the meeting's side panels are: the chat and the member list, each closed, in the dock
// column beside the meeting, or in a window of its own; where those windows stood, how the dock
// was split and how wide it was. The panels' models and the dock's model change it, and the dock
// follows it. An object of the world: the places outlast a meeting, the panels close with it.
class DockState {
 public:
  // The numbers are the dock's window types.
  enum class Panel { kChat = 0, kMembers = 1 };
  enum class Where { kClosed, kDocked, kFloating };
  // The member panel's tabs.
  enum class MembersTab { kInMeeting = 0, kWaitingRoom = 1 };

  // A floating window's place: its centre as a share of the monitor, its size in 96 dpi pixels.
  struct Place {
    bool operator==(const Place&) const = default;

    double center_x = 0.5;
    double center_y = 0.5;
    double width = 380;
    double height = 430;
  };

  struct Window {
    bool operator==(const Window&) const = default;

    Where where = Where::kClosed;
    Place place;
  };

  // The dock's width until the user changes it, and the least to which it can be narrowed.
  static constexpr double kDefaultDockWidth = 340;

  DockState();

  const Window& window(Panel panel) const { return windows_[Index(panel)]; }
  bool is_open(Panel panel) const { return window(panel).where != Where::kClosed; }
  bool is_docked(Panel panel) const { return window(panel).where == Where::kDocked; }
  double splitter_pos() const { return splitter_pos_; }
  double dock_width() const { return dock_width_; }
  // The panel that the user acted on last, whose window is to come forward.
  Panel last_acted_on() const { return last_acted_on_; }

  // The Members button and the like: a closed panel opens in the dock; an open one comes forward.
  void Open(Panel panel);
  // Opens the member panel as Open does and asks it for a tab.
  void OpenMembers(MembersTab tab);
  // The Members button: opens the panel, or closes it when it shows.
  void Toggle(Panel panel);
  void Close(Panel panel);
  // Into a window of its own, where it stood the last time.
  void PopOut(Panel panel);
  // From its window back into the dock.
  void DockIn(Panel panel);

  // What the dock reports; these change no window, so they tell nobody.
  void SavePlace(Panel panel, const Place& place);
  void SaveSplitterPos(double share_of_top);
  void SaveDockWidth(double width);

  // A window moved, opened or closed.
  Signal<> changed;
  // The member panel is to show this tab.
  Signal<MembersTab> members_tab_requested;

 private:
  static int Index(Panel panel) { return static_cast<int>(panel); }
  void Move(Panel panel, Where where);
  void CloseAll();

  std::array<Window, 2> windows_;
  double splitter_pos_ = 0.5;
  double dock_width_ = kDefaultDockWidth;
  Panel last_acted_on_ = Panel::kMembers;
  Meeting& meeting_ = World::Get<Meeting>();
  Connection phase_connection_;
};

}  // namespace demo
