#include "uikit/control/item_view.h"

#include <algorithm>

#include "contract/theme.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "hv/theme.h"
#include "hv/window.h"
#include "uikit/element/element_helpers.h"

namespace uikit {
namespace {

using hv::MessageId;

ATL::CComPtr<IZRData> MakeItemEventData(int index) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(item_key::kIndex, index);
  data->SetBool(item_key::kHandled, false);
  return data;
}

std::optional<int> PointerEventFor(MessageId id) {
  switch (id) {
    case MessageId::kLeftDown:
      return item_event::kLeftDown;
    case MessageId::kLeftUp:
      return item_event::kLeftUp;
    case MessageId::kClick:
      return item_event::kClick;
    case MessageId::kDoubleClick:
      return item_event::kDoubleClick;
    case MessageId::kRightDown:
      return item_event::kRightDown;
    case MessageId::kRightUp:
      return item_event::kRightUp;
    case MessageId::kRightClick:
      return item_event::kRightClick;
    default:
      return std::nullopt;
  }
}

// A press on a button of the row is that button's, and chooses no row: else the row would keep
// the look of a chosen one, and what shows only while the pointer is on it, once the pointer has
// gone. A check box of the row marks the row itself, as a click beside it does.
bool IsOnButtonOf(IHVElement* list, IHVFrame* row, IHVFrame* pressed) {
  for (IHVFrame* frame = pressed; frame && frame != row && !IsSameElement(frame, list);
       frame = frame->GetParent()) {
    if (ATL::QueryAs<IHVCheckButton>(frame)) return false;
    if (ATL::QueryAs<IHVButton>(frame)) return true;
  }
  return false;
}

}  // namespace

ItemView::ItemView(const Traits& traits)
    : traits_(traits),
      events_(this),
      frames_(traits.reuse, this, BindToOwner(this, &ItemView::OnItemEvent)) {}

HRESULT ItemView::Create(IHVElement* parent, IZRData* attributes) {
  const HRESULT result = CustomScrollView::Create(parent, attributes);
  if (SUCCEEDED(result) && !is_created()) BuildParts();
  return result;
}

void ItemView::BuildParts() {
  EnableScroll(hv::Axis::kHorizontal, is_horizontal());
  EnableScroll(hv::Axis::kVertical, !is_horizontal());
  GetScrollBar(axis_)->SetName(L"scroll_bar");
  // A list that holds more than it shows says so, wherever the pointer is.
  GetScrollBar(axis_)->SetRevealOnHover(false);
  GetContentView()->SetName(L"content_view");

  const auto proxy = hv::Make<IHVControl>();
  proxy->SetName(L"proxy_content_view");
  proxy->SetFillWidth(!is_horizontal());
  proxy->SetFillHeight(is_horizontal());
  proxy->Create(GetContentView(), nullptr);
  proxy_content_view_ = proxy;
  frames_.set_parent(proxy);

  events_.Add(GetInnerFrame(), hv::event::kScrollOffsetChanged, hv::event::kScrollOffsetChanged,
              [this](int, IHVFrame*, IZRData*) { OnScrollEvent(); });
}

void ItemView::FinalDestroy() {
  events_.Clear();
  frames_.Clear();
  item_count_ = 0;
  CustomScrollView::FinalDestroy();
}

void ItemView::HandleMessage(hv::Message& message) {
  if (is_created() && message.id == MessageId::kWheel && !message.handled &&
      ScrollByWheel(message.wheel_delta)) {
    message.handled = true;
  }
  if (is_created() && hv::IsPointerMessage(message.id)) OnPointerMessage(message);
  if (is_created() && message.id == MessageId::kKeyDown) OnKeyDown(message);
  if (is_created() && message.id == MessageId::kSysKeyDown) OnContextMenuKey(message);
  if (reached_by_keyboard_ && message.id == MessageId::kFocusChanged &&
      IsSameElement(message.sender, proxy_content_view_)) {
    if (message.active) OnKeyboardFocus();
    ApplyItemState(selected_index_);
  }
  // The focus leaves one element before it enters the next.
  if (choice_needs_keyboard_ && message.id == MessageId::kFocusChanged) {
    keyboard_within_ = message.active;
    ApplyItemState(selected_index_);
  }
  if (message.id == MessageId::kPositionChanged && message.sender == GetContentView()) {
    Relayout(Refresh::kFollowScroll);
  }
  if (!message.handled) CustomScrollView::HandleMessage(message);
  // Only the room across the items changes what they measure: a list that only grows or
  // shrinks along them keeps its rows, and fills those that come into view.
  if (message.id == MessageId::kSizeChanged && IsSameElement(message.sender, this)) {
    const bool same = CountItems() == item_count_ && !NeedsMeasuring(measured_room_, ItemRoom());
    if (same) SizeContent();
    Relayout(same ? Refresh::kFollowScroll : Refresh::kReload);
  }
}

