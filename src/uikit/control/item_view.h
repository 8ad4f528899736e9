#pragma once

#include <optional>

#include "uikit/control/even_rows.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/item_events.h"
#include "uikit/control/item_frames.h"
#include "uikit/element/custom_scroll_view.h"
#include "uikit/element/event_listener_helper.h"

// What the list view and the table view share: a scroll view of any number of items, of which only
// those in view have a frame. Their events are in item_events.h.
struct IOVItemView : virtual IHVScrollView {
  // Takes effect with the next change of the data or of the size.
  virtual void SetAdapter(IOVListViewAdpater* adapter) = 0;
  // Reads the count and refills the items. A reset also scrolls to the start and drops the
  // selection; without it, only a selection beyond the count or on a header is dropped. Neither
  // raises an event.
  virtual void OnDataSetChanged(bool reset) = 0;
  // Each may be null. The arrow keys move the selection only after this call.
  virtual void SetItemBackgrounds(IHVDrawing* normal, IHVDrawing* hover, IHVDrawing* selected) = 0;
  // The same with the theme's row highlight under the pointer and on the selection.
  virtual void HighlightItems() = 0;

  // uikit::kNoItem, or null, for an item that is not in view.
  virtual int GetItemIndex(IHVFrame* frame) = 0;
  virtual IHVFrame* GetVisibleItem(int index) = 0;

  // Puts the item at the start of the view. E_FAIL for a bad index; S_FALSE when nothing can
  // scroll.
  virtual HRESULT ScrollToItem(int index) = 0;
  // Brings the whole item into view by the least scroll: one beyond the far edge comes to that
  // edge. S_FALSE without scrolling when all of it is in view.
  virtual HRESULT EnsureItemVisible(int index) = 0;

  // Raises the events, and does not scroll. False when that item is selected already.
  virtual bool SetSelectedIndex(int index) = 0;
  virtual int GetSelectedIndex() = 0;

  // As a list of the system: Tab stops at the items, and chooses the first when none is chosen;
  // the context-menu key and Shift+F10 raise item_event::kRightClick for the chosen item, with
  // item_key::kByKeyboard set, and Enter and Space raise item_event::kInvoked for it. Needs the
  // backgrounds, as the arrow keys do.
  virtual void ReachByKeyboard() = 0;
  // Gives such a list the keyboard, as Tab would.
  virtual void FocusItems() = 0;
  // For a list whose choice follows the pointer as well as the keys: the chosen item is
  // highlighted only while the keyboard is on the items or a control of theirs.
  virtual void HighlightChoiceOnlyWithKeyboard() = 0;

  // The item under the pointer, or one that keys pressed elsewhere, such as in a search box, mark
  // as the pointer would; kNoItem for none. The pointer moves the mark again.
  virtual void SetHotIndex(int index) = 0;
  virtual int GetHotIndex() = 0;
};

namespace uikit {

// Recycling, hover, selection, keys and events. A derived class supplies the geometry, in device
// pixels.
class ItemView : public CustomScrollView, public virtual IOVItemView {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  void HandleMessage(hv::Message& message) override;

  // IOVItemView
  void SetAdapter(IOVListViewAdpater* adapter) override { frames_.set_adapter(adapter); }
  void OnDataSetChanged(bool reset) override;
  void SetItemBackgrounds(IHVDrawing* normal, IHVDrawing* hover, IHVDrawing* selected) override;
  void HighlightItems() override;
  int GetItemIndex(IHVFrame* frame) override { return frames_.IndexOf(frame); }
  IHVFrame* GetVisibleItem(int index) override { return frames_.At(index); }
  HRESULT ScrollToItem(int index) override;
  HRESULT EnsureItemVisible(int index) override;
  bool SetSelectedIndex(int index) override;
  int GetSelectedIndex() override { return selected_index_; }
  void ReachByKeyboard() override;
  void FocusItems() override;
  void HighlightChoiceOnlyWithKeyboard() override { choice_needs_keyboard_ = true; }
  void SetHotIndex(int index) override { SetHoverIndex(index); }
  int GetHotIndex() override { return hover_index_; }

