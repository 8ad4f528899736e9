#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "atl/ref_counted.h"
#include "hv/frame.h"

namespace test {

// Calls `handler` for that event for as long as the element lives.
inline void On(IHVElement* element, int id, std::function<void(IZRData*)> handler) {
  struct Listener : ATL::RefCounted<IHVEventListener> {
    HRESULT OnHVEvent(int, IHVFrame*, IZRData* data) override {
      handler(data);
      return S_OK;
    }
    HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }

    std::function<void(IZRData*)> handler;
  };

  const auto listener = ATL::MakeRef<Listener>();
  listener->handler = std::move(handler);
  ATL::QueryAs<IHVEventSupporter>(element)->AddListener(id, listener);
}

// Notes events in the order in which they come. It must outlive the elements.
class EventLog {
 public:
  void Watch(IHVElement* element, int id, std::string label) {
    On(element, id, [this, label](IZRData*) { entries_.push_back(label); });
  }

  std::vector<std::string> Take() { return std::exchange(entries_, {}); }

 private:
  std::vector<std::string> entries_;
};

}  // namespace test
