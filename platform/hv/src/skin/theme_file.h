#pragma once

#include <optional>

#include "skin/skin_file.h"

namespace hv {

// The colours, fonts, styles and class tags of theme.xml, read on first use.
class Theme {
 public:
  static const Theme& Get();

  std::optional<Color> FindColor(std::string_view name) const;
  // The theme's own object, for holders that replace their font rather than change it, as
  // Attribute::ApplyToFont does. Null for an unknown name.
  ATL::CComPtr<IHVFont> FindSharedFont(std::string_view name) const;
  const Style* FindStyle(std::string_view name) const;
  std::optional<GUID> FindClass(std::string_view tag) const;
  const StyleMap& styles() const { return styles_; }

 private:
  Theme();
  bool Read(const SkinNode& node);

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, ATL::CComPtr<IHVFont>, std::less<>> fonts_;
  std::map<std::string, GUID, std::less<>> classes_;
  StyleMap styles_;
};

// As theme::GetFont, but the theme's own object, which the holder must not change.
ATL::CComPtr<IHVFont> GetSharedFont(std::string_view name);

// "#RRGGBB" or "#AARRGGBB".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace hv
