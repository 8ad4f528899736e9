#include "uikit/view/async_deleter.h"

#include <utility>

#include "basalt/never_destroyed.h"

AsyncDeleter& AsyncDeleter::GetInstance() {
  static basalt::NeverDestroyed<AsyncDeleter> instance;
  return *instance;
}

void AsyncDeleter::Start() { started_ = true; }

void AsyncDeleter::Stop() {
  started_ = false;
  next_turn_.Stop();
  OnAsyncCall();
}

void AsyncDeleter::DeleteLater(std::shared_ptr<AppBaseView> view) {
  if (!view || !started_) return;
  pending_.push_back(std::move(view));
  next_turn_.StartOnce(0, [this] { OnAsyncCall(); });
}

// A destructor may hand in further views, so the list is taken out before it is released.
void AsyncDeleter::OnAsyncCall() { std::exchange(pending_, {}).clear(); }
