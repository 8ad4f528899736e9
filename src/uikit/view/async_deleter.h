#pragma once

#include <memory>
#include <vector>

#include "basalt/timer.h"

class AppBaseView;

// Keeps a view alive until the next turn of the message loop.
class AsyncDeleter {
 public:
  static AsyncDeleter& GetInstance();

  void Start();
  // Releases all that is still waiting.
  void Stop();

  // Before Start and after Stop, the view is released at once.
  void DeleteLater(std::shared_ptr<AppBaseView> view);

 private:
  void OnAsyncCall();

  std::vector<std::shared_ptr<AppBaseView>> pending_;
  basalt::Timer next_turn_;
  bool started_ = false;
};
