/*
 * Implements the containers that carry values between components: one keyed by name, one by index
 * and one of raw bytes. Each is reference counted and made by a Create function below, which hands
 * it out as an interface. Reading something absent gives an empty value or string and is not an
 * error. None of them locks, so threads that share one must take turns.
 */
#include "basalt/data.h"

#include <algorithm>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/never_destroyed.h"

namespace basalt {
namespace {

// One shared value for all misses, because Get returns a reference and needs something lasting to
// refer to.
const Value& EmptyValue() {
  static const NeverDestroyed<Value> empty;
  return *empty;
}

// A container holds a handful of entries, for which a search beats any index.
class Data final : public ATL::RefCounted<IZRData> {
 public:
  // The reference points into the vector, so it holds only until entries are added or removed.
  // Keys are compared with case.
  const Value& Get(std::wstring_view key) const override {
    const Entry* entry = Find(entries_, key);
    return entry ? entry->value : EmptyValue();
  }

  void Set(std::wstring_view key, Value value) override {
    if (Entry* entry = Find(entries_, key)) {
      // Swapped, not assigned: the old value leaves with the parameter, after the entry already
      // holds the new one. Releasing an object may run code that comes back to this container.
      std::swap(entry->value, value);
    } else {
      entries_.push_back({std::wstring(key), std::move(value)});
    }
  }

  size_t Count() const override { return entries_.size(); }

  std::wstring KeyAt(size_t index) const override {
    return index < entries_.size() ? entries_[index].key : std::wstring();
  }

  void Remove(std::wstring_view key) override {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
  }

 private:
  struct Entry {
    std::wstring key;
    Value value;
  };

  // One search for both const and mutable callers: the return type follows the vector's constness.
  // Null when the key is absent.
  template <typename Entries>
  static auto Find(Entries& entries, std::wstring_view key) -> decltype(entries.data()) {
    for (auto& entry : entries) {
      if (entry.key == key) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
};

class Array final : public ATL::RefCounted<IZRArray> {
 public:
  const Value& Get(size_t index) const override {
    return index < values_.size() ? values_[index] : EmptyValue();
  }

  void Set(size_t index, Value value) override {
    // Does not grow the array; an index past the end is ignored. Use SetCount or Append to make
    // room.
    if (index < values_.size()) std::swap(values_[index], value);
  }

  size_t Count() const override { return values_.size(); }
  // Growing adds empty values, and shrinking drops the last ones.
  void SetCount(size_t count) override { values_.resize(count); }

  void Append(Value value) override {
    // Fills the first empty slot before it grows the array. After SetCount(3) on a new array,
    // Append writes index 0 and the count stays 3. An empty value that was set on purpose is
    // filled as well.
    const auto slot = std::ranges::find(values_, ZRDataType::kEmpty, &Value::type);
    if (slot == values_.end()) {
      values_.push_back(std::move(value));
    } else {
      *slot = std::move(value);
    }
  }

 private:
  std::vector<Value> values_;
};

class Buffer final : public ATL::RefCounted<IZRBuffer> {
 public:
  explicit Buffer(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  // The span is a view of this buffer and ends with the next Assign.
  std::span<const uint8_t> Bytes() const override { return bytes_; }

  // Through a temporary, because `bytes` may point into this buffer.
  void Assign(std::span<const uint8_t> bytes) override {
    bytes_ = std::vector(bytes.begin(), bytes.end());
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace
}  // namespace basalt

namespace Util::Data {

ATL::CComPtr<IZRData> CreateZRData() { return ATL::MakeRef<basalt::Data>(); }

ATL::CComPtr<IZRArray> CreateZRArray() { return ATL::MakeRef<basalt::Array>(); }

ATL::CComPtr<IZRBuffer> CreateZRBuffer(std::span<const uint8_t> bytes) {
  return ATL::MakeRef<basalt::Buffer>(bytes);
}

std::wstring GetZRDataStr(const IZRData* data, std::wstring_view key) {
  return data ? data->GetString(key) : std::wstring();
}

}  // namespace Util::Data
