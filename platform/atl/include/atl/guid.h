// GUIDs written as text and checked by the compiler.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace ATL {
namespace internal {

constexpr int HexDigitValue(int character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return -1;
}

}  // namespace internal

// Reads "A5DFF81A-B003-4967-A286-87EB38041C7C", with or without braces, in either case.
template <typename Char>
constexpr std::optional<GUID> TryParseGuid(std::basic_string_view<Char> text) {
  constexpr std::string_view kShape = "11111111-2222-3333-4444-444444444444";
  if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
  if (text.size() != kShape.size()) return std::nullopt;

  uint64_t fields[4] = {};
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == '-') {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int digit = internal::HexDigitValue(text[i]);
    if (digit < 0) return std::nullopt;
    uint64_t& field = fields[kShape[i] - '1'];
    field = field << 4 | static_cast<uint64_t>(digit);
  }

  GUID guid = {static_cast<uint32_t>(fields[0]),
               static_cast<uint16_t>(fields[1]),
               static_cast<uint16_t>(fields[2]),
               {}};
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<uint8_t>(fields[3] >> (56 - 8 * i));
  return guid;
}

// For constants: a malformed text does not compile.
constexpr GUID ParseGuid(std::string_view text) { return TryParseGuid(text).value(); }

}  // namespace ATL

// Makes __uuidof(Type) work. Use it at global scope, after a declaration of the type:
//
//   struct IShape;
//   ATL_INTERFACE_ID(IShape, "A5DFF81A-B003-4967-A286-87EB38041C7C");
#define ATL_INTERFACE_ID(Type, text)                       \
  template <>                                              \
  struct __mingw_uuidof_s<Type> {                          \
    static constexpr GUID kValue = ::ATL::ParseGuid(text); \
  };                                                       \
  template <>                                              \
  constexpr const GUID& __mingw_uuidof<Type>() {           \
    return __mingw_uuidof_s<Type>::kValue;                 \
  }                                                        \
  template <>                                              \
  constexpr const GUID& __mingw_uuidof<Type*>() {          \
    return __mingw_uuidof_s<Type>::kValue;                 \
  }                                                        \
  static_assert(true)
