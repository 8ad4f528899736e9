#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "atl/com_ptr.h"
#include "basalt/export.h"

struct IZRArray;
struct IZRBuffer;
struct IZRData;

enum class ZRDataType : uint8_t {
  kEmpty = 0,
  kBool = 1,
  kInt32 = 7,
  kString = 8,
  kBuffer = 9,
  kGuid = 10,
  kData = 11,
  kArray = 12,
  kInterface = 13,
  kInt64 = 14,
  kDouble = 15,
  kAddress = 16,
};

namespace basalt {

// One entry of an IZRData or IZRArray. Booleans, numbers and strings read as each other, because
// skin attributes arrive as text: "12" is 12, "true" is true, and 12 is "12".
class BASALT_EXPORT Value {
 public:
  Value() = default;

  static Value Bool(bool value);
  static Value Int(int value);
  static Value Int64(int64_t value);
  static Value Double(double value);
  static Value String(std::wstring_view value);
  static Value Guid(const GUID& value);
  static Value Address(void* value);
  static Value Object(IUnknown* object);
  static Value Data(IZRData* data);
  static Value Array(IZRArray* array);
  static Value Buffer(IZRBuffer* buffer);

  ZRDataType type() const { return type_; }

  bool ToBool(bool fallback) const;
  // Values up to 0xFFFFFFFF keep their bits, so that a colour can travel as an int.
  int ToInt(int fallback) const;
  int64_t ToInt64(int64_t fallback) const;
  double ToDouble(double fallback) const;
  std::wstring ToString(std::wstring_view fallback) const;
  GUID ToGuid(const GUID& fallback) const;
  void* ToAddress() const;
  IUnknown* ToObject() const { return object_; }

 private:
  static Value OfInteger(ZRDataType type, int64_t integer);
  static Value OfText(ZRDataType type, std::wstring_view text);
  static Value OfObject(ZRDataType type, IUnknown* object);

  ZRDataType type_ = ZRDataType::kEmpty;
  int64_t integer_ = 0;
  double real_ = 0;
  std::wstring text_;
  ATL::CComPtr<IUnknown> object_;
};

}  // namespace basalt
