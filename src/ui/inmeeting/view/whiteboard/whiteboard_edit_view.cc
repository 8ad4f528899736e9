/*
 * Lays an edit box over a whiteboard for new or reopened text, fits it to what is typed and
 * reports the text to the model. For a reopened item the order is EnterSelectEdit, CreateTextEdit,
 * AssignEdit: the first loads the item's values, the second builds the box with its colour and
 * font size, the third fills in the text and turns on wrapping. Typing runs through
 * OnEditTextChanged, which resizes the box and sends an action, while sizes from the model arrive
 * in OnBoxSize. Release clears the item's text and size; font size and colour carry over to the
 * next box.
 */
#include "ui/inmeeting/view/whiteboard/whiteboard_edit_view.h"

#include <imm.h>

#include <algorithm>
#include <cmath>

#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"
#include "xvisor/text.h"

namespace {

namespace wb = contract::whiteboard;
namespace text = contract::whiteboard::text;

// The room that a new box keeps to the right of its text, per unit of font size.
constexpr int kNewBoxRoomPerSize = 100;
constexpr double kPointsPerSize = 3.0 * 0.25;
constexpr int kNewBoxRoomBelow = 10;

// Forces the alpha to 255 and drops whatever the top byte held, so 0x00112233 becomes 0xFF112233.
hv::Color Opaque(int color) { return 0xFF000000u | (static_cast<uint32_t>(color) & 0xFFFFFFu); }

}  // namespace

// Three quarters of a point per unit of size, times the scale, rounded to a whole point: size 15
// at scale 1 gives 11.25 and so 11, size 16 at scale 1.5 gives 18.
double WhiteboardFontPoints(int font_size, float font_scale) {
  return std::round(font_size * kPointsPerSize * font_scale);
}

int WhiteboardBoxWidth(int text_width, int font_size, float dpi_scale, bool selected,
                       int item_width) {
  if (selected) return item_width;
  // The room is scaled by the DPI, the measured text is not: text 50 wide at size 12 and scale 1.5
  // gives 50 + 1800 = 1850. UpdateEditTextSize later cuts this to what the board has left.
  return text_width +
         static_cast<int>(static_cast<float>(font_size * kNewBoxRoomPerSize) * dpi_scale);
}

int WhiteboardBoxHeight(int text_height, int font_size, float dpi_scale, bool selected,
                        int item_width) {
  // A selected box without a width gets a new box's height, which also keeps zero out of the
  // division below.
  if (!selected || item_width <= 0) return text_height + kNewBoxRoomBelow;
  // At size 12, scale 1 and an item 300 wide the room is 1200 * 12 / 300 = 48. It grows with the
  // square of the font size, so size 24 gives 192.
  const float room = static_cast<float>(font_size * kNewBoxRoomPerSize) * dpi_scale *
                     static_cast<float>(font_size) / static_cast<float>(item_width);
  return text_height + static_cast<int>(room);
}

WhiteboardEditView::~WhiteboardEditView() { Release(); }

void WhiteboardEditView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kBoxSize, &WhiteboardEditView::OnBoxSize);
}

// A second box while one is up only closes the first.
bool WhiteboardEditView::CreateTextEdit(IHVFrame* parent, POINT at) {
  if (edit_) {
    Release();
    return false;
  }
  if (!parent) return false;
  position_ = at;
  // A box starts out as a new one; AssignEdit alone turns it into a reopened item's.
  selected_ = false;
  edit_ = CreateByXtml<IHVEdit>(L"platformxtml:WhiteboardWnd.xml|whiteboardTextEdit", parent);
  if (!edit_) return false;
  // The font has to be set before the first measuring, since MeasureTextRect takes it from the
  // edit.
  ApplyFont();
  edit_->SetTextColor(Opaque(text_color_));
  {
    const CDPIScaleIgnoreHelper device_pixels;
    edit_->SetPosition(at);
  }
  UpdateEditTextSize();
  ORVANE_LOG(Trace) << " location : x = " << at.x << ", y = " << at.y
                    << " font_size : " << font_size_;
  On(edit_, hv::event::kTextChanged, &WhiteboardEditView::OnEditTextChanged);
  On(edit_, hv::event::kEditCancelled, [this] { Release(); });
  edit_->SetFocus();
  SetupImmPos(parent, at);
  return true;
}

