/*
 * Lets a newer request or a cancellation overtake a draw that waits on another thread. Issue
 * stores a key's newest number, Redeem trades a matching number for the right to draw, and Cancel
 * withdraws it. One mutex guards both the numbers and the keys being drawn.
 */
#include "uikit/render/pending_draws.h"

PendingDraws::Ticket PendingDraws::Issue(RenderKey key) {
  const std::scoped_lock lock(mutex_);
  // All keys share the counter, so a number never returns: if 5 is cancelled, a late claim with 5
  // cannot match the 6 issued next.
  return tickets_[key] = ++last_ticket_;
}

bool PendingDraws::Redeem(RenderKey key, Ticket ticket, const std::function<void()>& draw) {
  bool redeemed = false;
  Redeem({{key, ticket}}, [&](const std::vector<Claim>&) {
    redeemed = true;
    draw();
  });
  return redeemed;
}

std::vector<PendingDraws::Claim> PendingDraws::StillGood(const std::vector<Claim>& claims) {
  const std::scoped_lock lock(mutex_);
  std::vector<Claim> good;
  for (const Claim& claim : claims) {
    const auto found = tickets_.find(claim.key);
    if (found != tickets_.end() && found->second == claim.ticket) good.push_back(claim);
  }
  return good;
}

void PendingDraws::Redeem(const std::vector<Claim>& claims,
                          const std::function<void(const std::vector<Claim>& good)>& draw) {
  std::unique_lock lock(mutex_);
  std::vector<Claim> good;
  for (const Claim& claim : claims) {
    const auto found = tickets_.find(claim.key);
    if (found == tickets_.end() || found->second != claim.ticket) continue;
    tickets_.erase(found);
    drawing_.insert(claim.key);
    good.push_back(claim);
  }
  if (good.empty()) return;

  // Unlocked, so that tickets can be issued during a long draw. `draw` must not cancel a key it is
  // drawing, as it would wait for itself.
  lock.unlock();
  draw(good);
  lock.lock();

  // Erases one entry, not all equal ones, since another draw of the same key may still be running.
  for (const Claim& claim : good) drawing_.erase(drawing_.find(claim.key));
  draw_ended_.notify_all();
}

bool PendingDraws::Cancel(RenderKey key) {
  std::unique_lock lock(mutex_);
  const bool dropped = tickets_.erase(key) > 0;
  draw_ended_.wait(lock, [&] { return !drawing_.contains(key); });
  return dropped;
}

void PendingDraws::CancelAll() {
  const std::scoped_lock lock(mutex_);
  tickets_.clear();
}
