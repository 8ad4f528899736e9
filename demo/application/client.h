#pragma once

#include <string_view>

#include "demo/core/signals.h"

namespace demo {

// The running client as a whole: its main window and its end. The application's model and the
// main window's carry out what is asked here. An object of the world.
class Client {
 public:
  // The splash is over and the first page is on show.
  void MarkStarted();
  bool started() const { return started_; }

  void ShowMainWindow(bool shown) { main_window_requested.Emit(shown); }
  // Brings the meeting window, or else the main window, to the front.
  void Raise() { raise_requested.Emit(); }
  // For news that belongs to no view in particular.
  void Toast(std::string_view text) { toast_requested.Emit(text); }
  void Quit() { quit_requested.Emit(); }

  // While somebody holds a result, such as a meeting, closing the main window only hides it.
  [[nodiscard]] std::shared_ptr<void> KeepRunning() const { return keep_running_; }
  bool keeps_running() const { return keep_running_.use_count() > 1; }

  Signal<> did_start;
  Signal<bool> main_window_requested;
  Signal<> raise_requested;
  Signal<std::string_view> toast_requested;
  Signal<> quit_requested;
  // The UI is being taken down: the moment to end threads and close files.
  Signal<> shutting_down;

 private:
  bool started_ = false;
  const std::shared_ptr<void> keep_running_ = std::make_shared<bool>();
};

}  // namespace demo
