#include "core/attribute.h"

#include <array>
#include <charconv>
#include <cmath>

#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "basalt/strings.h"
#include "hv/dpi.h"
#include "skin/theme_file.h"

namespace hv {
namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

std::optional<State> ParseState(std::string_view name) {
  if (name == "hover") return kHover;
  if (name == "pressed") return kPressed;
  if (name == "focused") return kFocused;
  if (name == "checked") return kChecked;
  if (name == "disabled") return kDisabled;
  return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ParseLength(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || std::abs(*number) > SHRT_MAX) return std::nullopt;
  // A hairline stays one crisp pixel until there is room for two.
  if (*number == 1) return static_cast<int>(dpi::GetDPIScale());
  return static_cast<int>(std::lround(*number * dpi::GetDPIScale()));
}

// Up to four lengths, as a skin gives padding or a size. None when one is malformed or when there
// are more.
struct Lengths {
  std::array<int, 4> values = {};
  size_t count = 0;
};

std::optional<Lengths> ParseLengths(std::string_view text) {
  Lengths lengths;
  for (std::string_view word; !(word = NextWord(text)).empty();) {
    const std::optional<int> length = ParseLength(word);
    if (!length || lengths.count == lengths.values.size()) return std::nullopt;
    lengths.values[lengths.count++] = *length;
  }
  return lengths;
}

// The first two words, and whether there are only those.
std::pair<std::array<std::string_view, 2>, bool> TwoWords(std::string_view text) {
  const std::string_view first = NextWord(text);
  const std::string_view second = NextWord(text);
  return {{first, second}, !second.empty() && NextWord(text).empty()};
}

std::optional<Color> ParseColor(std::string_view text) {
  return text.starts_with('#') ? ParseHexColor(text) : Theme::Get().FindColor(text);
}

}  // namespace

Attribute::Attribute(std::string_view qualified_name, std::string value)
    : qualified_name_(qualified_name), value_(std::move(value)) {
  name_ = NextWord(qualified_name, '.');
  for (std::string_view part; !(part = NextWord(qualified_name, '.')).empty();) {
    states_ |= Require(ParseState(part));
  }
  well_formed_name_ = valid_;
}

bool Attribute::AsBool() const { return AsChoice<bool>({{"false", false}, {"true", true}}); }

int Attribute::AsInt() const {
  return static_cast<int>(std::clamp<double>(AsNumber(), INT_MIN, INT_MAX));
}

double Attribute::AsNumber() const { return Require(ParseNumber(value_)); }

int Attribute::AsLength() const { return Require(ParseLength(value_)); }

std::optional<int> Attribute::LengthOf(std::string_view text) { return ParseLength(text); }

SIZE Attribute::AsSize() const {
  const std::optional<Lengths> lengths = ParseLengths(value_);
  if (!lengths || lengths->count == 0 || lengths->count > 2) return Invalid(SIZE{});
  return {lengths->values[0], lengths->values[lengths->count - 1]};
}

Insets Attribute::AsInsets() const {
  const std::optional<Lengths> lengths = ParseLengths(value_);
  if (lengths && lengths->count == 4) {
    const auto& sides = lengths->values;
    return {sides[0], sides[1], sides[2], sides[3]};
  }
  const SIZE pair = AsSize();
  return {pair.cx, pair.cy, pair.cx, pair.cy};
}

Color Attribute::AsColor() const {
  if (!color_) color_ = ParseColor(value_);
  return Require(*color_);
}

std::wstring Attribute::AsString() const { return basalt::ToWide(value_); }

std::wstring Attribute::AsText() const {
  return value_.starts_with("IDS_") ? ZRLoadString(AsString()) : AsString();
}

ATL::CComPtr<IHVDrawing> Attribute::AsDrawing(ImageMode mode) const {
  if (value_ == "none") return nullptr;
  if (value_.find(':') != value_.npos) return MakeImageDrawing(AsString(), mode);
  return Shared(Made::kFill, &Attribute::MakeFill);
}

ATL::CComPtr<IHVDrawing> Attribute::AsBorder() const {
  if (value_ == "none") return nullptr;
  return Shared(Made::kBorder, &Attribute::MakeBorder);
}

ATL::CComPtr<IHVDrawing> Attribute::Shared(Made made, ATL::CComPtr<IHVDrawing> (Attribute::*make)()
                                                          const) const {
  if (made_ == made) return drawing_;
  const bool valid_before = valid_;
  valid_ = true;
  ATL::CComPtr<IHVDrawing> drawing = (this->*make)();
  if (valid_ && made_ == Made::kNothing) {
    made_ = made;
    drawing_ = drawing;
  }
  valid_ = valid_ && valid_before;
  return drawing;
}

ATL::CComPtr<IHVDrawing> Attribute::MakeFill() const {
  const auto [colors, two] = TwoWords(value_);
  if (!two) return MakeColorDrawing(AsColor());
  return MakeGradientDrawing(Require(ParseColor(colors[0])), Require(ParseColor(colors[1])));
}

ATL::CComPtr<IHVDrawing> Attribute::MakeBorder() const {
  const auto [words, two] = TwoWords(value_);
  if (!two) return MakeBorderDrawing(AsColor());
  return MakeBorderDrawing(Require(ParseColor(words[1])),
                           static_cast<float>(Require(ParseNumber(words[0]))));
}

bool Attribute::ApplyToFont(ATL::CComPtr<IHVFont>& font, std::string_view prefix) const {
  if (states_ != kNormal || !name_.starts_with(prefix)) return false;
  const std::string_view aspect = std::string_view(name_).substr(prefix.size());
  if (aspect.empty()) {
    const auto named = Theme::Get().FindSharedFont(value_);
    font = named ? named : Invalid(MakeFont());
    return true;
  }
  if (aspect != "-size" && aspect != "-weight") return false;

  font = font ? font->Clone() : MakeFont();
  if (aspect == "-size") font->SetSize(AsNumber() * kPointsPerPixel);
  if (aspect == "-weight") font->SetWeight(AsInt());
  return true;
}

}  // namespace hv
