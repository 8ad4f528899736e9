// The drawings over a shared screen: the user's own annotation over what they share, and the
// co-editing board over what another member shares in the meeting window.
#pragma once

#include "demo/meeting/observable.h"
#include "demo/whiteboard/board.h"

namespace demo {

// Open while the user annotates what they share. It ends, and is wiped, when the share ends or
// moves to another screen or window.
class AnnotationBoard : public Board {
 public:
  AnnotationBoard();

  Observable<bool> tools_shown{true};
  // The mouse tool: the pointer reaches what lies beneath the drawing.
  Observable<bool> pointer_passes{false};

 private:
  Connection share_connection_;
  uint64_t shared_window_ = 0;
  std::string shared_monitor_;
};

// Open while the user draws over another member's share in the meeting window. It ends, and is
// wiped, when that share ends.
class CooperationBoard : public Board {
 public:
  CooperationBoard();

  Observable<bool> pointer_passes{false};

 private:
  Connection share_connection_;
};

}  // namespace demo
