#include "framework/variant.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace framework {
namespace {

using Items = std::vector<Variant>;
// Below this many members, looking at each is quicker than keeping an index.
constexpr size_t kIndexedFrom = 24;

std::string ToUtf8(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr);
  return result;
}

std::wstring ToUtf16(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size);
  return result;
}

// Empty for what no 64-bit integer can hold, where a plain cast would be undefined.
std::optional<int64_t> Truncate(double value) {
  constexpr double kLimit = -static_cast<double>(std::numeric_limits<int64_t>::min());
  if (!(value >= -kLimit && value < kLimit)) return std::nullopt;
  return static_cast<int64_t>(value);
}

Variant::Key KeyOf(const Variant& key, std::string& storage) {
  if (!key.IsString()) return key.AsInt64();
  storage = key.AsStr();
  return storage;
}

bool HaveEqualMembers(const Variant& a, const Variant& b) {
  return a.size() == b.size() && std::ranges::all_of(a.Members(), [&](const auto& member) {
           std::string storage;
           const Variant::Key key = KeyOf(member.key, storage);
           return b.Has(key) && b[key] == member.value;
         });
}

}  // namespace

struct Variant::MemberTable::Index {
  std::map<std::string, size_t, std::less<>> names;
  std::map<int64_t, size_t> numbers;
};

Variant::MemberTable::MemberTable() = default;

Variant::MemberTable::MemberTable(const MemberTable& other)
    : list_(other.list_), index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

Variant::MemberTable::MemberTable(MemberTable&& other) noexcept = default;

Variant::MemberTable& Variant::MemberTable::operator=(MemberTable other) noexcept {
  list_ = std::move(other.list_);
  index_ = std::move(other.index_);
  return *this;
}

Variant::MemberTable::~MemberTable() = default;

std::span<const Variant::Member> Variant::MemberTable::list() const { return list_; }

const Variant* Variant::MemberTable::Find(const Key& key) const {
  if (index_) {
    if (key.is_number_) {
      const auto found = index_->numbers.find(key.number_);
      return found == index_->numbers.end() ? nullptr : &list_[found->second].value;
    }
    const auto found = index_->names.find(key.name_);
    return found == index_->names.end() ? nullptr : &list_[found->second].value;
  }
  for (const Member& member : list_) {
    const auto* name = std::get_if<std::string>(&member.key.value_);
    const bool matches =
        key.is_number_ ? !name && member.key.AsInt64() == key.number_ : name && *name == key.name_;
    if (matches) return &member.value;
  }
  return nullptr;
}

Variant& Variant::MemberTable::FindOrAdd(const Key& key) {
  if (!index_) {
    if (const Variant* found = Find(key)) return const_cast<Variant&>(*found);
    list_.push_back({key.is_number_ ? Variant(key.number_) : Variant(key.name_), Variant()});
    if (list_.size() >= kIndexedFrom) {
      index_ = std::make_unique<Index>();
      IndexFrom(0);
    }
    return list_.back().value;
  }
  // One search serves both, since objects are mostly built member by member.
  if (key.is_number_) {
    auto& numbers = index_->numbers;
    const auto at = numbers.lower_bound(key.number_);
    if (at != numbers.end() && at->first == key.number_) return list_[at->second].value;
    numbers.emplace_hint(at, key.number_, list_.size());
    list_.push_back({Variant(key.number_), Variant()});
  } else {
    auto& names = index_->names;
    const auto at = names.lower_bound(key.name_);
    if (at != names.end() && at->first == key.name_) return list_[at->second].value;
    names.emplace_hint(at, std::string(key.name_), list_.size());
    list_.push_back({Variant(key.name_), Variant()});
  }
  return list_.back().value;
}