bool WhiteboardEditView::EnterSelectEdit(const Variant& item) {
  box_height_ = item.GetInt32(wb::kHeight);
  box_width_ = item.GetInt32(wb::kWidth);
  if (box_width_ <= 0) {
    selected_ = false;
    return false;
  }
  text_ = item.GetWStr(wb::kText);
  text_color_ = item.GetInt32(wb::kFontColor);
  font_size_ = item.GetInt32(wb::kFontSize);
  return true;
}

void WhiteboardEditView::AssignEdit() {
  if (!edit_ || text_.empty()) return;
  // Set before the text, so that any measuring from here on wraps at the item's width.
  selected_ = true;
  edit_->SetText(text_);
  edit_->SetSel(-1, -1);
  UpdateEditTextSize();
  edit_->SetFocus();
}

void WhiteboardEditView::RequestFocus() {
  if (!edit_) return;
  edit_->SetFocus();
  edit_->SetSel(-1, -1);
}

void WhiteboardEditView::OnFontSizeUpdate(int size) {
  if (size == font_size_) return;
  font_size_ = size;
  // Without a box only the number is kept, and CreateTextEdit applies it later.
  if (!edit_) return;
  ApplyFont();
  edit_->SetTextColor(Opaque(text_color_));
  // Once a width is known the model is told of the change of size. The text itself follows from
  // OnEditTextChanged in either case.
  if (box_width_ > 0) {
    SendDoAction(Action::kSizeChanged);
  } else {
    UpdateEditTextSize();
  }
  OnEditTextChanged();
}

void WhiteboardEditView::SetTextColor(int color) {
  if (color == text_color_) return;
  text_color_ = color;
  if (edit_) edit_->SetTextColor(Opaque(color));
}

void WhiteboardEditView::ApplyFont() {
  ATL::CComPtr<IHVFont> font = edit_->GetFont();
  if (!font) return;
  font->SetSize(WhiteboardFontPoints(font_size_, font_scale_));
  edit_->SetFont(font);
  edit_->SetInputMethodFont(CompositionFont());
}

// The input method composes in the box's face, as high as the model's font size.
LOGFONTW WhiteboardEditView::CompositionFont() const {
  // A negative height asks GDI for the height of the characters, a positive one for that of the
  // whole cell.
  LOGFONTW font = {.lfHeight = -font_size_,
                   .lfWeight = FW_NORMAL,
                   .lfCharSet = DEFAULT_CHARSET,
                   .lfOutPrecision = OUT_DEFAULT_PRECIS,
                   .lfClipPrecision = CLIP_DEFAULT_PRECIS,
                   .lfQuality = PROOF_QUALITY,
                   .lfPitchAndFamily = FIXED_PITCH};
  if (const ATL::CComPtr<IHVFont> box_font = edit_ ? edit_->GetFont() : nullptr) {
    const std::wstring face = box_font->GetFace();
    // copy adds no terminator. The initialiser has zeroed the array, so stopping one short of
    // LF_FACESIZE leaves a final zero even when a long name is cut.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
  }
  return font;
}

// An input method that is open already composes at the box from its first key.
void WhiteboardEditView::SetupImmPos(IHVFrame* parent, POINT at) const {
  const HWND window = parent->GetHwnd();
  const HIMC context = ImmGetContext(window);
  if (!context) return;
  if (ImmGetOpenStatus(context)) {
    LOGFONTW font = CompositionFont();
    ImmSetCompositionFontW(context, &font);
    ORVANE_LOG(Trace) << "Imm location : " << at.x << " , " << at.y;
    COMPOSITIONFORM composition = {.dwStyle = CFS_POINT, .ptCurrentPos = at};
    ImmSetCompositionWindow(context, &composition);
  }
  // A context from ImmGetContext has to be given back, so this runs whether or not the input
  // method is open.
  ImmReleaseContext(window, context);
}

