/*
 * Turns JSON text into a framework::Variant tree: ParseJson lets rapidjson build its document,
 * Convert walks that recursively and fills the Variant in place, and ConvertScalar picks the type
 * of each leaf.
 */
#include "demo/core/json/json.h"

#include <rapidjson/document.h>

#include <utility>

namespace demo {
namespace {

using framework::Variant;

// The root has depth 0, so a value inside 64 containers converts and one inside 65 fails the whole
// parse.
constexpr int kMaxDepth = 64;

std::string_view TextOf(const rapidjson::Value& json) {
  return {json.GetString(), json.GetStringLength()};
}

Variant ConvertScalar(const rapidjson::Value& json) {
  if (json.IsBool()) return json.GetBool();
  if (json.IsString()) return TextOf(json);
  // Narrowest type first, as the tests overlap: 5 becomes an int, 3000000000 an int64 and 1.5 a
  // double, while null falls through to an empty Variant.
  if (json.IsInt()) return json.GetInt();
  if (json.IsInt64()) return json.GetInt64();
  if (json.IsUint64()) return json.GetUint64();
  if (json.IsNumber()) return json.GetDouble();
  return {};
}

bool Convert(const rapidjson::Value& json, int depth, Variant& out) {
  if (depth > kMaxDepth) return false;
  if (json.IsArray()) {
    out = Variant::Array();
    for (auto item = json.Begin(); item != json.End(); ++item) {
      if (!Convert(*item, depth + 1, out.MutableArray().emplace_back())) return false;
    }
  } else if (json.IsObject()) {
    out = Variant::Object();
    for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
      if (!Convert(member->value, depth + 1, out.Mutable(TextOf(member->name)))) return false;
    }
  } else {
    out = ConvertScalar(json);
  }
  return true;
}

}  // namespace

std::optional<Variant> ParseJson(std::string_view text) {
  rapidjson::Document document;
  // The iterative parser keeps deeply nested text off the call stack; Convert does recurse, which
  // is why it has a depth limit.
  document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
      text.data(), text.size());
  Variant value;
  if (document.HasParseError() || !Convert(document, 0, value)) return std::nullopt;
  return std::make_optional(std::move(value));
}

}  // namespace demo
