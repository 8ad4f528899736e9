/*
 * Turns a Variant into JSON text. Write picks the form by kind, and WriteArray and WriteObject
 * call it again for nested values. They all append to the one string that VariantToString starts
 * empty.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "framework/variant.h"

namespace framework {
namespace {

template <class Number, class... Base>
std::string NumberText(Number number, Base... base) {
  // Enough for the longest result: a double in shortest form takes at most 24 characters, a 64-bit
  // integer 20.
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), number, base...).ptr};
}

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else if (static_cast<unsigned char>(c) < ' ') {
      char escape[sizeof("\\u0000")];
      std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

void Write(const Variant& value, std::string& out);

void WriteArray(const Variant& array, std::string& out) {
  const char* separator = "";
  out += '[';
  for (const Variant& item : array.AsArray()) {
    out += std::exchange(separator, ",");
    Write(item, out);
  }
  out += ']';
}

void WriteObject(const Variant& object, std::string& out) {
  const char* separator = "";
  out += '{';
  for (const auto& [key, value] : object.Members()) {
    out += std::exchange(separator, ",");
    // JSON keys must be strings, so the integer key 7 is written as "7".
    WriteString(key.IsString() ? key.AsStr() : NumberText(key.AsInt64()), out);
    out += ':';
    Write(value, out);
  }
  out += '}';
}

void Write(const Variant& value, std::string& out) {
  using enum Variant::Kind;
  switch (value.kind()) {
    case kNull:
      out += "null";
      return;
    case kBool:
      out += value.AsBool() ? "true" : "false";
      return;
    case kString:
    case kWideString:
      return WriteString(value.AsStr(), out);
    case kUint32:
    case kInt32:
    case kInt64:
      out += NumberText(value.AsInt64());
      return;
    case kUint64:
      // The cast brings back values from 2^63 up: a signed -1 prints as 18446744073709551615.
      out += NumberText(static_cast<uint64_t>(value.AsInt64()));
      return;
    case kDouble:
      // JSON has no NaN or infinity.
      out += std::isfinite(value.AsDouble()) ? NumberText(value.AsDouble()) : "null";
      return;
    case kPointer:
      return WriteString("0x" + NumberText(reinterpret_cast<uintptr_t>(value.AsPtr()), 16), out);
    case kArray:
      return WriteArray(value, out);
    case kObject:
      return WriteObject(value, out);
  }
}

}  // namespace

std::string VariantToString(const Variant& value) {
  std::string text;
  Write(value, text);
  return text;
}

}  // namespace framework
