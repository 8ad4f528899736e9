/*
 * Keeps frames for a window of a longer list, where shown_[i] belongs to item first_ + i, and
 * pools the others by type. SetRange slides the window: it recycles what falls outside, asks the
 * adapter for what comes in, and puts the new frames in tree order. Measure borrows from the same
 * pool and gives the frame straight back. Frames in view carry the event sink; pooled ones are
 * hidden and do not.
 */
#include "uikit/control/item_frames.h"

#include <algorithm>
#include <vector>

#include "uikit/control/item_events.h"
#include "uikit/element/callback_sink.h"
#include "uikit/element/destroy_listener.h"

namespace uikit {

class ItemFrames::Sink : public CallbackSink<IHVEventListener, EventHandler> {
 public:
  using CallbackSink::CallbackSink;

  HRESULT OnHVEvent(int id, IHVFrame* sender, IZRData* data) override {
    return Call([&](const EventHandler& handler) { handler(id, sender, data); });
  }

  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return E_NOTIMPL; }
};

ItemFrames::ItemFrames(Reuse reuse, CallbackOwner owner, EventHandler on_event)
    : reuse_(reuse), sink_(ATL::MakeRef<Sink>(owner, std::move(on_event))) {}

ItemFrames::~ItemFrames() { sink_->Disconnect(); }

IHVFrame* ItemFrames::At(int index) const {
  return range().Contains(index) ? shown_[index - first_].frame.Get() : nullptr;
}

int ItemFrames::IndexOf(IHVFrame* frame) const {
  // An item without a frame holds null too, so a null argument must not be compared.
  const auto found = std::ranges::find_if(
      shown_, [&](const Item& item) { return frame && IsSameElement(item.frame, frame); });
  return found == shown_.end() ? kNoItem : first_ + static_cast<int>(found - shown_.begin());
}

// Going from items 3 to 7 to items 5 to 9 recycles 3 and 4, keeps 5 to 7, and asks the adapter for
// 8 and 9 only.
void ItemFrames::SetRange(ItemRange wanted) {
  while (!shown_.empty() && !wanted.Contains(first_)) RecycleFrontItem();
  while (!shown_.empty() && range().end > wanted.end) RecycleBackItem();
  if (shown_.empty()) first_ = wanted.begin;

  // Adapters are always asked in the order of the items.
  std::vector<Item> leading;
  // Gathered apart from shown_, so that first_ still matches its front while the adapter runs.
  for (int index = wanted.begin; index < first_; ++index) {
    leading.push_back(ObtainItemToShow(index));
  }
  const size_t kept_begin = leading.size();
  const size_t kept_end = kept_begin + shown_.size();
  shown_.insert(shown_.begin(), leading.begin(), leading.end());
  first_ = wanted.begin;
  for (int index = range().end; index < wanted.end; ++index) {
    shown_.push_back(ObtainItemToShow(index));
  }
  PutInTreeOrder(kept_begin, kept_end);
}

// Tab walks the tree, so the frames in view lie in it in the order of their items. A frame from
// the pool lies wherever it lay before. Only the frames that came into view are moved: moving one
// would take the focus from inside it.
void ItemFrames::PutInTreeOrder(size_t kept_begin, size_t kept_end) {
  if (!parent_ || shown_.empty()) return;
  if (kept_begin == kept_end) kept_end = kept_begin + 1;  // Nothing was kept: the first stays.
  // Looked up anew at each use, because every insert shifts the children.
  const auto position = [this](IHVFrame* frame) {
    const auto children = parent_->GetChildren();
    const auto found = std::ranges::find_if(children, [frame](const ATL::CComPtr<IHVFrame>& child) {
      return IsSameElement(child, frame);
    });
    return static_cast<int>(found - children.begin());
  };
  // Before the first kept frame, from the nearest outwards; then after the last.
  IHVFrame* anchor = shown_[kept_begin].frame;
  for (size_t i = kept_begin; i-- > 0;) {
    IHVFrame* const frame = shown_[i].frame;
    // An item without a frame is skipped, and the anchor stays at the nearest one that has a
    // frame.
    if (!frame) continue;
    if (anchor && position(frame) > position(anchor)) parent_->InsertFrame(frame, position(anchor));
    anchor = frame;
  }
  anchor = shown_[kept_end - 1].frame;
  for (size_t i = kept_end; i < shown_.size(); ++i) {
    IHVFrame* const frame = shown_[i].frame;
    if (!frame) continue;
    if (anchor && position(frame) < position(anchor)) parent_->InsertFrame(frame, position(anchor));
    anchor = frame;
  }
}

