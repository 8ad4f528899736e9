// The skin attributes that every element has.
#include <cmath>

#include "basalt/strings.h"
#include "core/element.h"
#include "skin/theme_file.h"

namespace hv {
namespace {

// False when the value is malformed.
bool ReadExtent(Extent& extent, std::string_view value) {
  extent.fill = value == "fill";
  extent.size.reset();
  if (extent.fill || value == "auto") return true;
  const std::optional<int> length = Attribute::LengthOf(value);
  extent.size = length.value_or(0);
  return length.has_value();
}

void SetExtent(Extent& extent, const Attribute& attribute) {
  attribute.Require(ReadExtent(extent, attribute.value()) ? std::optional(true) : std::nullopt);
}

void SetExtents(LayoutParams& params, const Attribute& attribute) {
  const std::string_view value = attribute.value();
  const size_t blank = value.find(' ');
  const bool width = ReadExtent(params.x, value.substr(0, blank));
  const bool height = ReadExtent(params.y, blank == value.npos ? value : value.substr(blank + 1));
  attribute.Require(width && height ? std::optional(true) : std::nullopt);
}

int AsOpacity(const Attribute& attribute) {
  return static_cast<int>(std::lround(std::clamp(attribute.AsNumber(), 0.0, 1.0) * 255));
}

const Layout& AsLayout(const Attribute& attribute) {
  return *attribute.AsChoice<const Layout*>({{"frame", &AnchorLayout()},
                                             {"column", &ColumnLayout()},
                                             {"row", &RowLayout()},
                                             {"flow", &FlowLayout()}});
}

}  // namespace

HRESULT Element::SetMetadata(IZRData* attributes) {
  if (!attributes) return S_FALSE;
  for (size_t i = 0; i < attributes->Count(); ++i) {
    const std::wstring key = attributes->KeyAt(i);
    ApplyAttribute({basalt::ToUtf8(key), basalt::ToUtf8(attributes->GetString(key))});
  }
  InvalidateLayout();
  return S_OK;
}

void Element::SetStyle(std::wstring_view style_name) {
  const std::string name = basalt::ToUtf8(style_name);
  const Style* style = Theme::Get().FindStyle(name);
  if (!style) return basalt::ReportProblem("The theme has no style \"" + name + "\"");
  ApplyStyle(style_name, *style);
}

void Element::ApplyStyle(std::wstring_view style_name, const std::vector<Attribute>& style) {
  style_ = style_name;
  for (const Attribute& attribute : style) {
    if (ApplyAttribute(attribute) && attribute.valid()) continue;
    basalt::ReportProblem("The attribute \"" + attribute.qualified_name() + "\" of the style \"" +
                          basalt::ToUtf8(style_name) + "\" does not fit \"" +
                          basalt::ToUtf8(name_) + "\"");
  }
  InvalidateLayout();
}

bool Element::ApplyAttribute(const Attribute& attribute) {
  return ApplyLayoutAttribute(attribute) || ApplyLookAttribute(attribute) ||
         ApplyBehaviorAttribute(attribute);
}

// clang-format off
bool Element::ApplyLayoutAttribute(const Attribute& a) {
  LayoutParams& params = layout_params_;
  if (a.Is("width")) SetExtent(params.x, a);
  else if (a.Is("height")) SetExtent(params.y, a);
  else if (a.Is("size")) SetExtents(params, a);
  else if (a.Is("min-width")) params.x.min = a.AsLength();
  else if (a.Is("max-width")) params.x.max = a.AsLength();
  else if (a.Is("min-height")) params.y.min = a.AsLength();
  else if (a.Is("max-height")) params.y.max = a.AsLength();
  else if (a.Is("x")) params.x.position = a.AsLength();
  else if (a.Is("y")) params.y.position = a.AsLength();
  else if (a.Is("margin")) params.margin = a.AsInsets();
  else if (a.Is("align")) params.alignment = a.Require(ParseAlignment(a.value()));
  else if (a.Is("weight")) params.weight = std::max(a.AsInt(), 1);
  else if (a.Is("float")) params.floating = a.AsBool();
  else if (a.Is("balance")) params.balanced = a.AsBool();
  else if (a.Is("row")) params.row = a.AsInt();
  else if (a.Is("column")) params.column = a.AsInt();
  else if (a.Is("padding")) padding_ = a.AsInsets();
  else if (a.Is("gap")) gap_ = a.AsLength();
  else if (a.Is("content-align")) content_alignment_ = a.Require(ParseAlignment(a.value()));
  else if (a.Is("layout")) layout_ = &AsLayout(a);
  else return false;
  return true;
}

bool Element::ApplyLookAttribute(const Attribute& a) {
  if (a.IsStateful("background")) a.Store(background_, a.AsDrawing());
  else if (a.IsStateful("foreground")) a.Store(foreground_, a.AsDrawing());
  else if (a.IsStateful("border")) a.Store(border_, a.AsBorder());
  else if (a.Is("focus-ring")) focus_ring_ = a.AsBorder();
  else if (a.Is("radius")) corner_radius_ = a.value() == "round" ? kUnbounded : a.AsLength();
  else if (a.Is("opacity")) SetOpacity(AsOpacity(a));
  else if (a.Is("disabled-opacity")) disabled_opacity_ = AsOpacity(a);
  else if (a.Is("z")) z_order_ = a.AsInt();
  else if (a.Is("follow-state")) follows_parent_states_ = a.AsBool();
  else return false;
  return true;
}

bool Element::ApplyBehaviorAttribute(const Attribute& a) {
  if (a.Is("name")) name_ = a.AsString();
  else if (a.Is("hidden")) SetHidden(a.AsBool());
  else if (a.Is("enabled")) SetEnabled(a.AsBool());
  else if (a.Is("focusable")) focusable_ = a.AsBool();
  else if (a.Is("tab-first")) tab_first_ = a.AsBool();
  else if (a.Is("tooltip")) tool_tip_ = a.AsText();
  else if (a.Is("cursor")) cursor_ = a.AsString();
  else if (a.Is("mouse")) mouse_transparent_ = !a.AsBool();
  else if (a.Is("drag")) drag_area_ = a.AsBool();
  else if (a.Is("default")) key_role_ = a.AsBool() ? KeyRole::kDefault : KeyRole::kNone;
  else if (a.Is("cancel")) key_role_ = a.AsBool() ? KeyRole::kCancel : KeyRole::kNone;
  else if (a.Is("escape-hides")) hides_by_escape_ = a.AsBool();
  else return false;
  return true;
}
// clang-format on

}  // namespace hv
