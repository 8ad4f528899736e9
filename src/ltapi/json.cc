#include "ltapi/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace ltapi {
namespace {

const rapidjson::Value* Find(const rapidjson::Value& object, const char* key) {
  if (!object.IsObject()) return nullptr;
  const auto member = object.FindMember(key);
  return member != object.MemberEnd() ? &member->value : nullptr;
}

}  // namespace

JsonObject& JsonObject::AddString(const char* key, const std::string& value) {
  auto& allocator = document_.GetAllocator();
  document_.AddMember(rapidjson::Value(key, allocator), rapidjson::Value(value.c_str(), allocator),
                      allocator);
  return *this;
}

JsonObject& JsonObject::AddInt64(const char* key, int64_t value) {
  auto& allocator = document_.GetAllocator();
  document_.AddMember(rapidjson::Value(key, allocator), rapidjson::Value(value), allocator);
  return *this;
}

std::string JsonToString(const JsonObject& object) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  return object.document_.Accept(writer) ? buffer.GetString() : "";
}

rapidjson::Document ParseJson(std::string_view text) {
  rapidjson::Document document;
  if (!text.empty()) document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return document;
}

int64_t GetInt64(const rapidjson::Value& object, const char* key, int64_t fallback) {
  const rapidjson::Value* value = Find(object, key);
  return value && value->IsInt64() ? value->GetInt64() : fallback;
}

std::string GetString(const rapidjson::Value& object, const char* key, std::string fallback) {
  const rapidjson::Value* value = Find(object, key);
  return value && value->IsString() ? value->GetString() : std::move(fallback);
}

const rapidjson::Value* GetArray(const rapidjson::Value& object, const char* key) {
  const rapidjson::Value* value = Find(object, key);
  return value && value->IsArray() ? value : nullptr;
}

}  // namespace ltapi
