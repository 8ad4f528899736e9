/*
 * Runs the loop between a drawing board and its model. Activation binds the messages, makes the
 * bitmap and starts the tick; from then on mouse and touch messages go out as kPointer actions,
 * the model reports kContentChanged, and the board is invalidated so that Paint copies the pixels
 * out. A new size reaches CreateBitmap only after a delay. The mouse and touch paths share
 * pressed_, and IsTouchDrawing decides which of them acts. While snapshot_ is held for a text box,
 * Paint shows it in place of the live bitmap.
 */
#include "ui/inmeeting/view/whiteboard/whiteboard_base_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "contract/pages.h"
#include "hv/dpi.h"
#include "hv/images.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/view/whiteboard/board_touch_input.h"
#include "util/log.h"
#include "util/text.h"
#include "xvisor/canvas.h"

namespace {

namespace wb = contract::whiteboard;
using framework::Variant;
using hv::MessageId;

constexpr ZRTimerId kTickTimer = 1;
constexpr ZRTimerId kRebuildTimer = 2;
constexpr int kTickMs = 100;
constexpr int kRebuildDelayMs = 100;
// The signature that Windows leaves on mouse messages that it made from a pen or a finger.
constexpr LPARAM kPenOrTouchSignature = 0xFF515700;
// The low byte differs between such messages and is masked off: 0xFF515781 becomes 0xFF515700 and
// matches the signature.
constexpr LPARAM kSignatureMask = 0xFFFFFF00;
// Touch points are in hundredths of a pixel. The co-editing board drops the moves of less than this
// in both directions.
constexpr LONG kTouchPerPixel = 100;
// This is 0.8 of a pixel. With y unchanged, a move in x from 1000 to 1079 is dropped and one to
// 1080 counts.
constexpr LONG kTouchSlop = 80;
// The laser's dot that the board paints in place of the hidden cursor is as large as a cursor.
constexpr int kLaserIconSize = 32;

// GetKeyState sets the top bit of its SHORT while the key is down, which makes the value negative.
bool IsShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

bool IsCursorShowing() { return BoardTouchInput::Get().is_cursor_showing(); }

bool IsMadeFromPenOrTouch() {
  return (BoardTouchInput::Get().message_extra_info() & kSignatureMask) == kPenOrTouchSignature;
}

// The text-box page answers every query with {kIsSuccess}; anything else is a refusal.
bool AskTextBoxes(std::string_view query, Variant params = {}) {
  return QueryPage(contract::page::kWhiteboardText, query, std::move(params))
      .GetBool(wb::kIsSuccess);
}

void TellTextBoxes(std::string_view command, Variant params = {}) {
  CallPage(contract::page::kWhiteboardText, command, std::move(params));
}

}  // namespace

WhiteboardBaseView::WhiteboardBaseView(BoardKind kind) : kind_(kind) {}

// The text box's view is held by the page's controller, not by this class, so a box that is still
// up has to be released here or it would outlive the board it was given as parent.
WhiteboardBaseView::~WhiteboardBaseView() { ReleaseTextEdit(); }

// Before the container is built the call does nothing, and the wish is not remembered.
void WhiteboardBaseView::EnableBoard(bool enabled) {
  if (container_) container_->SetEnabled(enabled);
}

void WhiteboardBaseView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kContentChanged, &WhiteboardBaseView::OnContentChanged);
  Subscribe(model, Property::kCursor, &WhiteboardBaseView::OnCursor);
  Subscribe(model, Property::kToolSwitched, &WhiteboardBaseView::OnToolSwitched);
  Subscribe(model, Property::kTextStyle, &WhiteboardBaseView::OnTextStyle);
  Subscribe(model, Property::kToolType, &WhiteboardBaseView::OnToolType);
  Subscribe(model, Property::kSelectText, &WhiteboardBaseView::OnSelectText);
  Subscribe(model, Property::kFontScale, &WhiteboardBaseView::OnFontScale);
  Subscribe(model, Property::kRefreshRequest, &WhiteboardBaseView::OnRefreshRequest);
  Subscribe(model, Property::kLaserIconPath, &WhiteboardBaseView::OnLaserIconPath);
}

hv::Ref<IHVFrame> WhiteboardBaseView::BuildFrame(IHVFrame* host, const Variant&) {
  container_ = BuildBoard(host);
  AdoptFrame(container_);
  return container_;
}

