#include "basalt/value.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "basalt/data.h"
#include "basalt/strings.h"

namespace basalt {
namespace {

// The first power of two that an int64_t cannot hold.
constexpr double kInt64Limit = 0x1p63;

int64_t Truncate(double real, int64_t fallback) {
  // The cast is undefined outside the range of int64_t, so the size is tested first. NaN fails the
  // test too and gives the fallback; 2.9 gives 2 and -2.9 gives -2.
  return std::abs(real) < kInt64Limit ? static_cast<int64_t>(real) : fallback;
}

std::wstring FormatDouble(double real) {
  // The sample has the greatest length that the shortest form of a double can take, 24 characters,
  // so to_chars has room for every value. It writes no terminator, hence the explicit end.
  char text[std::size("-1.2345678901234567e-308")];
  return std::wstring(text, std::to_chars(text, std::end(text), real).ptr);
}

}  // namespace

Value Value::Bool(bool value) { return OfInteger(ZRDataType::kBool, value); }
Value Value::Int(int value) { return OfInteger(ZRDataType::kInt32, value); }
Value Value::Int64(int64_t value) { return OfInteger(ZRDataType::kInt64, value); }
Value Value::String(std::wstring_view value) { return OfText(ZRDataType::kString, value); }
Value Value::Guid(const GUID& value) { return OfText(ZRDataType::kGuid, GuidToString(value)); }
Value Value::Object(IUnknown* object) { return OfObject(ZRDataType::kInterface, object); }
Value Value::Data(IZRData* data) { return OfObject(ZRDataType::kData, data); }
Value Value::Array(IZRArray* array) { return OfObject(ZRDataType::kArray, array); }
Value Value::Buffer(IZRBuffer* buffer) { return OfObject(ZRDataType::kBuffer, buffer); }

Value Value::Address(void* value) {
  return OfInteger(ZRDataType::kAddress, reinterpret_cast<intptr_t>(value));
}

Value Value::Double(double value) {
  Value result;
  result.type_ = ZRDataType::kDouble;
  result.real_ = value;
  return result;
}

bool Value::ToBool(bool fallback) const { return ToDouble(fallback) != 0; }

int Value::ToInt(int fallback) const {
  const int64_t integer = ToInt64(fallback);
  // Unsigned 32-bit values pass as well and keep their bits: 4294967295 gives -1, while 4294967296
  // gives the fallback.
  const bool fits = integer >= std::numeric_limits<int32_t>::min() &&
                    integer <= std::numeric_limits<uint32_t>::max();
  return fits ? static_cast<int>(integer) : fallback;
}

int64_t Value::ToInt64(int64_t fallback) const {
  switch (type_) {
    case ZRDataType::kBool:
    case ZRDataType::kInt32:
    case ZRDataType::kInt64:
      return integer_;
    case ZRDataType::kString:
      if (const auto integer = ParseInteger(text_)) return *integer;
      [[fallthrough]];
    default:
      // The limit serves as a mark for "no number", because Truncate answers it with the fallback.
      // Text that is no integer still gets its chance as true, false or a double.
      return Truncate(ToDouble(kInt64Limit), fallback);
  }
}

double Value::ToDouble(double fallback) const {
  switch (type_) {
    case ZRDataType::kBool:
    case ZRDataType::kInt32:
    case ZRDataType::kInt64:
      return static_cast<double>(integer_);
    case ZRDataType::kDouble:
      return real_;
    case ZRDataType::kString:
      if (const auto integer = ParseInteger(text_)) return static_cast<double>(*integer);
      if (EqualsIgnoringCase(Trim(text_), L"true")) return 1;
      if (EqualsIgnoringCase(Trim(text_), L"false")) return 0;
      return ParseDouble(text_).value_or(fallback);
    default:
      return fallback;
  }
}

std::wstring Value::ToString(std::wstring_view fallback) const {
  switch (type_) {
    case ZRDataType::kBool:
      return integer_ ? L"true" : L"false";
    case ZRDataType::kInt32:
    case ZRDataType::kInt64:
      return std::to_wstring(integer_);
    case ZRDataType::kDouble:
      return FormatDouble(real_);
    case ZRDataType::kString:
    case ZRDataType::kGuid:
      return text_;
    default:
      return std::wstring(fallback);
  }
}

GUID Value::ToGuid(const GUID& fallback) const {
  // Just the text is looked at, so a string that spells a GUID converts like a kGuid.
  return ATL::TryParseGuid(Trim(text_)).value_or(fallback);
}

void* Value::ToAddress() const {
  // Integers of other types are not taken for pointers.
  if (type_ != ZRDataType::kAddress) return nullptr;
  return reinterpret_cast<void*>(static_cast<intptr_t>(integer_));
}

Value Value::OfInteger(ZRDataType type, int64_t integer) {
  Value result;
  result.type_ = type;
  result.integer_ = integer;
  return result;
}

Value Value::OfText(ZRDataType type, std::wstring_view text) {
  Value result;
  result.type_ = type;
  result.text_ = text;
  return result;
}

Value Value::OfObject(ZRDataType type, IUnknown* object) {
  Value result;
  result.type_ = type;
  result.object_ = object;
  return result;
}

}  // namespace basalt