void Variant::MemberTable::Remove(const Variant* value) {
  const auto member = std::ranges::find(list_, value, [](const Member& m) { return &m.value; });
  if (member == list_.end()) return;
  const size_t position = static_cast<size_t>(member - list_.begin());
  if (index_) {
    if (const auto* name = std::get_if<std::string>(&member->key.value_)) {
      index_->names.erase(index_->names.find(*name));
    } else {
      index_->numbers.erase(member->key.AsInt64());
    }
    // The members after it move up by one.
    const auto move_up = [position](auto& entries) {
      for (auto& [key, at] : entries) at -= at > position;
    };
    move_up(index_->names);
    move_up(index_->numbers);
  }
  list_.erase(member);
}

void Variant::MemberTable::IndexFrom(size_t position) {
  for (; position < list_.size(); ++position) {
    const Variant& key = list_[position].key;
    if (const auto* name = std::get_if<std::string>(&key.value_)) {
      index_->names.emplace(*name, position);
    } else {
      index_->numbers.emplace(key.AsInt64(), position);
    }
  }
}

Variant::Variant() = default;
Variant::Variant(std::nullptr_t) {}
Variant::Variant(bool value) : value_(value) {}
Variant::Variant(int32_t value) : value_(value) {}
Variant::Variant(uint32_t value) : value_(value) {}
Variant::Variant(int64_t value) : value_(value) {}
Variant::Variant(uint64_t value) : value_(value) {}
Variant::Variant(double value) : value_(value) {}
Variant::Variant(const char* text) : value_(std::string(text ? text : "")) {}
Variant::Variant(std::string_view text) : value_(std::string(text)) {}
Variant::Variant(std::string text) : value_(std::move(text)) {}
Variant::Variant(const wchar_t* text) : value_(std::wstring(text ? text : L"")) {}
Variant::Variant(std::wstring_view text) : value_(std::wstring(text)) {}
Variant::Variant(std::wstring text) : value_(std::move(text)) {}
Variant::Variant(const void* pointer) : value_(const_cast<void*>(pointer)) {}

Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}
Variant::~Variant() = default;

// Takes its argument by value, so that `value = value["part"]` is safe.
Variant& Variant::operator=(Variant other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}

Variant Variant::Object() {
  Variant object;
  object.value_.emplace<MemberTable>();
  return object;
}

Variant Variant::Object(std::initializer_list<Member> members) {
  Variant object = Object();
  for (const auto& [key, value] : members) {
    std::string storage;
    object.Set(KeyOf(key, storage), value);
  }
  return object;
}

Variant Variant::Array(std::initializer_list<Variant> items) {
  Variant array;
  array.value_.emplace<Items>(items);
  return array;
}

Variant::Kind Variant::kind() const { return static_cast<Kind>(value_.index()); }

size_t Variant::size() const { return AsArray().size() + Members().size(); }

bool Variant::empty() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return text->empty();
  if (const auto* text = std::get_if<std::wstring>(&value_)) return text->empty();
  return IsNull() || ((IsArray() || IsObject()) && size() == 0);
}

bool Variant::AsBool(bool fallback) const { return AsDouble(fallback) != 0; }

int32_t Variant::AsInt32(int32_t fallback) const { return static_cast<int32_t>(AsInt64(fallback)); }

uint32_t Variant::AsUint32(uint32_t fallback) const {
  return static_cast<uint32_t>(AsInt64(fallback));
}

int64_t Variant::AsInt64(int64_t fallback) const {
  return std::visit(
      [fallback]<class T>(const T& value) -> int64_t {
        if constexpr (std::is_integral_v<T>) return static_cast<int64_t>(value);
        if constexpr (std::is_floating_point_v<T>) return Truncate(value).value_or(fallback);
        return fallback;
      },
      value_);
}

double Variant::AsDouble(double fallback) const {
  return std::visit(
      [fallback]<class T>(const T& value) -> double {
        if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(value);
        return fallback;
      },
      value_);
}

std::string Variant::AsStr(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* text = std::get_if<std::wstring>(&value_)) return ToUtf8(*text);
  return std::string(fallback);
}