hv::Ref<IHVFrame> WhiteboardBaseView::BuildBoard(IHVFrame* host) {
  container_ =
      CreateHVFrameByXtml(L"platformxtml:WhiteboardWnd.xml|whiteboardFrameContainer", host);
  if (!container_) return nullptr;
  board_ = FindChild<IHVFrame>(container_, L"whiteboardFrame");
  return container_;
}

void WhiteboardBaseView::OnActivate() {
  // The bindings are dropped with every deactivation, so they are made here.
  messages_.AddListener(board_, &WhiteboardBaseView::OnBoardMessage);
  // Windows sends the fingers' input to the board's window, which may hold more than the board.
  if (board_) {
    messages_.AddMessageHandler(board_->GetWindow(), MessageId::kTouch,
                                &WhiteboardBaseView::OnTouchMessage);
  }
  // The size is read when the timer fires, not when the message comes, so CreateBitmap works with
  // the container's size at that later moment.
  messages_.AddMessageHandler(container_, MessageId::kSizeChanged,
                              [this] { timers_.SetTimeout(kRebuildDelayMs, kRebuildTimer); });
  CreateBitmap(/*force=*/true);
  timers_.SetInterval(kTickMs, kTickTimer);
  iconic_ = false;
  // Windows sends touch messages only to a registered window; others get gestures instead.
  // OnDeactivate takes the registration back.
  if (board_) RegisterTouchWindow(board_->GetHwnd(), 0);
}

void WhiteboardBaseView::OnDeactivate() {
  timers_.Erase(kTickTimer);
  iconic_ = false;
  if (board_) UnregisterTouchWindow(board_->GetHwnd());
}

// ---- The shared bitmap --------------------------------------------------------------------------