// ---- Layout and scrolling ---------------------------------------------------------------------

void ItemView::OnDataSetChanged(bool reset) {
  const ATL::CComPtr<IHVFrame> self(this);
  // A choice that now falls on a header is dropped too: the keyboard could not have chosen it.
  if (reset || selected_index_ >= CountItems() || !IsTrueItem(selected_index_)) {
    selected_index_ = kNoItem;
  }
  if (reset) {
    // The scroll must not fill items by the old count from the new data.
    const bool was_in_layout = std::exchange(in_layout_, true);
    SetScrollPos({});
    in_layout_ = was_in_layout;
  }
  Relayout(Refresh::kReload);
}

void ItemView::Relayout(Refresh refresh) {
  if (!is_created() || IsDestroyed() || in_layout_) return;
  const ATL::CComPtr<IHVFrame> self(this);
  in_layout_ = true;
  SetHoverIndex(kNoItem);

  const SIZE view = ViewSize();
  LayOutOnce(refresh);
  // A view that follows its content has just changed its size, and that message went unheard.
  if (ViewSize() != view) LayOutOnce(Refresh::kReload);

  // Unless the window has seen the pointer come, it will not tell when the pointer leaves.
  if ((backgrounds_ || traits_.rehovers_without_backgrounds) && IsHovered()) {
    SetHoverIndex(HitTestItem(hv::CursorPosition()));
  }
  in_layout_ = false;
}

void ItemView::LayOutOnce(Refresh refresh) {
  // Adapters work in logical units, whatever scope the caller has open.
  const CDPIScaleIgnoreResetHelper logical_units;
  if (refresh != Refresh::kFollowScroll) frames_.SetRange({});
  if (refresh == Refresh::kReload) ReloadItems();

  const hv::Insets padding = ContentPadding();
  const int offset = std::max(ScrollOffset() - Along({padding.left, padding.top}), 0);
  const SIZE view = ViewSize();
  frames_.SetRange(item_count_ > 0 ? CalcVisibleRange(offset, view) : ItemRange{});
  InteralLayoutItems();
}

void ItemView::ReloadItems() {
  item_count_ = CountItems();
  measured_room_ = ItemRoom();
  items_length_ = MeasureItems(measured_room_);
  SizeContent();
}

void ItemView::SizeContent() {
  const std::optional<EvenRows> rows = FindEvenRows();
  const int length =
      rows ? LengthToScrollByRows(*rows, items_length_, Along(ItemRoom())) : items_length_;
  const CDPIScaleIgnoreHelper device_pixels;
  proxy_content_view_->SetSize(is_horizontal() ? SIZE{length, hv::kUnchanged}
                                               : SIZE{hv::kUnchanged, length});
}

std::optional<EvenRows> ItemView::FindEvenRows() const {
  if (item_count_ < 2) return std::nullopt;
  const std::optional<int> first = ItemOffset(0);
  const std::optional<int> second = ItemOffset(1);
  const std::optional<int> last = ItemOffset(item_count_ - 1);
  if (!first || !second || !last) return std::nullopt;
  const int pitch = *second - *first;
  if (pitch <= 0 || *last - *first != pitch * (item_count_ - 1)) return std::nullopt;
  return EvenRows{.first = *first, .pitch = pitch, .count = item_count_};
}

void ItemView::InteralLayoutItems() {
  const CDPIScaleIgnoreHelper device_pixels;
  for (int index = frames_.range().begin; index < frames_.range().end; ++index) {
    const ATL::CComPtr<IHVFrame> frame = frames_.At(index);
    if (!frame) continue;
    ApplyItemState(index);
    frame->SetHidden(!PlaceItem(index, frame));
  }
}

SIZE ItemView::ViewSize() {
  const CDPIScaleIgnoreHelper device_pixels;
  return GetSize();
}

SIZE ItemView::ItemRoom() {
  return hv::SizeOf(hv::Deflate(hv::MakeRect({}, ViewSize()), ContentPadding()));
}

hv::Insets ItemView::ContentPadding() {
  const CDPIScaleIgnoreHelper device_pixels;
  return GetContentView()->GetPadding();
}

