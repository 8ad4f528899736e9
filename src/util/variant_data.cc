#include "util/variant_data.h"

#include "basalt/resources.h"
#include "util/log.h"
#include "util/text.h"

namespace hv::helper {
namespace {

using framework::Variant;

// Empty for null and for pointers.
basalt::Value ToValue(const Variant& value) {
  if (value.IsBool()) return basalt::Value::Bool(value.AsBool());
  if (value.IsString()) return basalt::Value::String(value.AsWStr());
  if (value.IsInteger()) return basalt::Value::Int64(value.AsInt64());
  if (value.IsDouble()) return basalt::Value::Double(value.AsDouble());
  if (value.IsArray()) {
    const auto array = Util::Data::CreateZRArray();
    VarintToZRArray(value, array);
    return basalt::Value::Array(array);
  }
  if (value.IsObject()) {
    const auto data = Util::Data::CreateZRData();
    VarintToZRData(value, data);
    return basalt::Value::Data(data);
  }
  return {};
}

// Null for the types that are not converted.
Variant ToVariant(const basalt::Value& value) {
  switch (value.type()) {
    case ZRDataType::kBool:
    case ZRDataType::kInt32:
      return value.ToInt(0);
    case ZRDataType::kInt64:
      return value.ToInt64(0);
    case ZRDataType::kString:
      return util::Utf16ToUtf8(value.ToString({}));
    default:
      return {};
  }
}

}  // namespace

bool ZRDataToVarint(const IZRData* data, Variant* out) {
  if (!data || !out) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  for (size_t index = 0; index < data->Count(); ++index) {
    const std::wstring key = data->KeyAt(index);
    if (Variant value = ToVariant(data->Get(key)); value.IsNull()) {
      ORVANE_LOG(Error) << "an error occurred.";
    } else {
      out->Set(util::Utf16ToUtf8(key), std::move(value));
    }
  }
  return true;
}

bool VarintToZRData(const Variant& object, IZRData* out) {
  if (!object.IsObject() || !out) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  for (const auto& [key, value] : object.Members()) {
    if (value.IsPointer()) {
      ORVANE_LOG(Error) << "an error occurred.";
    } else if (!value.IsNull()) {
      out->Set(key.IsString() ? key.AsWStr() : std::to_wstring(key.AsInt64()), ToValue(value));
    }
  }
  return true;
}

bool VarintToZRArray(const Variant& array, IZRArray* out) {
  if (!array.IsArray() || !out) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  out->SetCount(array.size());
  size_t index = 0;
  for (const Variant& element : array.AsArray()) {
    if (element.IsPointer()) ORVANE_LOG(Error) << "an error occurred.";
    out->Set(index++, ToValue(element));
  }
  return true;
}

}  // namespace hv::helper

ATL::CComPtr<IZRBuffer> ReadFileToZRBuffer(std::wstring_view path) {
  const auto bytes = basalt::ReadResource(path);
  if (!bytes) return nullptr;
  return Util::Data::CreateZRBuffer(bytes->span());
}