// With kNewestFirst the frame returns to the front of its pool, so measuring many items of one
// type can make do with a single frame.
int ItemFrames::Measure(int index, const std::function<int(IHVFrame*)>& measure) {
  Item item = ObtainItem(index, /*measuring=*/true);
  const int length = item.frame ? measure(item.frame) : 0;
  RecycleItem(std::move(item));
  return length;
}

void ItemFrames::Clear() {
  // Disconnected first, so that events raised while the frames are let go do not reach the
  // handler.
  sink_->Disconnect();
  adapter_ = nullptr;
  parent_ = nullptr;
  shown_.clear();
  pool_.clear();
}

ItemFrames::Item ItemFrames::ObtainItem(int index, bool measuring) {
  // Local references keep both alive through the calls below, even if the adapter's code leads
  // back to Clear.
  const ATL::CComPtr<IOVListViewAdpater> adapter = adapter_;
  const ATL::CComPtr<IHVFrame> parent = parent_;
  if (!adapter || !parent) return {};

  const int type = adapter->GetItemType(index);
  const ATL::CComPtr<IHVFrame> recycled = TakeRecycledItem(type);
  Item item = {type, adapter->GetItemFrame({index, measuring, recycled, parent})};
  // The adapter may have made a frame of its own. The one it was offered then goes back to the
  // pool, or it would stay in the tree with nobody to reuse it.
  if (!IsSameElement(item.frame, recycled)) RecycleItem({type, recycled});
  return item;
}

ItemFrames::Item ItemFrames::ObtainItemToShow(int index) {
  Item item = ObtainItem(index, /*measuring=*/false);
  const auto supporter = ATL::QueryAs<IHVEventSupporter>(item.frame);
  if (supporter) supporter->AddAllEventsListener(sink_);
  return item;
}

ATL::CComPtr<IHVFrame> ItemFrames::TakeRecycledItem(int type) {
  auto& frames = pool_[type];
  // Frames destroyed while they waited are dropped here, and the search goes on to the next.
  while (!frames.empty()) {
    const ATL::CComPtr<IHVFrame> frame = std::move(frames.front());
    frames.pop_front();
    if (!frame->IsDestroyed()) return frame;
  }
  return nullptr;
}

void ItemFrames::RecycleItem(Item item) {
  if (!item.frame) return;
  const auto supporter = ATL::QueryAs<IHVEventSupporter>(item.frame);
  // Taken off before the frame is hidden, so that hiding is not reported as an event of an item;
  // ObtainItemToShow adds it again.
  if (supporter) supporter->RemoveListener(sink_);
  item.frame->SetHidden(true);
  auto& frames = pool_[item.type];
  frames.insert(reuse_ == Reuse::kNewestFirst ? frames.begin() : frames.end(), item.frame);
}

void ItemFrames::RecycleFrontItem() {
  Item item = std::move(shown_.front());
  shown_.pop_front();
  // Moves with the pop, so that the remaining items keep their indexes before the frame is
  // touched.
  ++first_;
  RecycleItem(std::move(item));
}

void ItemFrames::RecycleBackItem() {
  Item item = std::move(shown_.back());
  shown_.pop_back();
  RecycleItem(std::move(item));
}

}  // namespace uikit