bool ItemView::ScrollByWheel(int wheel_delta) {
  if (wheel_delta == 0) return false;
  const std::optional<EvenRows> rows = FindEvenRows();
  if (!rows) return false;
  const int whole_in_view = Along(ItemRoom()) / rows->pitch;
  if (whole_in_view < 1) return false;

  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  const int step = lines == WHEEL_PAGESCROLL
                       ? whole_in_view
                       : std::min(static_cast<int>(std::min<UINT>(lines, 100)), whole_in_view);
  int items = MulDiv(wheel_delta, step, WHEEL_DELTA);
  if (items == 0) items = wheel_delta > 0 ? 1 : -1;
  const int offset = ScrollOffset();
  const int target = ScrollByRows(*rows, offset, items);
  const CDPIScaleIgnoreHelper device_pixels;
  SetScrollPos(is_horizontal() ? POINT{target, 0} : POINT{0, target});
  return ScrollOffset() != offset;
}

int ItemView::ScrollOffset() {
  const CDPIScaleIgnoreHelper device_pixels;
  const POINT position = GetScrollPos();
  return is_horizontal() ? position.x : position.y;
}

int ItemView::CountItems() const {
  const auto adapter = frames_.adapter();
  return adapter ? std::max(adapter->GetItemCount(), 0) : 0;
}

HRESULT ItemView::ScrollToItem(int index) {
  if (index < 0 || index >= item_count_) return E_FAIL;
  const std::optional<int> offset = ItemOffset(index);
  if (!offset) return S_FALSE;
  const CDPIScaleIgnoreHelper device_pixels;
  SetScrollPos(is_horizontal() ? POINT{*offset, 0} : POINT{0, *offset});
  return S_OK;
}

HRESULT ItemView::EnsureItemVisible(int index) {
  const ATL::CComPtr<IHVFrame> self(this);
  if (index < 0 || index >= item_count_) return E_FAIL;
  const int view_start = ScrollOffset();
  const int view_length = Along(ViewSize());
  // A list keeps frames ready for the rows at its edges, in view or partly.
  IHVFrame* const frame = frames_.range().Contains(index) ? frames_.At(index) : nullptr;
  const std::optional<int> start = ItemOffset(index);
  if (!frame || !start || *start < view_start) return ScrollToItem(index);
  const CDPIScaleIgnoreHelper device_pixels;
  const int end = *start + Along(frame->GetSize());
  if (end <= view_start + view_length) return S_FALSE;
  const std::optional<EvenRows> rows = FindEvenRows();
  const int target = rows ? ScrollToShowRowEnd(*rows, end, *start, view_length) : end - view_length;
  SetScrollPos(is_horizontal() ? POINT{target, 0} : POINT{0, target});
  return S_OK;
}

void ItemView::OnScrollEvent() {
  const int offset = ScrollOffset();
  const CDPIScaleIgnoreHelper device_pixels;
  if (offset == 0) {
    hv::FireEvent(this, is_horizontal() ? list_event::kLeftEndReached : item_event::kTopReached);
  } else if (offset + Along(ViewSize()) >= Along(GetContentView()->GetSize())) {
    hv::FireEvent(this,
                  is_horizontal() ? list_event::kRightEndReached : item_event::kBottomReached);
  }
}

// ---- Input ------------------------------------------------------------------------------------

void ItemView::OnPointerMessage(hv::Message& message) {
  if (message.id == MessageId::kPointerEnter || message.id == MessageId::kPointerLeave) {
    UpdateHover(message);
    return;
  }

  // A press takes the ring off: the pointer, not the keyboard, is choosing now.
  if (message.id == MessageId::kLeftDown || message.id == MessageId::kRightDown) {
    ApplyItemState(selected_index_);
  }
  // The bar lies over the items, but dragging it does not concern them.
  const std::optional<int> event = PointerEventFor(message.id);
  if (!event || IsSameElement(message.sender, GetScrollBar(axis_))) return;
  if (message.id == MessageId::kLeftUp || message.id == MessageId::kRightUp) {
    const int index = HitTestItem(message.point);
    if (index != kNoItem && !IsOnButtonOf(this, frames_.At(index), message.sender)) {
      SelectIndex(index);
      // In a pop-up that is never activated, the keyboard stays with the edit above it; and a
      // window that the press opened, as a double click may, keeps the activation.
      const HWND window = GetHwnd();
      if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) &&
          GetActiveWindow() == GetAncestor(window, GA_ROOT))
        proxy_content_view_->SetFocus();
    }
  }
  FirePointerEvent(*event, message);
}

