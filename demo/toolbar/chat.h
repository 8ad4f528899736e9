#pragma once

#include <string_view>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// As much of the meeting's chat as the toolbar shows. An object of the world.
class Chat {
 public:
  void Receive(std::string_view sender, std::string_view text) {
    unread.Set(*unread + 1);
    received.Emit(sender, text);
  }

  Observable<int> unread;
  Signal<std::string_view, std::string_view> received;

 private:
  Connection phase_connection_ =
      World::Get<Meeting>().phase_changed.Connect([this] { unread.Set(0); });
};

}  // namespace demo
