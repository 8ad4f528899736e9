#include "uikit/render/pending_draws.h"

PendingDraws::Ticket PendingDraws::Issue(RenderKey key) {
  const std::scoped_lock lock(mutex_);
  return tickets_[key] = ++last_ticket_;
}

bool PendingDraws::Redeem(RenderKey key, Ticket ticket, const std::function<void()>& draw) {
  std::unique_lock lock(mutex_);
  const auto found = tickets_.find(key);
  if (found == tickets_.end() || found->second != ticket) return false;
  tickets_.erase(found);
  drawing_ = key;

  lock.unlock();
  draw();
  lock.lock();

  drawing_.reset();
  draw_ended_.notify_all();
  return true;
}

bool PendingDraws::Cancel(RenderKey key) {
  std::unique_lock lock(mutex_);
  const bool dropped = tickets_.erase(key) > 0;
  draw_ended_.wait(lock, [&] { return drawing_ != key; });
  return dropped;
}

void PendingDraws::CancelAll() {
  const std::scoped_lock lock(mutex_);
  tickets_.clear();
}