void ItemView::UpdateHover(const hv::Message& message) {
  // A relayout moves frames from under the pointer, and sets the hover itself when it is done.
  if (in_layout_) return;
  // Entering and leaving go by the point where the window last saw the pointer. The system's
  // pointer may already lie on another item, and the window has yet to hear of that: asked apart,
  // the two would hand the hover back and forth between their items for ever.
  const bool left_the_items =
      message.id == MessageId::kPointerLeave && IsSameElement(message.sender, this);
  SetHoverIndex(left_the_items ? kNoItem : HitTestItem(message.point));
}

void ItemView::FirePointerEvent(int id, hv::Message& message) {
  if (!IsOverContent(message.point)) return;
  const auto data = hv::FireEvent(this, id, MakeItemEventData(HitTestItem(message.point)));
  if (!data->GetBool(item_key::kHandled)) return;
  message.handled = true;
  message.result = 0;
}

void ItemView::OnKeyDown(hv::Message& message) {
  OnContextMenuKey(message);
  if (!message.handled) OnInvokeKey(message);
  if (message.handled) return;
  const bool to_end = message.key == VK_HOME || message.key == VK_END;
  const bool back = message.key == (is_horizontal() ? VK_LEFT : VK_UP) || message.key == VK_HOME;
  const bool forward =
      message.key == (is_horizontal() ? VK_RIGHT : VK_DOWN) || message.key == VK_END;
  if (!backgrounds_ || !(back || forward)) return;

  SetHoverIndex(kNoItem);
  const int previous = selected_index_;
  int target = FindTrueItem(back ? -1 : 1, to_end);
  if (target != kNoItem) {
    SelectIndex(target);
  } else {
    // Headers beyond the last item that can be selected still come into view.
    target = back ? 0 : std::max(item_count_ - 1, 0);
  }
  if (target == previous) return;
  EnsureItemVisible(target);
  // From a control of the item that was chosen, the keyboard comes back to the items.
  if (reached_by_keyboard_ && !proxy_content_view_->HasFocus()) proxy_content_view_->SetFocus();
  message.handled = true;
  message.result = 0;
}

void ItemView::ReachByKeyboard() {
  reached_by_keyboard_ = true;
  SetTabStop(proxy_content_view_, true);
}

void ItemView::FocusItems() {
  if (reached_by_keyboard_) proxy_content_view_->SetFocus();
}

// F10 comes as a key of the system.
void ItemView::OnContextMenuKey(hv::Message& message) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool menu_key = message.key == VK_APPS || (message.key == VK_F10 && shift);
  if (!reached_by_keyboard_ || !menu_key || !IsTrueItem(selected_index_)) return;
  const ATL::CComPtr<IHVFrame> self(this);
  EnsureItemVisible(selected_index_);
  const auto data = MakeItemEventData(selected_index_);
  data->SetBool(item_key::kByKeyboard, true);
  hv::FireEvent(this, item_event::kRightClick, data);
  message.handled = true;
  message.result = 0;
}

// Only while the items themselves have the keyboard: Enter on a button of an item presses that.
void ItemView::OnInvokeKey(hv::Message& message) {
  if (message.key != VK_RETURN && message.key != VK_SPACE) return;
  if (!reached_by_keyboard_ || !proxy_content_view_->HasFocus() || !IsTrueItem(selected_index_))
    return;
  const ATL::CComPtr<IHVFrame> self(this);
  const auto data = MakeItemEventData(selected_index_);
  data->SetInt(item_key::kKey, static_cast<int>(message.key));
  hv::FireEvent(this, item_event::kInvoked, data);
  message.handled = true;
  message.result = 0;
}

// Tab comes without a chosen item; a press chooses its own once the button is up.
void ItemView::OnKeyboardFocus() {
  const bool pressed = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
  if (pressed || !backgrounds_ || IsTrueItem(selected_index_)) return;
  const int first = FindTrueItem(1);
  if (first == kNoItem) return;
  SetHoverIndex(kNoItem);
  SelectIndex(first);
  EnsureItemVisible(first);
}

void ItemView::OnItemEvent(int id, IHVFrame* sender, IZRData* data) {
  const int index = GetItemIndex(sender);
  if (index == kNoItem) return;
  const auto item_data = MakeItemEventData(index);
  item_data->SetInt(item_key::kNativeId, id);
  item_data->SetData(item_key::kNativeData, data);
  item_data->SetInterface(item_key::kNativeSender, sender);
  hv::FireEvent(this, traits_.item_event, item_data);
}