 protected:
  // Where the two controls differ.
  struct Traits {
    int entered_event;
    int left_event;
    int selected_event;
    int deselected_event;
    int item_event;
    bool reports_reselection;
    // Whether the room behind the last item raises pointer events.
    bool has_pointer_events_everywhere;
    // Whether a relayout finds the hovered item again although nothing would show it.
    bool rehovers_without_backgrounds;
    ItemFrames::Reuse reuse;
  };

  enum class Refresh {
    kFollowScroll,  // Only items that come into view are filled.
    kRefill,        // All items in view are filled again.
    kReload,        // They are also counted and measured.
  };

  explicit ItemView(const Traits& traits);

  // Answers the length of the content along the axis.
  virtual int MeasureItems(SIZE view) = 0;
  // Whether items measured for the room `measured` must be measured again for `room`.
  virtual bool NeedsMeasuring(SIZE measured, SIZE room) const { return measured != room; }
  virtual ItemRange CalcVisibleRange(int scroll_offset, SIZE view) const = 0;
  // False for an item that has no place.
  virtual bool PlaceItem(int index, IHVFrame* frame) const = 0;
  // Where the item starts along the axis; none when there is nothing to scroll.
  virtual std::optional<int> ItemOffset(int index) const = 0;

  // Does nothing inside another one.
  void Relayout(Refresh refresh);

  bool is_created() const { return proxy_content_view_ != nullptr; }
  bool is_horizontal() const { return axis_ == hv::Axis::kHorizontal; }
  void set_axis(hv::Axis axis) { axis_ = axis; }
  int Along(SIZE size) const { return is_horizontal() ? size.cx : size.cy; }
  int item_count() const { return item_count_; }
  ItemFrames& frames() { return frames_; }

 private:
  struct Backgrounds {
    ATL::CComPtr<IHVDrawing> normal;
    ATL::CComPtr<IHVDrawing> hover;
    ATL::CComPtr<IHVDrawing> selected;
  };

  void BuildParts();

  SIZE ViewSize();
  hv::Insets ContentPadding();
  // The view less the content's padding.
  SIZE ItemRoom();
  int ScrollOffset();
  // The wheel's lines are whole items, no more than the view holds, as in a list of the system.
  // False for items of different sizes, which the scroll view moves by its own lines.
  bool ScrollByWheel(int wheel_delta);
  // None for items of different sizes, or fewer than two.
  std::optional<EvenRows> FindEvenRows() const;
  // As long as the items, and for even rows a little longer: see LengthToScrollByRows.
  void SizeContent();
  int CountItems() const;
  void LayOutOnce(Refresh refresh);
  void ReloadItems();
  void InteralLayoutItems();
  void OnScrollEvent();

  void OnPointerMessage(hv::Message& message);
  void UpdateHover(const hv::Message& message);
  void FirePointerEvent(int id, hv::Message& message);
  void OnKeyDown(hv::Message& message);
  void OnContextMenuKey(hv::Message& message);
  void OnInvokeKey(hv::Message& message);
  void OnKeyboardFocus();
  void OnItemEvent(int id, IHVFrame* sender, IZRData* data);

  bool IsOverContent(POINT screen_point);
  int HitTestItem(POINT screen_point);
  bool IsTrueItem(int index) const;
  // The next item from the selection that can be selected, in the direction of `step`, or the
  // farthest one in that direction, as Home and End choose.
  int FindTrueItem(int step, bool farthest = false) const;
  void SetHoverIndex(int index);
  void SelectIndex(int index);
  void MoveMark(int& mark, int index, int lost_event, int gained_event);
  void ApplyItemState(int index);

  const Traits traits_;
  hv::Axis axis_ = hv::Axis::kVertical;
  EventListeners events_;
  ItemFrames frames_;
  ATL::CComPtr<IHVFrame> proxy_content_view_;  // As long as all items, and their parent.
  ATL::CComPtr<IHVDrawing> focus_ring_;
  std::optional<Backgrounds> backgrounds_;
  int item_count_ = 0;
  int items_length_ = 0;           // As measured.
  SIZE measured_room_ = {-1, -1};  // For which the items were last measured.
  int hover_index_ = kNoItem;
  int selected_index_ = kNoItem;
  bool in_layout_ = false;
  bool reached_by_keyboard_ = false;
  bool choice_needs_keyboard_ = false;
  bool keyboard_within_ = false;  // Kept only when the choice needs it.
};

}  // namespace uikit