SIZE WhiteboardEditView::MeasureTextRect(std::wstring text) const {
  // An empty last line still counts as a line.
  if (text.empty() || text.back() == L'\r' || text.back() == L'\n') text += L' ';
  const ATL::CComPtr<IHVFont> font = edit_->GetFont();
  const xvisor::ParagraphStyle wrapping = {.max_width = box_width_, .wrap = true};
  const xvisor::TextLayout layout(
      text, font ? font->GetSpec() : xvisor::FontSpec{},
      selected_ && box_width_ > 0 ? wrapping : xvisor::ParagraphStyle{});
  const SIZE measured = layout.Size();
  const float scale = hv::dpi::GetDPIScale();
  return {WhiteboardBoxWidth(measured.cx, font_size_, scale, selected_, box_width_),
          WhiteboardBoxHeight(measured.cy, font_size_, scale, selected_, box_width_)};
}

void WhiteboardEditView::UpdateEditTextSize() {
  if (!edit_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const SIZE box = MeasureTextRect(edit_->GetText());
  // The box ends at the board's edge, and its text wraps there.
  IHVFrame* parent = edit_->GetParent();
  const LONG room = parent ? parent->GetWidth() - position_.x : box.cx;
  ORVANE_LOG(Trace) << " update edit size : x = " << box.cx << ", y = " << box.cy;
  // On a board 1000 wide, a box at x = 900 gets at most 100. The floor of 1 keeps some width for a
  // box that starts at or past the edge.
  edit_->SetSize({std::max(1L, std::min(box.cx, room)), box.cy});
}

void WhiteboardEditView::OnEditTextChanged() {
  if (!edit_) return;
  UpdateEditTextSize();
  // A height of zero means that neither an item nor the model has given a size yet: the whole text
  // goes out as one string with its position. After that it goes out line by line.
  if (box_height_ == 0) {
    return SendDoAction(
        Action::kNewText,
        Variant::Object({{wb::kX, int{position_.x}},
                         {wb::kY, int{position_.y}},
                         {text::kDrawingText, util::Utf16ToUtf8(edit_->GetText())}}));
  }
  SendDoAction(Action::kItemLines, CollectLines());
}

// Each line carries the box's position; one that ends a paragraph keeps its "\r".
framework::Variant WhiteboardEditView::CollectLines() const {
  auto lines = Variant::Array();
  for (const std::wstring& line : edit_->GetLines()) {
    // An empty line adds no entry, so a box of nothing but empty lines sends an empty array.
    if (line.empty()) continue;
    lines.Append(Variant::Object({{wb::kText, util::Utf16ToUtf8(line)},
                                  {wb::kX, int{position_.x}},
                                  {wb::kY, int{position_.y}}}));
  }
  return lines;
}

void WhiteboardEditView::OnBoxSize(const Variant& size) {
  // Width and height are taken separately; one of zero or less leaves the old value in place.
  if (size.GetInt32(wb::kWidth) > 0) box_width_ = size.GetInt32(wb::kWidth);
  if (size.GetInt32(wb::kHeight) > 0) box_height_ = size.GetInt32(wb::kHeight);
  UpdateEditTextSize();
}

bool WhiteboardEditView::Release() {
  if (!edit_) return false;
  // edit_ is emptied before the action and the removal, so a Release that either of them sets off
  // finds no box and returns false. The local reference keeps the edit alive meanwhile.
  const hv::Ref<IHVEdit> edit = std::exchange(edit_, nullptr);
  SendDoAction(Action::kReleased);
  hv::helper::RemoveFrame(edit);
  ORVANE_LOG(Trace) << "Release edit";
  // With both sizes at zero the next box counts as new text, unless EnterSelectEdit fills them
  // first.
  box_width_ = 0;
  box_height_ = 0;
  text_.clear();
  return true;
}
