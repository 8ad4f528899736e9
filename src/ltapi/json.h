#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ltapi {

// Members are written in the order in which they were added.
class JsonObject {
 public:
  // A text ends at its first NUL.
  JsonObject& AddString(const char* key, const std::string& value);
  JsonObject& AddInt64(const char* key, int64_t value);

  friend std::string JsonToString(const JsonObject& object);

 private:
  rapidjson::Document document_{rapidjson::kObjectType};
};

// Without white space.
std::string JsonToString(const JsonObject& object);

// Not an object when `text` is malformed. No depth of nesting can overflow the stack.
rapidjson::Document ParseJson(std::string_view text);

// Each gives the fallback unless `object` is an object and has that member with that type.
int64_t GetInt64(const rapidjson::Value& object, const char* key, int64_t fallback = 0);
std::string GetString(const rapidjson::Value& object, const char* key, std::string fallback = {});
const rapidjson::Value* GetArray(const rapidjson::Value& object, const char* key);

}  // namespace ltapi
