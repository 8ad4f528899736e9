#include "demo/meeting/invitees.h"

#include <algorithm>
#include <utility>

namespace demo {

const Invitee* Invitees::Find(std::string_view id) const {
  const auto found = std::ranges::find(list_, id, &Invitee::id);
  return found == list_.end() ? nullptr : &*found;
}

void Invitees::Reset(std::vector<Invitee> list) {
  list_ = std::move(list);
  changed.Emit();
}

void Invitees::Call(std::string_view id) { SetStatus(id, Invitee::Status::kCalling); }

void Invitees::SetStatus(std::string_view id, Invitee::Status status) {
  const auto found = std::ranges::find(list_, id, &Invitee::id);
  if (found == list_.end() || found->status == status) return;
  found->status = status;
  changed.Emit();
}

void Invitees::Cancel(std::string_view id) {
  if (std::erase_if(list_, [id](const Invitee& invitee) { return invitee.id == id; }) > 0) {
    changed.Emit();
  }
}

}  // namespace demo
