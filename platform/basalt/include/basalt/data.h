// Containers of loosely typed values: skin attributes, event data and the like.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "atl/com_ptr.h"
#include "basalt/export.h"
#include "basalt/value.h"

struct IZRArray;
struct IZRBuffer;
struct IZRData;
ATL_INTERFACE_ID(IZRArray, "3D1B6E52-7C0A-4F8E-9B41-5A26C8D0E713");
ATL_INTERFACE_ID(IZRBuffer, "8F47A2C9-15D3-4B60-A7E8-0C93B64F21D5");
ATL_INTERFACE_ID(IZRData, "C65E0B84-92F1-4A37-8D2C-71B5E9A4F038");

struct IZRBuffer : IUnknown {
  // Valid until the next Assign.
  virtual std::span<const uint8_t> Bytes() const = 0;
  // Replaces the contents with a copy of `bytes`.
  virtual void Assign(std::span<const uint8_t> bytes) = 0;
};

// The typed reads and writes that IZRData and IZRArray share. A read converts where that makes
// sense (see basalt::Value); a missing or unconvertible value gives the fallback, or null.
template <typename Key>
struct IZRValues : IUnknown {
  // An empty value when there is none. Valid until the container changes.
  virtual const basalt::Value& Get(Key key) const = 0;
  virtual void Set(Key key, basalt::Value value) = 0;

  bool Has(Key key) const { return TypeOf(key) != ZRDataType::kEmpty; }
  ZRDataType TypeOf(Key key) const { return Get(key).type(); }

  bool GetBool(Key key, bool fallback = false) const { return Get(key).ToBool(fallback); }
  int GetInt(Key key, int fallback = 0) const { return Get(key).ToInt(fallback); }
  int64_t GetInt64(Key key, int64_t fallback = 0) const { return Get(key).ToInt64(fallback); }
  double GetDouble(Key key, double fallback = 0) const { return Get(key).ToDouble(fallback); }
  std::wstring GetString(Key key, std::wstring_view fallback = {}) const {
    return Get(key).ToString(fallback);
  }
  GUID GetGuid(Key key, const GUID& fallback = {}) const { return Get(key).ToGuid(fallback); }
  void* GetAddress(Key key) const { return Get(key).ToAddress(); }

  template <typename Interface>
  ATL::CComPtr<Interface> GetInterface(Key key) const {
    return ATL::QueryAs<Interface>(Get(key).ToObject());
  }
  ATL::CComPtr<IZRData> GetData(Key key) const { return GetInterface<IZRData>(key); }
  ATL::CComPtr<IZRArray> GetArray(Key key) const { return GetInterface<IZRArray>(key); }
  ATL::CComPtr<IZRBuffer> GetBuffer(Key key) const { return GetInterface<IZRBuffer>(key); }

  void SetBool(Key key, bool value) { Set(key, basalt::Value::Bool(value)); }
  void SetInt(Key key, int value) { Set(key, basalt::Value::Int(value)); }
  void SetInt64(Key key, int64_t value) { Set(key, basalt::Value::Int64(value)); }
  void SetDouble(Key key, double value) { Set(key, basalt::Value::Double(value)); }
  void SetString(Key key, std::wstring_view value) { Set(key, basalt::Value::String(value)); }
  void SetGuid(Key key, const GUID& value) { Set(key, basalt::Value::Guid(value)); }
  void SetAddress(Key key, void* value) { Set(key, basalt::Value::Address(value)); }

  // The container shares these objects; it does not copy them.
  void SetInterface(Key key, IUnknown* object) { Set(key, basalt::Value::Object(object)); }
  void SetData(Key key, IZRData* data) { Set(key, basalt::Value::Data(data)); }
  void SetArray(Key key, IZRArray* array) { Set(key, basalt::Value::Array(array)); }
  void SetBuffer(Key key, IZRBuffer* buffer) { Set(key, basalt::Value::Buffer(buffer)); }
};

// Values by key, in the order in which the keys were first set. Keys are compared with case.
struct IZRData : IZRValues<std::wstring_view> {
  virtual size_t Count() const = 0;
  // Empty beyond the count.
  virtual std::wstring KeyAt(size_t index) const = 0;
  virtual void Remove(std::wstring_view key) = 0;
};

// Values by index. Setting an index beyond the count does nothing.
struct IZRArray : IZRValues<size_t> {
  virtual size_t Count() const = 0;
  // New slots are empty.
  virtual void SetCount(size_t count) = 0;
  // Fills the first empty slot, or adds one at the end.
  virtual void Append(basalt::Value value) = 0;

  void AppendData(IZRData* data) { Append(basalt::Value::Data(data)); }
  void AppendArray(IZRArray* array) { Append(basalt::Value::Array(array)); }
};

namespace Util::Data {

BASALT_EXPORT ATL::CComPtr<IZRData> CreateZRData();
BASALT_EXPORT ATL::CComPtr<IZRArray> CreateZRArray();
BASALT_EXPORT ATL::CComPtr<IZRBuffer> CreateZRBuffer(std::span<const uint8_t> bytes = {});

// The text under `key`; empty when it is missing or `data` is null.
BASALT_EXPORT std::wstring GetZRDataStr(const IZRData* data, std::wstring_view key);

}  // namespace Util::Data
