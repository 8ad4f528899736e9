#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "atl/com_ptr.h"
#include "hv/listeners.h"

namespace hv {

// Entries that may be added and removed while they are being called.
template <typename Entry>
class ListenerList {
 public:
  bool empty() const { return entries_.empty(); }
  void Clear() { std::vector<Entry>().swap(entries_); }

  void Add(Entry entry) {
    if (!Holds(entry)) entries_.push_back(std::move(entry));
  }

  template <typename Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(entries_, predicate);
  }

  template <typename Predicate>
  bool Any(Predicate predicate) const {
    return std::ranges::any_of(entries_, predicate);
  }

  // Visits the entries that were there at the start and still are when their turn comes. A
  // window's listener hears every message of its tree, so a short list is copied onto the stack.
  template <typename Visitor>
  void ForEach(Visitor visit) {
    if (entries_.empty()) return;
    if (entries_.size() > kCopiedInline) {
      for (const Entry& entry : std::vector<Entry>(entries_)) {
        if (Holds(entry)) visit(entry);
      }
      return;
    }
    std::array<Entry, kCopiedInline> copy;
    const auto start = std::ranges::copy(entries_, copy.begin()).out;
    for (auto entry = copy.begin(); entry != start; ++entry) {
      if (Holds(*entry)) visit(*entry);
    }
  }

 private:
  static constexpr size_t kCopiedInline = 4;

  bool Holds(const Entry& entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
  }

  std::vector<Entry> entries_;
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
