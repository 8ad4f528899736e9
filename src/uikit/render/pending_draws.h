#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "uikit/render/render_key.h"

// Tickets for the draws that wait on the worker. Only a key's newest ticket is good.
class PendingDraws {
 public:
  using Ticket = uint64_t;

  struct Claim {
    RenderKey key;
    Ticket ticket;
  };

  Ticket Issue(RenderKey key);

  // For the worker: runs `draw` unless the ticket was replaced or cancelled.
  bool Redeem(RenderKey key, Ticket ticket, const std::function<void()>& draw);
  // The claims that are good at this moment, in their order.
  std::vector<Claim> StillGood(const std::vector<Claim>& claims);
  // Runs `draw` once with the claims that are still good, in their order, unless none is.
  void Redeem(const std::vector<Claim>& claims,
              const std::function<void(const std::vector<Claim>& good)>& draw);

  // Also waits for a draw of the key that has begun, which would otherwise land on top of what the
  // caller paints next. Answers whether a waiting draw was dropped.
  bool Cancel(RenderKey key);
  // Does not wait.
  void CancelAll();

 private:
  std::mutex mutex_;
  std::condition_variable draw_ended_;
  Ticket last_ticket_ = 0;
  std::map<RenderKey, Ticket> tickets_;
  std::multiset<RenderKey> drawing_;
};