void WhiteboardBaseView::CreateBitmap(bool force) {
  // Fits the board to its container and replaces the bitmap when the size has changed. Each early
  // return leaves the old bitmap and bitmap_size_ as they were, so the model's pointer into the
  // pixels stays valid.
  if (!container_ || !board_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const SIZE size = container_->GetSize();
  if (size.cx <= 0 || size.cy <= 0) {
    ORVANE_LOG(Trace) << "cannot init bitmap with 0";
    return;
  }
  const hv::Ref<IHVWin> window = container_->GetWindow();
  // Going on here would trade the bitmap for one of whatever size the container has while its
  // window is minimized.
  if (window->GetWindowState() == hv::WindowState::kMinimized || iconic_) {
    ORVANE_LOG(Trace) << "whiteboard view is iconic";
    return;
  }
  // The board follows the container even when the bitmap already has the right size, so this comes
  // before the comparison.
  board_->SetSize(size);
  // An equal size keeps the bitmap and announces nothing, whatever `force` says.
  if (size.cx == bitmap_size_.cx && size.cy == bitmap_size_.cy) return;
  // The co-editing board ends its text box before the model hears of the new bitmap, the other
  // boards after the exchange below. Either way the snapshot has the old size and must not go on
  // being painted.
  if (snapshot_ && kind_ == BoardKind::kCooperation) ReleaseTextEdit();

  // The model draws into the old pixels until it has the new ones, so they go only then.
  auto bitmap = std::make_unique<xvisor::Canvas>(size.cx, size.cy);
  ORVANE_LOG(Trace) << "update bitmap : [" << size.cx << "," << size.cy << "]";
  // A canvas of another size than asked for counts as a failure. bitmap_size_ then keeps its old
  // value, so the next call tries again even if the container has not changed since.
  if (bitmap->width() == size.cx && bitmap->height() == size.cy) {
    AnnounceBitmap(*bitmap, force);
    bitmap_ = std::move(bitmap);
    bitmap_size_ = size;
  } else {
    ORVANE_LOG(Error) << "cannot lock the board bitmap";
  }
  if (snapshot_) ReleaseTextEdit();
  if (kind_ == BoardKind::kCooperation) SendAction(Action::kBoardChanged);
}

// The first announcement is a kBitmapCreated even without `force`; later ones are kBitmapResized
// unless forced. Only the address of the pixels is passed on: the view keeps owning them, and the
// address is good until bitmap_ is replaced. The stride counts pixels and is turned into bytes, so
// 1920 pixels of 4 bytes would give rows of 7680.
void WhiteboardBaseView::AnnounceBitmap(xvisor::Canvas& bitmap, bool force) {
  const xvisor::Pixels pixels = bitmap.pixels();
  const Variant announcement =
      Variant::Object({{wb::kData, static_cast<const void*>(pixels.data)},
                       {wb::kWidth, pixels.width},
                       {wb::kHeight, pixels.height},
                       {wb::kRowBytes, pixels.stride * static_cast<int>(sizeof(xvisor::Pixel))},
                       {wb::kScale, static_cast<double>(hv::dpi::GetDPIScale())}});
  if (!force && bitmap_announced_) return SendAction(Action::kBitmapResized, announcement);
  bitmap_announced_ = true;
  SendAction(Action::kBitmapCreated, announcement);
}

void WhiteboardBaseView::OnTimer(ZRTimerId id) {
  if (id == kTickTimer) return SendAction(Action::kTick);
  if (id != kRebuildTimer) return;
  // Paint leaves the bitmap out from here until the next kContentChanged, so the co-editing board
  // does not show pixels from before the resize.
  if (kind_ == BoardKind::kCooperation) content_valid_ = false;
  CreateBitmap(/*force=*/false);
}

// ---- Input and painting -------------------------------------------------------------------------

void WhiteboardBaseView::OnBoardMessage(hv::Message& message) {
  // Escape in a text box ends it as a click elsewhere does: the text stays on the board, and the
  // board shows itself again in place of its still picture.
  if (message.id == MessageId::kKeyDown && message.key == VK_ESCAPE &&
      (text_box_open_ || text_box_selected_)) {
    ReleaseTextEdit();
    message.handled = true;
    return;
  }
  // The Escape case stands before this test because it counts whichever element had the key; the
  // cases below are for the board alone.
  if (message.sender != board_.Get()) return;
  switch (message.id) {
    case MessageId::kPointerMove:
    case MessageId::kPointerLeave:
    case MessageId::kLeftDown:
    case MessageId::kLeftUp:
    case MessageId::kDoubleClick:
    case MessageId::kCaptureLost:
      return OnPointerMessage(message);
    case MessageId::kRightDown:
      // A right click in the middle of a stroke is ignored.
      if (!pressed_) OnBoardIdleMessage();
      return;
    case MessageId::kPaint:
      return Paint(message);
    default:
      return;
  }
}

// Turns one mouse message into at most two kPointer actions. A message that yields no event type
// still updates the cursor state, but sends nothing at the first SendPointer.
void WhiteboardBaseView::OnPointerMessage(hv::Message& message) {
  const bool shift_down = IsShiftDown();
  // The touch path sets pressed_ itself, so this return has to come before a mouse message made
  // from the same finger can change it.
  if (IsTouchDrawing()) return;
  Variant event = Variant::Object();
  POINT point{};
  switch (message.id) {
    case MessageId::kPointerMove:
      point = message.point;
      if (pressed_) {
        event.Set(wb::kEventType, wb::kMove);
        // Kept because a leave or a lost capture ends the stroke at the last point drawn, not at a
        // point of its own.
        last_press_ = point;
      }
      break;
    case MessageId::kLeftDown:
      event.Set(wb::kEventType, wb::kLeftDown);
      pressed_ = true;
      point = last_press_ = message.point;
      if (!shift_down) OnBoardPressWithoutShift();
      OnBoardPointerDown();
      ORVANE_LOG(Trace) << "down event : mouse down";
      break;
    case MessageId::kLeftUp:
      event.Set(wb::kEventType, wb::kLeftUp);
      point = message.point;
      ORVANE_LOG(Trace) << "up event : mouse up";
      pressed_ = false;
      break;
    case MessageId::kDoubleClick:
      event.Set(wb::kEventType, wb::kDoubleClickEvent);
      point = message.point;
      break;
    // A press taken away (Escape, another program, the button let go elsewhere) ends the stroke
    // too, or the next move over the board would go on drawing it.
    case MessageId::kPointerLeave:
    case MessageId::kCaptureLost:
      // After an ordinary button-up pressed_ is already false, so a capture loss that follows it
      // sends no second kLeftUp.
      if (!pressed_) break;
      event.Set(wb::kEventType, wb::kLeftUp);
      point = last_press_;
      pressed_ = false;
      ORVANE_LOG(Trace) << (message.id == MessageId::kPointerLeave ? "up event : mouse leave"
                                                                   : "up event : capture lost");
      break;
    default:
      return;
  }

  // Message points are in screen coordinates; everything from here on uses the board's own.
  point = ToBoard(point);
  event.Set(wb::kCx, int{point.x});
  event.Set(wb::kCy, int{point.y});
  SetCursorIconLocation(point);
  if (event.Has(wb::kEventType)) SendPointer(event);

  if (message.id == MessageId::kLeftUp) {
    // With the text tool, clicks alternate: the first opens a box, the second closes it, the third
    // opens another. If the page refuses a box, text_box_open_ stays false and the next click asks
    // again.
    if (!text_box_open_ && tool_type_ == wb::kToolTypeText) {
      OpenTextBox(point);
    } else {
      ReleaseTextEdit();
    }
    OnBoardPointerUp();
  }
  if (message.id == MessageId::kDoubleClick && tool_type_ == wb::kToolTypeShape) {
    SendAction(Action::kDoubleClick,
               Variant::Object({{wb::kX, int{point.x}}, {wb::kY, int{point.y}}}));
  }
  // A pressed move goes out twice, as kMove above and as kUpdatePosition here. An unpressed one
  // goes out only here.
  if (message.id == MessageId::kPointerMove) {
    event.Set(wb::kEventType, wb::kUpdatePosition);
    SendPointer(event);
  }
}

void WhiteboardBaseView::SendPointer(Variant event) {
  // For the laser the key is left out altogether, not set to false.
  if (tool_type_ != wb::kToolTypeLaser) event.Set(wb::kIsTouch, touch_input_);
  SendAction(Action::kPointer, event);
}

POINT WhiteboardBaseView::ToBoard(POINT screen_point) const {
  const CDPIScaleIgnoreHelper device_pixels;
  return Util::HV::ScreenPoint2ClientPoint(board_, screen_point);
}

// While a finger or a pen draws with a drawing tool, its input comes from the touch messages, and
// the mouse messages that Windows makes of it are dropped.
bool WhiteboardBaseView::IsTouchDrawing() const {
  // A hidden cursor is the sign that a finger or pen is in use. With a tool outside the list, the
  // mouse messages made from the touch still do the work.
  return !IsCursorShowing() && std::ranges::find(wb::kTouchDrawingToolTypes, tool_type_) !=
                                   std::end(wb::kTouchDrawingToolTypes);
}

void WhiteboardBaseView::OnTouchMessage(hv::Message& message) {
  if (IsTouchDrawing()) HandleTouchEvent(message);
}

// Only the first point counts. A touch that begins beside the board is another element's; one
// that began on it goes on to its end wherever it is.
void WhiteboardBaseView::HandleTouchEvent(hv::Message& message) {
  BoardTouchInput& touch = BoardTouchInput::Get();
  const std::optional<std::vector<TOUCHINPUT>> points =
      touch.read(message.touch_input, message.touch_count);
  // A touch message that is marked as handled must have its input handle closed here, since the
  // default processing will no longer do it. Both ways out that set `handled` therefore also call
  // close().
  if (!points || points->empty()) {
    message.handled = true;
    return touch.close(message.touch_input);
  }
  const TOUCHINPUT& first = points->front();
  // The division drops the fraction: 12345 becomes pixel 123. last_touch_ keeps the raw value, as
  // the slop is finer than a pixel.
  const POINT screen_point{first.x / kTouchPerPixel, first.y / kTouchPerPixel};
  // Leaves before `handled` is set and the handle closed, so that another element can still read
  // this touch.
  if (!pressed_ && !IsOverBoard(screen_point)) return;
  message.handled = true;

  // The distance is taken from the previous touch message, and one axis reaching the slop is
  // enough. Only moves look at the result; a down or an up goes out however near it is.
  const bool accept = kind_ != BoardKind::kCooperation ||
                      std::abs(first.x - last_touch_.x) >= kTouchSlop ||
                      std::abs(first.y - last_touch_.y) >= kTouchSlop;
  last_touch_ = {first.x, first.y};
  Variant event = Variant::Object();
  if (first.dwFlags & TOUCHEVENTF_DOWN) {
    ORVANE_LOG(Trace) << "touch down event ";
    event.Set(wb::kEventType, wb::kLeftDown);
    pressed_ = true;
    OnBoardPointerDown();
  } else if (first.dwFlags & TOUCHEVENTF_MOVE) {
    // Without a press the move goes out as kUpdatePosition, as an unpressed mouse move does.
    if (accept) event.Set(wb::kEventType, pressed_ ? wb::kMove : wb::kUpdatePosition);
  } else if (first.dwFlags & TOUCHEVENTF_UP) {
    ORVANE_LOG(Trace) << "touch up event ";
    event.Set(wb::kEventType, wb::kLeftUp);
    pressed_ = false;
  }
  const POINT point = ToBoard(screen_point);
  event.Set(wb::kCx, int{point.x});
  event.Set(wb::kCy, int{point.y});
  SetCursorIconLocation(point);
  if (event.Has(wb::kEventType)) SendPointer(event);
  touch.close(message.touch_input);
}

bool WhiteboardBaseView::IsOverBoard(POINT screen_point) const {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT board = board_->GetScreenRect();
  // PtInRect leaves out the right and bottom edges: on a board from x 100 to 300, a touch at 299
  // is over it and one at 300 is not.
  return board_->IsVisible() && PtInRect(&board, screen_point);
}

void WhiteboardBaseView::Paint(hv::Message& message) {
  if (!message.canvas) return;
  // The snapshot comes before the content checks, so it is shown even while the live bitmap is
  // held back. The laser icon is not painted over it.
  if (snapshot_) return message.canvas->DrawCanvas(*snapshot_, {0, 0});
  // Until the model first reports content, the bitmap holds nothing worth showing.
  if (!content_reported_ || !content_valid_ || !bitmap_) return;
  message.canvas->DrawCanvas(*bitmap_, {0, 0});
  DrawCursorIcon(*message.canvas);
}

void WhiteboardBaseView::SetCursorIconLocation(POINT point) {
  // The signature is tested first, so a message made from a finger counts as touch even while the
  // cursor still shows. With no signature and a hidden cursor neither branch runs, and
  // touch_input_ keeps its last value.
  if (IsMadeFromPenOrTouch()) {
    touch_input_ = true;
    if (tool_type_ == wb::kToolTypeLaser && board_) board_->Invalidate();
  } else if (IsCursorShowing()) {
    // DrawCursorIcon resets the flag, so the board is repainted once to remove a painted icon and
    // not again with each mouse move.
    if (!icon_cleared_) {
      ORVANE_LOG(Trace) << "cursor showing, clear icon.";
      if (board_) board_->Invalidate();
      icon_cleared_ = true;
    }
    touch_input_ = false;
  }
  // An axis at 0 or below keeps its old value: (-5, 40) changes only y. OnCursor relies on this
  // when it passes {0, 0} to refresh the touch state without moving the pointer.
  if (point.x > 0) pointer_.x = point.x;
  if (point.y > 0) pointer_.y = point.y;
}

// A finger hides the system's cursor, so the laser pointer is painted by the board.
void WhiteboardBaseView::DrawCursorIcon(xvisor::Canvas& canvas) {
  if (!touch_input_ || tool_type_ != wb::kToolTypeLaser) return;
  LoadLaserIcon();
  if (!laser_icon_) return;
  const HDC dc = canvas.Handle();
  if (!dc) return;
  // The icon is shifted so that its hot spot lies on the pointer: pointer (200, 150) and hot spot
  // (4, 6) put its corner at (196, 144). Zero width and height without DI_DEFAULTSIZE draw it at
  // its real size.
  DrawIconEx(dc, pointer_.x - hot_spot_.x, pointer_.y - hot_spot_.y, laser_icon_.Get(), 0, 0, 0,
             nullptr, DI_NORMAL | DI_COMPAT);
  icon_cleared_ = false;
}

void WhiteboardBaseView::LoadLaserIcon() {
  // An empty path returns before the flag is set, so a path that comes later is still loaded. Once
  // there is a path the flag goes up before the attempt, and a failed load is not repeated at each
  // paint.
  if (icon_loaded_ || icon_path_.empty()) return;
  icon_loaded_ = true;
  laser_icon_ =
      Util::HV::LoadIconEx(util::Utf8ToUtf16(icon_path_), hv::dpi::Scaled(kLaserIconSize));
  if (!laser_icon_) return;
  ICONINFOEXW info{.cbSize = sizeof(ICONINFOEXW)};
  if (!GetIconInfoExW(laser_icon_.Get(), &info)) return;
  // GetIconInfoExW makes copies of both bitmaps that the caller must delete; these holders do so
  // on return, though only the hot spot is used.
  const basalt::UniqueBitmap color(info.hbmColor);
  const basalt::UniqueBitmap mask(info.hbmMask);
  const float scale = hv::dpi::GetDPIScale();
  hot_spot_ = {static_cast<LONG>(static_cast<float>(info.xHotspot) / scale),
               static_cast<LONG>(static_cast<float>(info.yHotspot) / scale)};
  ORVANE_LOG(Trace) << "icon : hot_spot_x_ = " << hot_spot_.x << ";hot_spot_y_ = " << hot_spot_.y;
}

// ---- Properties ---------------------------------------------------------------------------------

// Repainting only what changed keeps the ink close behind the pointer on a large board.
void WhiteboardBaseView::OnContentChanged(const Variant& part) {
  if (!board_) return;
  // Read before the flags are set below. The first report after a start or a rebuild repaints the
  // whole board, because the parts around the change have not been painted from this bitmap yet.
  const bool first = !content_reported_ || !content_valid_;
  content_reported_ = true;
  content_valid_ = true;
  if (first || !part.Has(wb::kWidth)) return board_->Invalidate();
  const CDPIScaleIgnoreHelper device_pixels;
  const int x = part.GetInt32(wb::kX);
  const int y = part.GetInt32(wb::kY);
  // The part comes as a corner and a size, the call takes edges: x 10, y 20, width 30, height 40
  // give {10, 20, 40, 60}.
  board_->InvalidatePart({x, y, x + part.GetInt32(wb::kWidth), y + part.GetInt32(wb::kHeight)});
}

void WhiteboardBaseView::OnCursor(const Variant& cursor) {
  if (!board_) return;
  const int tool = cursor.GetInt32(wb::kToolType);
  if (kind_ == BoardKind::kWindow && tool == wb::kToolTypeNone) {
    board_->SetCursor(L"arrow");
    ReleaseTextEdit();
  } else {
    board_->SetCursor(cursor.GetWStr(wb::kFileName));
  }
  // Asked again with each cursor change until OnLaserIconPath has stored a path.
  if (icon_path_.empty()) {
    SendAction(Action::kLaserIcon, Variant::Object({{wb::kIconName, wb::kLaserIconName}}));
  }
  SetCursorIconLocation({0, 0});
  board_->Invalidate();
}

void WhiteboardBaseView::OnToolSwitched(const Variant& tool) {
  const int id = tool.Has(wb::kToolTypeId) ? tool.GetInt32(wb::kToolTypeId) : -1;
  // A box for new text survives only a switch to the text tool; one opened on selected text also
  // survives the select tool. Going from text to select thus closes the first kind and keeps the
  // second.
  const bool closes_open = text_box_open_ && id != wb::kToolTypeText;
  const bool closes_selected =
      text_box_selected_ && id != wb::kToolTypeText && id != wb::kToolTypeSelect;
  if (closes_open || closes_selected) ReleaseTextEdit();
}

// The colour goes with the size that came with it, as the text-box page reads both.
void WhiteboardBaseView::OnTextStyle(const Variant& style) {
  // The first style must not pull the focus to the text box. The presence of the key decides, not
  // its value.
  if (!style.Has(wb::kIsInit)) TellTextBoxes(wb::kRequestFocus);
  Variant text = Variant::Object();
  if (style.Has(wb::kFontSize)) {
    text.Set(wb::kFontSize, style.GetInt32(wb::kFontSize));
    TellTextBoxes(wb::kUpdateTextSize, text);
  }
  if (style.Has(wb::kColorInt)) {
    text.Set(wb::kFontColor, style.GetInt32(wb::kColorInt));
    TellTextBoxes(wb::kUpdateTextColor, std::move(text));
  }
}

void WhiteboardBaseView::OnToolType(const Variant& tool) {
  tool_type_ = tool.GetInt32(wb::kType);
  if (kind_ == BoardKind::kCooperation) return SendAction(Action::kBoardChanged);
  if (kind_ != BoardKind::kWindow || IsCursorShowing()) return;
  // Under a finger the new tool is previewed where the finger last was.
  Variant event = Variant::Object({{wb::kEventType, wb::kUpdatePosition},
                                   {wb::kCx, int{pointer_.x}},
                                   {wb::kCy, int{pointer_.y}}});
  // Set outright instead of through SendPointer, which would send touch_input_; that flag may
  // still be false here although the cursor is hidden.
  if (tool_type_ != wb::kToolTypeLaser) event.Set(wb::kIsTouch, true);
  SendAction(Action::kPointer, event);
}

void WhiteboardBaseView::OnSelectText(const Variant& item) {
  if (!board_) return;
  const Variant params =
      Variant::Object({{wb::kHeight, item.GetInt32(wb::kHeight)},
                       {wb::kWidth, item.GetInt32(wb::kWidth)},
                       {wb::kText, item.GetStr(wb::kText)},
                       {wb::kX, item.GetInt32(wb::kX)},
                       {wb::kY, item.GetInt32(wb::kY)},
                       {wb::kFontColor, item.GetInt32(wb::kFontColor)},
                       {wb::kFontSize, item.GetInt32(wb::kFontSize)},
                       {contract::param::kParentFrame, static_cast<const void*>(board_.Get())},
                       {wb::kType, static_cast<int>(kind_)}});
  // A refusal leaves the board live: no snapshot is taken and no text is assigned.
  text_box_selected_ = AskTextBoxes(wb::kSelectEdit, params);
  if (!text_box_selected_) return;
  content_reported_ = true;
  content_valid_ = true;
  board_->Invalidate();
  TakeSnapshot();
  // The controller ignores kEditAssign while it has no view, so this must follow the kSelectEdit
  // that creates one.
  TellTextBoxes(wb::kEditAssign);
}

void WhiteboardBaseView::OnFontScale(const Variant& scale) {
  // The other boards keep the scale of 1, which OpenTextBox passes on.
  if (kind_ != BoardKind::kCooperation || !scale.Has(wb::kFontScale)) return;
  font_scale_ = static_cast<float>(scale.GetDouble(wb::kFontScale));
  ORVANE_LOG(Trace) << "font size scale : " << font_scale_;
}

void WhiteboardBaseView::OnRefreshRequest() {
  if (kind_ == BoardKind::kCooperation) SendAction(Action::kBoardChanged);
}

void WhiteboardBaseView::OnLaserIconPath(const Variant& path) {
  // The first path that is not empty stays for good, in keeping with LoadLaserIcon, which loads
  // only once.
  if (icon_path_.empty()) icon_path_ = path.GetStr(wb::kIconPath);
}

// ---- Text boxes ---------------------------------------------------------------------------------

void WhiteboardBaseView::OpenTextBox(POINT at) {
  text_box_open_ = AskTextBoxes(
      wb::kAddEdit,
      Variant::Object({{contract::param::kParentFrame, static_cast<const void*>(board_.Get())},
                       {wb::kX, int{at.x}},
                       {wb::kY, int{at.y}},
                       {wb::kType, static_cast<int>(kind_)},
                       {wb::kFontScale, static_cast<double>(font_scale_)}}));
  if (text_box_open_) {
    TakeSnapshot();
  } else {
    // A refused box must not leave the board frozen on an earlier picture.
    DropSnapshot();
  }
}

// While a box is up the board shows a still picture, and the model may go on drawing beneath.
void WhiteboardBaseView::TakeSnapshot() {
  if (!bitmap_) return;
  snapshot_ = std::make_unique<xvisor::Canvas>(bitmap_size_.cx, bitmap_size_.cy);
  // A copy is needed because the model keeps writing into the pixels of bitmap_.
  snapshot_->DrawCanvas(*bitmap_, {0, 0});
}

void WhiteboardBaseView::DropSnapshot() { snapshot_.reset(); }

// A repeated call finds nothing up and sends no query, so callers need not check first. A snapshot
// alone is enough to send kRelease, and the page's answer does not matter.
void WhiteboardBaseView::ReleaseTextEdit() {
  if (text_box_open_ || text_box_selected_ || snapshot_) AskTextBoxes(wb::kRelease);
  DropSnapshot();
  text_box_open_ = false;
  text_box_selected_ = false;
}