std::wstring Variant::AsWStr(std::wstring_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return ToUtf16(*text);
  if (const auto* text = std::get_if<std::wstring>(&value_)) return *text;
  return std::wstring(fallback);
}

std::span<const Variant> Variant::AsArray() const {
  const auto* items = std::get_if<Items>(&value_);
  return items ? std::span<const Variant>(*items) : std::span<const Variant>();
}

std::span<const Variant::Member> Variant::Members() const {
  const auto* members = std::get_if<MemberTable>(&value_);
  return members ? members->list() : std::span<const Member>();
}

const Variant& Variant::operator[](Key key) const {
  static const Variant kNull;
  const Variant* found = Find(key);
  return found ? *found : kNull;
}

bool Variant::Has(Key key) const { return Find(key) != nullptr; }

bool Variant::GetBool(Key key, bool fallback) const { return (*this)[key].AsBool(fallback); }

int32_t Variant::GetInt32(Key key, int32_t fallback) const {
  return (*this)[key].AsInt32(fallback);
}

uint32_t Variant::GetUint32(Key key, uint32_t fallback) const {
  return (*this)[key].AsUint32(fallback);
}

int64_t Variant::GetInt64(Key key, int64_t fallback) const {
  return (*this)[key].AsInt64(fallback);
}

double Variant::GetDouble(Key key, double fallback) const {
  return (*this)[key].AsDouble(fallback);
}

std::string Variant::GetStr(Key key, std::string_view fallback) const {
  return (*this)[key].AsStr(fallback);
}

std::wstring Variant::GetWStr(Key key, std::wstring_view fallback) const {
  return (*this)[key].AsWStr(fallback);
}

Variant& Variant::Set(Key key, Variant value) {
  Mutable(key) = std::move(value);
  return *this;
}

Variant& Variant::Append(Variant item) {
  MutableArray().push_back(std::move(item));
  return *this;
}

void Variant::Remove(Key key) {
  const Variant* found = Find(key);
  if (!found) return;
  if (auto* items = std::get_if<Items>(&value_)) {
    items->erase(items->begin() + (found - items->data()));
    return;
  }
  std::get<MemberTable>(value_).Remove(found);
}

Variant& Variant::Mutable(Key key) {
  if (auto* members = std::get_if<MemberTable>(&value_)) return members->FindOrAdd(key);
  if (const Variant* item = Find(key)) return const_cast<Variant&>(*item);
  return value_.emplace<MemberTable>().FindOrAdd(key);
}

std::vector<Variant>& Variant::MutableArray() {
  if (!IsArray()) value_.emplace<Items>();
  return std::get<Items>(value_);
}

const Variant* Variant::Find(Key key) const {
  if (const auto* items = std::get_if<Items>(&value_)) {
    const bool in_range = key.is_number_ && key.number_ >= 0 && key.number_ < std::ssize(*items);
    return in_range ? &(*items)[static_cast<size_t>(key.number_)] : nullptr;
  }
  const auto* members = std::get_if<MemberTable>(&value_);
  return members ? members->Find(key) : nullptr;
}

void* Variant::Address() const { return IsPointer() ? std::get<void*>(value_) : nullptr; }

bool Variant::Equals(const Variant& other) const {
  const auto is_number = [](const Variant& value) { return value.IsInteger() || value.IsDouble(); };
  if (is_number(*this) && is_number(other)) {
    // Integers tell large neighbours apart; doubles tell fractions and signs apart.
    return AsInt64() == other.AsInt64() && AsDouble() == other.AsDouble();
  }
  if (IsString() && other.IsString()) return AsStr() == other.AsStr();
  if (kind() != other.kind()) return false;
  if (IsArray()) return std::ranges::equal(AsArray(), other.AsArray());
  if (IsObject()) return HaveEqualMembers(*this, other);
  return AsBool() == other.AsBool() && Address() == other.Address();
}

std::ostream& Variant::Print(std::ostream& out) const { return out << VariantToString(*this); }

}  // namespace framework
