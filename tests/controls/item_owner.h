#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hv/text.h"
#include "uikit/control/item_view.h"

// Feeds a list or a table with numbered rows, and records what it is asked and told.
class ItemOwner {
 public:
  // An event's id and the index of its item.
  using Event = std::pair<int, int>;

  explicit ItemOwner(int item_count);

  void Attach(IOVItemView* view);
  // The events since the last call, of these ids only.
  std::vector<Event> TakeEvents(std::set<int> ids);

  int count;
  std::set<int> headers;
  std::set<int> frameless;
  bool with_buttons = false;  // Each row shows its button, a stop of Tab.
  std::function<SIZE(int index)> size_of = [](int) { return SIZE{60, 30}; };
  std::function<void(int id, IZRData* data)> on_event;
  // Runs each time a row's frame has been handed out.
  std::function<void(int index)> on_frame;

  std::vector<int> filled;  // Not those that were only measured.
  int measured = 0;
  int frames_made = 0;

 private:
  int GetItemCount() const { return count; }
  bool IsTrueItem(int index) const { return !headers.contains(index); }
  int GetItemType(int index) const { return headers.contains(index) ? 1 : 0; }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  void OnEvent(int id, IHVFrame* sender, IZRData* data);

  std::vector<Event> events_;
  CHVEventListenerHelper<ItemOwner> listeners_{this};
  COVListViewAdpaterPtr<ItemOwner> adapter_{this, &ItemOwner::GetItemCount,
                                            &ItemOwner::GetItemFrame, &ItemOwner::IsTrueItem,
                                            &ItemOwner::GetItemType};
};
