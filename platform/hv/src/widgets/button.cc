/*
 * Implements a button with an icon beside or above its label, where pictures and colours depend on
 * the button's state. Setters and attributes store values and then ask for a repaint, or for a new
 * layout when the size may change. MeasureContent and PlaceContent rest on the same icon, spacing
 * and text sizes, and PaintContent draws where PlaceContent says. A click passes through Activate,
 * which flips a toggle button, before the base class handles it.
 */
#include "widgets/button.h"

#include <algorithm>

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kButton = RegisterKind<Button, IHVButton>("button");

ATL::CComPtr<IHVDrawing> PictureOrNull(std::wstring_view path, ImageMode mode) {
  if (path.empty()) return nullptr;
  return MakeImageDrawing(path, mode).Get();
}

void SetOrClear(Stateful<ATL::CComPtr<IHVDrawing>>& drawings, PointerState state,
                IHVDrawing* drawing) {
  if (drawing) {
    drawings.Set(ToStates(state), drawing);
  } else {
    // A null drawing removes the state's entry instead of storing a null one; an empty path ends
    // here too, by way of PictureOrNull.
    drawings.Remove(ToStates(state));
  }
}

}  // namespace

void Button::SetStateTextColor(PointerState state, Color color) {
  label().color().Set(ToStates(state), color);
  Invalidate();
}

void Button::SetStateImage(PointerState state, IHVDrawing* image) {
  SetOrClear(icon_, state, image);
  // A new image can change the size that IconSize reports, so a repaint is not enough.
  InvalidateLayout();
}

void Button::SetStateImage(PointerState state, std::wstring_view path) {
  SetStateImage(state, PictureOrNull(path, ImageMode::kFit));
}

void Button::SetStateBackground(PointerState state, IHVDrawing* drawing) {
  SetOrClear(background(), state, drawing);
  Invalidate();
}

void Button::SetStateBackground(PointerState state, std::wstring_view path) {
  SetStateBackground(state, PictureOrNull(path, ImageMode::kStretch));
}

void Button::SetIcon(IHVDrawing* icon) {
  // Clears the pictures of the other states, which would otherwise still show the old icon.
  icon_ = {};
  SetStateImage(PointerState::kNormal, icon);
}

void Button::SetIcon(std::wstring_view path) { SetIcon(PictureOrNull(path, ImageMode::kFit)); }

void Button::SetTextOffset(int offset) {
  text_offset_ = dpi::FromCaller(offset);
  // The offset shifts the text in PaintContent and plays no part in measuring, so no new layout is
  // needed.
  Invalidate();
}

void Button::SetToggled(bool toggled) {
  if (toggled == toggled_) return;
  toggled_ = toggled;
  SetState(kChecked, toggled);
  // The tooltip can differ between the two states. There may be no window yet, for instance while
  // attributes are applied before Create.
  if (Host* window = host()) window->OnPointerHintsChanged(this);
}

void Button::SetToggledToolTip(std::wstring_view text) { toggled_tool_tip_ = text; }

std::wstring Button::GetToolTip() {
  return toggled_ && !toggled_tool_tip_.empty() ? toggled_tool_tip_ : Static::GetToolTip();
}

bool Button::ApplyAttribute(const Attribute& attribute) {
  if (attribute.IsStateful("icon")) {
    attribute.Store(icon_, attribute.AsDrawing(ImageMode::kFit));
  } else if (attribute.IsStateful("icon-color")) {
    attribute.Store(icon_color_, attribute.AsColor());
  } else if (attribute.Is("icon-size")) {
    icon_size_ = attribute.AsSize();
  } else if (attribute.Is("icon-side")) {
    icon_side_ = attribute.AsChoice<IconSide>(
        {{"left", IconSide::kLeft}, {"top", IconSide::kTop}, {"right", IconSide::kRight}});
  } else if (attribute.Is("spacing")) {
    spacing_ = attribute.AsLength();
  } else if (attribute.Is("toggle")) {
    toggles_on_click_ = attribute.AsBool();
  } else if (attribute.Is("checked")) {
    // The qualified call runs this class's version even where a derived class overrides it.
    Button::SetToggled(attribute.AsBool());
  } else if (attribute.Is("checked-tooltip")) {
    toggled_tool_tip_ = attribute.AsText();
  } else if (attribute.Is("focusable")) {
    takes_focus_ = attribute.AsBool();
  } else {
    return Static::ApplyAttribute(attribute);
  }
  return true;
}

void Button::PerformClick(POINT screen_point) {
  // Handlers of the toggle event may release or destroy the button, hence the reference and the
  // check before the base class goes on.
  const Held<> keep_alive(this);
  Activate();
  if (!IsDestroyed()) Static::PerformClick(screen_point);
}