bool ItemView::IsOverContent(POINT screen_point) {
  IHVFrame* const content =
      traits_.has_pointer_events_everywhere ? GetContentView() : proxy_content_view_.Get();
  // What is scrolled out of the view is not under the pointer.
  return content &&
         hv::Contains(hv::Intersect(content->GetScreenRect(), GetScreenRect()), screen_point);
}

int ItemView::HitTestItem(POINT screen_point) {
  if (!IsOverContent(screen_point)) return kNoItem;
  for (int index = frames_.range().begin; index < frames_.range().end; ++index) {
    const ATL::CComPtr<IHVFrame> frame = frames_.At(index);
    if (frame && hv::Contains(frame->GetScreenRect(), screen_point)) return index;
  }
  return kNoItem;
}

// ---- Hover and selection ----------------------------------------------------------------------

void ItemView::SetItemBackgrounds(IHVDrawing* normal, IHVDrawing* hover, IHVDrawing* selected) {
  backgrounds_ = Backgrounds{normal, hover, selected};
}

void ItemView::HighlightItems() {
  const auto highlight = hv::MakeColorDrawing(hv::theme::GetColor(contract::theme::kRowHover));
  SetItemBackgrounds(nullptr, highlight, highlight);
}

bool ItemView::SetSelectedIndex(int index) {
  if (index == selected_index_) return false;
  SelectIndex(index);
  return true;
}

bool ItemView::IsTrueItem(int index) const {
  const auto adapter = frames_.adapter();
  return index >= 0 && (!adapter || adapter->IsTrueItem(index));
}

int ItemView::FindTrueItem(int step, bool farthest) const {
  // The farthest is the first that a search from the other end meets.
  const int direction = farthest ? -step : step;
  int index = std::min(selected_index_, item_count_) + step;
  if (farthest) index = step < 0 ? 0 : item_count_ - 1;
  for (; index >= 0 && index < item_count_; index += direction) {
    if (IsTrueItem(index)) return index;
  }
  return kNoItem;
}

void ItemView::SetHoverIndex(int index) {
  if (index == hover_index_) return;
  MoveMark(hover_index_, index, traits_.left_event, traits_.entered_event);
}

void ItemView::SelectIndex(int index) {
  if (index != selected_index_) {
    MoveMark(selected_index_, index, traits_.deselected_event, traits_.selected_event);
  } else if (traits_.reports_reselection) {
    hv::FireEvent(this, traits_.selected_event, MakeItemEventData(index));
  }
}

void ItemView::MoveMark(int& mark, int index, int lost_event, int gained_event) {
  const ATL::CComPtr<IHVFrame> self(this);
  const int gained = IsTrueItem(index) ? index : kNoItem;
  const int lost = std::exchange(mark, gained);
  if (lost != kNoItem) {
    ApplyItemState(lost);
    hv::FireEvent(this, lost_event, MakeItemEventData(lost));
  }
  // A listener may have moved the mark on, and has then told of that itself.
  if (gained != kNoItem && mark == gained) {
    ApplyItemState(gained);
    hv::FireEvent(this, gained_event, MakeItemEventData(gained));
  }
}

// While the keyboard is on the items, the chosen one wears the focus ring that a control would,
// and Tab goes from the items into the chosen one's controls, past those of the others. A header,
// which the arrows pass over, keeps its controls for Tab, in reading order: those above the
// chosen item come before the items' stop.
void ItemView::ApplyItemState(int index) {
  IHVFrame* const frame = frames_.At(index);
  if (!frame) return;
  if (reached_by_keyboard_) {
    frame->SetTabPassesOver(index != selected_index_ && IsTrueItem(index));
    const int chosen = IsTrueItem(selected_index_) ? selected_index_ : FindTrueItem(1);
    proxy_content_view_->SetTabStopBefore(frames_.At(chosen));
  }
  if (!backgrounds_) return;
  const bool shows_choice =
      index == selected_index_ && (!choice_needs_keyboard_ || keyboard_within_);
  frame->SetBackground(shows_choice            ? backgrounds_->selected
                       : index == hover_index_ ? backgrounds_->hover
                                               : backgrounds_->normal);
  if (!reached_by_keyboard_) return;
  const bool ringed = index == selected_index_ && proxy_content_view_->ShowsKeyboardFocus();
  if (ringed && !focus_ring_) {
    focus_ring_ = hv::MakeBorderDrawing(hv::theme::GetColor(contract::theme::kAccent), 2);
  }
  frame->SetBorder(ringed ? focus_ring_.Get() : nullptr);
}

}  // namespace uikit
