#pragma once

#include <deque>
#include <functional>
#include <map>

#include "uikit/control/item_adapter.h"

namespace uikit {

// Items from `begin` up to, but not including, `end`.
struct ItemRange {
  bool Contains(int index) const { return index >= begin && index < end; }
  bool operator==(const ItemRange&) const = default;

  int begin = 0;
  int end = 0;
};

// The frames of the items that are in view, and the hidden ones that wait to be used again.
class ItemFrames {
 public:
  enum class Reuse { kNewestFirst, kOldestFirst };
  // Told of every event of a frame that is in view.
  using EventHandler = std::function<void(int id, IHVFrame* sender, IZRData* data)>;

  ItemFrames(Reuse reuse, CallbackOwner owner, EventHandler on_event);
  ItemFrames(const ItemFrames&) = delete;
  ItemFrames& operator=(const ItemFrames&) = delete;
  ~ItemFrames();

  void set_parent(IHVFrame* parent) { parent_ = parent; }
  void set_adapter(IOVListViewAdpater* adapter) { adapter_ = adapter; }
  ATL::CComPtr<IOVListViewAdpater> adapter() const { return adapter_; }

  ItemRange range() const { return {first_, first_ + static_cast<int>(shown_.size())}; }
  // Null outside the range, and where the adapter gave no frame.
  IHVFrame* At(int index) const;
  // kNoItem for a frame that is not in view.
  int IndexOf(IHVFrame* frame) const;

  // Asks the adapter only for the items that come into view, once those that leave are pooled.
  void SetRange(ItemRange wanted);
  // Lends `measure` a frame that is filled for the item. Zero when there is none.
  int Measure(int index, const std::function<int(IHVFrame*)>& measure);
  // Lets go of the adapter and of every frame.
  void Clear();

 private:
  class Sink;

  struct Item {
    int type = 0;
    ATL::CComPtr<IHVFrame> frame;
  };

  Item ObtainItem(int index, bool measuring);
  Item ObtainItemToShow(int index);
  ATL::CComPtr<IHVFrame> TakeRecycledItem(int type);
  void RecycleItem(Item item);
  void RecycleFrontItem();
  void RecycleBackItem();
  // `kept_begin` to `kept_end` are the frames of shown_ that were in view already.
  void PutInTreeOrder(size_t kept_begin, size_t kept_end);

  const Reuse reuse_;
  const ATL::CComPtr<Sink> sink_;
  ATL::CComPtr<IOVListViewAdpater> adapter_;
  ATL::CComPtr<IHVFrame> parent_;
  int first_ = 0;
  std::deque<Item> shown_;
  std::map<int, std::deque<ATL::CComPtr<IHVFrame>>> pool_;  // By type; the front is used next.
};

}  // namespace uikit