SIZE Button::MeasureContent(SIZE limit) {
  const SIZE icon = IconSize();
  const int spacing = SpacingAfter(icon);
  // An icon of 16 by 16, spacing 4 and a text of 50 by 20 need 50 by 40 when stacked and 70 by 20
  // side by side.
  if (icon_side_ == IconSide::kTop) {
    const SIZE text = TextSize(limit.cx);
    return {std::max(icon.cx, text.cx), icon.cy + spacing + text.cy};
  }
  const SIZE text = TextSize(limit.cx - icon.cx - spacing);
  return {icon.cx + spacing + text.cx, std::max(icon.cy, text.cy)};
}

void Button::PaintContent(xvisor::Canvas& canvas) {
  const Content content = PlaceContent();
  if (!IsEmpty(content.icon)) PaintIcon(canvas, content.icon);
  label().Paint(canvas, Offset(content.text, {0, text_offset_}), states());
}

void Button::Activate() {
  if (!toggles_on_click_) return;
  // The state changes before the event, so handlers see the new one.
  SetToggled(!toggled_);
  FireEvent(event::kToggled);
}

SIZE Button::IconSize() {
  // The pointer must not change the size, so the picture at rest decides where there is one.
  ATL::CComPtr<IHVDrawing> icon = icon_.Get();
  // With no picture at rest, one for another state, such as hovering, reserves its room from the
  // start.
  if (!icon) icon = icon_.Get(~States{kDisabled});
  if (!icon) return {};
  return icon_size_ ? *icon_size_ : icon->GetNaturalSize();
}

void Button::PaintIcon(xvisor::Canvas& canvas, const RECT& rect) {
  // The current state may have no picture although IconSize kept room for one; the room then stays
  // blank.
  if (IHVDrawing* icon = GetIcon()) DrawTinted(canvas, *icon, rect, 0, icon_color_.Get(states()));
}

SIZE Button::TextSize(int max_width) {
  return label().empty() ? SIZE{} : label().Measure(max_width);
}

Button::Content Button::PlaceContent() {
  const RECT area = content_bounds();
  SIZE icon = IconSize();
  // An icon too large for the area is shrunk here, and the placement works with the reduced size.
  if (icon.cx > Width(area) || icon.cy > Height(area)) {
    icon = xvisor::ShrinkToFit(icon, SizeOf(area));
  }
  return icon_side_ == IconSide::kTop ? PlaceStacked(area, icon) : PlaceSideBySide(area, icon);
}

Button::Content Button::PlaceSideBySide(const RECT& area, SIZE icon) {
  const Alignment alignment = label().alignment();
  const int icon_room = icon.cx + SpacingAfter(icon);
  const int text_room = std::max(Width(area) - icon_room, 0);
  const SIZE text = TextSize(text_room);
  const int text_width = alignment.x == Align::kStretch ? text_room : text.cx;
  // Icon, spacing and text move as one block: the offset comes from the width that the text leaves
  // over.
  const int left = area.left + AlignedOffset(alignment.x, text_room - text_width);

  // Beside a text of several lines the icon stays with the first.
  const int line = label().empty() ? icon.cy : Height(label().layout().Lines().front().bounds);
  const int block = std::min<int>(std::max(text.cy, icon.cy), Height(area));
  const int top = area.top + AlignedOffset(alignment.y, Height(area) - block);
  // For a text 60 high with lines of 20, an icon of 16 starts 2 below the top, centred on the
  // first line, not 22 below. With a single line it is centred in the whole block.
  const int icon_top = top + std::max<int>((text.cy > line ? line : block) - icon.cy, 0) / 2;

  const bool leading = icon_side_ == IconSide::kLeft;
  return {
      .icon = MakeRect({leading ? left : left + text_width + icon_room - icon.cx, icon_top}, icon),
      .text = MakeRect({leading ? left + icon_room : left, top}, {text_width, block})};
}

Button::Content Button::PlaceStacked(const RECT& area, SIZE icon) {
  const Alignment alignment = label().alignment();
  const int icon_room = icon.cy + SpacingAfter(icon);
  const int text_height = TextSize(Width(area)).cy;
  // Icon, spacing and text are aligned as one column: in a height of 100, an icon of 32, spacing 4
  // and a text of 20 leave 44 to distribute. The text then gets the full width, unlike the icon,
  // which is aligned by its own.
  const int top = area.top + AlignedOffset(alignment.y, Height(area) - icon_room - text_height);
  return {
      .icon = MakeRect({area.left + AlignedOffset(alignment.x, Width(area) - icon.cx), top}, icon),
      .text = MakeRect({area.left, top + icon_room}, {Width(area), text_height})};
}

}  // namespace hv
