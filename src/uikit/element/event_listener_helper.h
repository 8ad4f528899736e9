#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hv/frame.h"
#include "uikit/element/callback_owner.h"
#include "uikit/element/destroy_listener.h"

namespace uikit {

// Routes the events of elements to an owner's handlers, until the element is destroyed or the
// helper cleared. A handler may clear or destroy the helper.
class EventListeners {
 public:
  using Handler = std::function<void(int id, IHVFrame* sender, IZRData* data)>;
  using NameHandler = std::function<void(std::string_view name, IHVFrame* sender, IZRData* data)>;

  explicit EventListeners(CallbackOwner owner = {});
  EventListeners(const EventListeners&) = delete;
  EventListeners& operator=(const EventListeners&) = delete;
  ~EventListeners();

  // Each replaces what the element had for those events. False for a null or destroyed element.
  bool Add(IHVElement* element, int first_id, int last_id, Handler handler);
  bool AddByName(IHVElement* element, std::string_view name, NameHandler handler);

  void RemoveEventHandler(IHVElement* element, int id);
  void RemoveElement(IHVElement* element);
  void Clear();

 private:
  class Sink;

  Sink* FindSink(IHVElement* element) const;
  Sink* EnsureSink(IHVElement* element);

  CallbackOwner owner_;
  std::vector<ATL::CComPtr<Sink>> sinks_;  // One for each element.
  DestroyListener destroy_listener_;
};

// Makes a callable that takes (), (data) or (key, sender, data) take the last.
template <typename Key, typename Callable>
std::function<void(Key, IHVFrame*, IZRData*)> WidenEventHandler(Callable callable) {
  if (IsMissingHandler(callable))
    return [](Key /*key*/, IHVFrame* /*sender*/, IZRData* /*data*/) {};
  return
      [callable = std::move(callable)]([[maybe_unused]] Key key, [[maybe_unused]] IHVFrame* sender,
                                       [[maybe_unused]] IZRData* data) mutable {
        if constexpr (std::is_invocable_v<Callable&, Key, IHVFrame*, IZRData*>) {
          callable(key, sender, data);
        } else if constexpr (std::is_invocable_v<Callable&, IZRData*>) {
          callable(data);
        } else {
          callable();
        }
      };
}

}  // namespace uikit

// A handler is a member function of T or any callable. It takes (), (IZRData* data) or
// (int id, IHVFrame* sender, IZRData* data); the data is never null.
//
//   CHVEventListenerHelper<JoinView> events_{this};
//   events_.AddEventHandler(FindChildButton(root, L"Join"), hv::event::kClick, &JoinView::Join);
template <typename T>
class CHVEventListenerHelper : public uikit::EventListeners {
 public:
  explicit CHVEventListenerHelper(T* owner) : EventListeners(owner), typed_owner_(owner) {}

  template <typename Callable>
  bool AddEventHandler(IHVElement* element, int id, Callable handler) {
    return Add(element, id, id, Adapt<int>(std::move(handler)));
  }

  template <typename Callable>
  bool AddEventHandler(IHVElement* element, int first_id, int last_id, Callable handler) {
    return Add(element, first_id, last_id, Adapt<int>(std::move(handler)));
  }

  // For an event of the descendant of `root` that has that name.
  template <typename Callable>
  bool AddEventHandlerByName(IHVElement* root, std::wstring_view child, int id, Callable handler) {
    return root && AddEventHandler(root->FindChild(child), id, std::move(handler));
  }

  // For an event that has a name in place of an id; the long form of handler is given that name.
  template <typename Callable>
  bool AddNameEventHandler(IHVElement* element, std::string_view name, Callable handler) {
    return AddByName(element, name, Adapt<std::string_view>(std::move(handler)));
  }

 private:
  template <typename Key, typename Callable>
  std::function<void(Key, IHVFrame*, IZRData*)> Adapt(Callable handler) {
    if (uikit::IsMissingHandler(handler)) return {};
    return uikit::WidenEventHandler<Key>(uikit::BindToOwner(typed_owner_, std::move(handler)));
  }

  T* typed_owner_;
};
