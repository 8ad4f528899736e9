#pragma once

#include <memory>

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/observable.h"

namespace demo {

// In full screen and while the user shares, the toolbars step aside when the pointer rests. Every
// model whose view reports the pointer passes that on here. An object of the world.
class ToolbarVisibility {
 public:
  static constexpr int kRestMs = 3000;

  ToolbarVisibility();

  // The pointer moved over the video: they go after kRestMs.
  void ShowForAWhile();
  // "request_with_no_timer": the pointer is on a toolbar, and they stay until it leaves, whatever
  // a click on them changes meanwhile.
  void Hold();
  // The pointer has gone elsewhere: they go after kRestMs, unless they have gone already.
  void Release();
  // For an open menu: they stay for as long as the result is held, wherever the pointer goes.
  [[nodiscard]] std::shared_ptr<void> Pin();

  Observable<bool> hidden;
  // Whatever the window, the pointer has rested or been away from the meeting for kRestMs, and
  // what floats over the tiles only to be reached by it steps aside.
  Observable<bool> pointer_away;

 private:
  bool MayHide() const;
  // The share or the window changed: they show, and go after kRestMs unless the pointer is on them.
  void OnMeetingChanged();
  void OnRested();
  void RestartAwayTimer();

  Meeting& meeting_ = World::Get<Meeting>();
  basalt::Timer timer_;
  basalt::Timer away_timer_;
  bool pointer_on_toolbar_ = false;
  std::shared_ptr<bool> pins_ = std::make_shared<bool>();
  Connection share_connection_;
  Connection window_connection_;
};

}  // namespace demo
