#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/state.h"
#include "hv/drawing.h"

namespace hv {

// One attribute of a skin or a style, such as background.checked.hover="accent". A reader that
// meets a malformed value gives a default and marks the attribute invalid, which fails the skin.
class Attribute {
 public:
  Attribute(std::string_view qualified_name, std::string value);

  const std::string& qualified_name() const { return qualified_name_; }
  const std::string& value() const { return value_; }
  // False once a reading failed. A style's attributes are read for every element that uses it, so
  // each reading starts afresh.
  bool valid() const { return valid_; }
  void ResetValidity() const { valid_ = well_formed_name_; }

  // True for that name without states.
  bool Is(std::string_view name) const { return states_ == kNormal && name_ == name; }
  // True for that name with any states.
  bool IsStateful(std::string_view name) const { return name_ == name; }

  // Stores `value` for this attribute's states. A value without states replaces all of them, so
  // that a style can be laid over another.
  template <typename T, typename Value>
  void Store(Stateful<T>& target, Value&& value) const {
    if (states_ == kNormal) target = {};
    target.Set(states_, std::forward<Value>(value));
  }

  bool AsBool() const;
  int AsInt() const;
  double AsNumber() const;
  // The lengths are logical in the skin and come back in device pixels.
  int AsLength() const;
  // One length of a value with several parts; none when it is malformed.
  static std::optional<int> LengthOf(std::string_view text);
  SIZE AsSize() const;      // "16" or "16 24".
  Insets AsInsets() const;  // "all", "horizontal vertical" or "left top right bottom".
  Color AsColor() const;    // "#RRGGBB", "#AARRGGBB" or a colour of the theme.
  std::wstring AsString() const;
  std::wstring AsText() const;  // A string id ("IDS_...") is translated.
  // A colour, two colours for a gradient, a picture's path, or "none" for null. A colour, a
  // gradient and a border are made once and shared by every element made from the attribute,
  // which replaces its drawing rather than change it.
  ATL::CComPtr<IHVDrawing> AsDrawing(ImageMode mode = ImageMode::kStretch) const;
  // "colour", "width colour" or "none".
  ATL::CComPtr<IHVDrawing> AsBorder() const;

  template <typename T>
  T AsChoice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [text, choice] : choices) {
      if (text == value_) return choice;
    }
    return Invalid(choices.begin()->second);
  }

  // Applies `prefix` (a font of the theme), `prefix`-size (px) and `prefix`-weight by replacing
  // `font`, which others may share. False when this attribute is none of them.
  bool ApplyToFont(ATL::CComPtr<IHVFont>& font, std::string_view prefix = "font") const;

  template <typename T>
  T Require(std::optional<T> parsed) const {
    return parsed ? *std::move(parsed) : Invalid(T{});
  }

 private:
  template <typename T>
  T Invalid(T fallback) const {
    valid_ = false;
    return fallback;
  }

  std::string qualified_name_;
  std::string name_;
  std::string value_;
  States states_ = kNormal;
  bool well_formed_name_ = true;  // Its states are known ones.
  mutable bool valid_ = true;
  // The value read as a colour, once asked for: the theme's colours do not change.
  mutable std::optional<std::optional<Color>> color_;
  // The fill or the border that the value made, once it was well formed.
  enum class Made { kNothing, kFill, kBorder };
  mutable Made made_ = Made::kNothing;
  mutable ATL::CComPtr<IHVDrawing> drawing_;
  ATL::CComPtr<IHVDrawing> Shared(Made made,
                                  ATL::CComPtr<IHVDrawing> (Attribute::*make)() const) const;
  ATL::CComPtr<IHVDrawing> MakeFill() const;
  ATL::CComPtr<IHVDrawing> MakeBorder() const;
};

}  // namespace hv
