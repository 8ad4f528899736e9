#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "atl/com_ptr.h"
#include "hv/listeners.h"

namespace hv {

// Entries that may be added and removed while they are being called.
//
// A window's listeners hear every message of its tree, so visiting them must cost no more than the
// calls: a visit walks the list as it stands, and only a change made meanwhile copies it (the visit
// keeps the old one) and makes the rest of that visit ask whether each entry is still there.
template <typename Entry>
class ListenerList {
 public:
  bool empty() const { return !entries_ || entries_->empty(); }
  void Clear() { entries_.reset(); }

  void Add(Entry entry) {
    if (!Holds(entry)) Editable().push_back(std::move(entry));
  }

  template <typename Predicate>
  void RemoveIf(Predicate predicate) {
    if (Any(predicate)) std::erase_if(Editable(), predicate);
  }

  template <typename Predicate>
  bool Any(Predicate predicate) const {
    return entries_ && std::ranges::any_of(*entries_, predicate);
  }

  // Visits the entries that were there at the start and still are when their turn comes.
  template <typename Visitor>
  void ForEach(Visitor visit) {
    const std::shared_ptr<Entries> visited = entries_;
    if (!visited) return;
    for (const Entry& entry : *visited) {
      if (entries_ == visited || Holds(entry)) visit(entry);
    }
  }

 private:
  using Entries = std::vector<Entry>;

  bool Holds(const Entry& entry) const {
    return entries_ && std::ranges::find(*entries_, entry) != entries_->end();
  }

  // The list to change: a copy while a visit walks the current one.
  Entries& Editable() {
    if (!entries_) {
      entries_ = std::make_shared<Entries>();
    } else if (entries_.use_count() > 1) {
      entries_ = std::make_shared<Entries>(*entries_);
    }
    return *entries_;
  }

  std::shared_ptr<Entries> entries_;
};

// A listener for a range of event ids, or for one named event.
struct EventSubscription {
  ATL::CComPtr<IHVEventListener> listener;
  int first = 0;
  int last = -1;
  std::string name;

  bool Covers(int id) const { return id >= first && id <= last; }
  bool operator==(const EventSubscription&) const = default;
};

}  // namespace hv
