/*
 * Reads theme.xml once into maps of colours, fonts, class ids and styles, and answers lookups by
 * name from them. The constructor hands the root's children to Read in file order, then has the
 * file resolve its styles and takes them over. The Find methods answer an unknown name with an
 * empty result, while the free functions report it and return a usable default.
 */
#include "skin/theme_file.h"

#include <charconv>

#include "basalt/diagnostics.h"
#include "basalt/strings.h"
#include "hv/theme.h"

namespace hv {
namespace {

constexpr Color kOpaqueBlack = 0xFF000000;

// Null when an attribute is unknown or malformed.
ATL::CComPtr<IHVFont> ReadFont(const SkinNode& node) {
  ATL::CComPtr<IHVFont> font = MakeFont();
  for (const Attribute& attribute : node.attributes) {
    // The theme's fonts use short names for what elements spell with a prefix, so "size" is tried
    // as "font-size".
    const Attribute aspect("font-" + attribute.qualified_name(), attribute.value());
    if (attribute.Is("face")) {
      font->SetFace(attribute.AsString());
    } else if (attribute.Is("underline")) {
      font->SetUnderline(attribute.AsBool());
    } else if (!attribute.Is("name") && !(aspect.ApplyToFont(font) && aspect.valid())) {
      return nullptr;
    }
  }
  return font;
}

template <typename Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

const Theme& Theme::Get() {
  // Built on the first call. Nothing the constructor calls may come back to Get().
  static const Theme theme;
  return theme;
}

Theme::Theme() {
  const auto file = SkinFile::Parse(L"platformxtml:theme.xml");
  if (!file) return;
  for (const SkinNode& node : file->root.children) {
    // A faulty entry is reported and left out, and the rest of the theme is still read.
    if (!Read(node)) node.Fail("malformed or repeated <" + node.tag + ">");
  }
  // The theme has no outer styles to build on. After a fault the styles read before it are kept.
  file->ReadStyles({});
  styles_ = std::move(file->styles);
}

bool Theme::Read(const SkinNode& node) {
  const std::string_view name = node.Value("name");
  if (node.tag == "color") {
    const std::string_view value = node.Value("value");
    // A value without "#" names another colour, which must stand earlier in the file. For a
    // repeated name the first entry stays and Read returns false.
    const auto color = value.starts_with('#') ? ParseHexColor(value) : FindColor(value);
    return color && colors_.emplace(name, *color).second;
  }
  if (node.tag == "font") {
    const auto font = ReadFont(node);
    return font && fonts_.emplace(name, font).second;
  }
  if (node.tag == "class") {
    const auto id = ATL::TryParseGuid(node.Value("id"));
    return id && classes_.emplace(name, *id).second;
  }
  // Styles pass here because ReadStyles handles them later; other tags are reported.
  return node.tag == "style";
}

std::optional<Color> Theme::FindColor(std::string_view name) const { return Lookup(colors_, name); }

ATL::CComPtr<IHVFont> Theme::FindSharedFont(std::string_view name) const {
  return Lookup(fonts_, name).value_or(nullptr);
}

const Style* Theme::FindStyle(std::string_view name) const {
  const auto found = styles_.find(name);
  return found != styles_.end() ? &found->second : nullptr;
}

std::optional<GUID> Theme::FindClass(std::string_view tag) const { return Lookup(classes_, tag); }

std::optional<Color> ParseHexColor(std::string_view text) {
  const bool has_alpha = text.size() == sizeof("#AARRGGBB") - 1;
  if (!text.starts_with('#') || (!has_alpha && text.size() != sizeof("#RRGGBB") - 1)) {
    return std::nullopt;
  }
  Color color = 0;
  // The number must reach the end of the text, so "#12G456" is refused.
  if (std::from_chars(text.begin() + 1, text.end(), color, 16).ptr != text.end()) {
    return std::nullopt;
  }
  // "#102030" becomes 0xFF102030.
  return has_alpha ? color : color | kOpaqueBlack;
}

Color theme::GetColor(std::string_view name) {
  const std::optional<Color> color = Theme::Get().FindColor(name);
  if (!color) basalt::ReportProblem("The theme has no colour \"" + std::string(name) + "\"");
  return color.value_or(kOpaqueBlack);
}

ATL::CComPtr<IHVFont> GetSharedFont(std::string_view name) {
  if (auto font = Theme::Get().FindSharedFont(name)) return font;
  basalt::ReportProblem("The theme has no font \"" + std::string(name) + "\"");
  return MakeFont();
}

ATL::CComPtr<IHVFont> theme::GetFont(std::string_view name) { return GetSharedFont(name)->Clone(); }

}  // namespace hv
