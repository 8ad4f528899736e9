#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/export.h"

namespace framework {

// The dynamic value that travels between views and the back end.
//
//   auto item = Variant::Object({{"subject", "Design review"}, {Key::kMuted, true}});
//   item.Set("invitees", Variant::Array({"Ada", "Grace"}));
//
//   std::wstring subject = item.GetWStr("subject");
//   int size = item["room"].GetInt32("size", /*fallback=*/8);
//   for (const Variant& name : item["invitees"].AsArray()) ...
//
// Reading never fails and never changes the value: what is missing or of the wrong kind gives the
// fallback. Booleans and all numbers read as one another, and so do the two kinds of text. Copies
// are deep. A null Variant stands for "no value" wherever one is optional.
class FRAMEWORK_EXPORT Variant {
 public:
  enum class Kind {
    kNull,
    kBool,
    kString,  // UTF-8.
    kWideString,
    kUint32,
    kUint64,
    kInt32,
    kInt64,
    kDouble,
    kPointer,  // Owns nothing.
    kArray,
    kObject,  // String and integer keys side by side, in the order they were set.
  };

  // One entry of an object. The key is a kString or a kInt64.
  struct Member;

  // Names a member by string, integer or enumerator, or an array's element by index.
  class Key {
   public:
    Key(const char* name) : name_(name) {}
    Key(std::string_view name) : name_(name) {}
    Key(const std::string& name) : name_(name) {}
    template <class Number>
      requires std::integral<Number> || std::is_enum_v<Number>
    Key(Number number) : number_(static_cast<int64_t>(number)), is_number_(true) {}

   private:
    friend class Variant;

    std::string_view name_;
    int64_t number_ = 0;
    bool is_number_ = false;
  };

  // `T*`, or `T` itself for a handle type such as HWND.
  template <class T>
  using PointerTo = std::conditional_t<std::is_pointer_v<T>, T, T*>;

  Variant();
  Variant(std::nullptr_t);
  Variant(bool value);
  Variant(int32_t value);
  Variant(uint32_t value);
  Variant(int64_t value);
  Variant(uint64_t value);
  Variant(long value) : Variant(static_cast<int32_t>(value)) {}
  Variant(unsigned long value) : Variant(static_cast<uint32_t>(value)) {}
  Variant(double value);
  Variant(const char* text);
  Variant(std::string_view text);
  Variant(std::string text);
  Variant(const wchar_t* text);
  Variant(std::wstring_view text);
  Variant(std::wstring text);
  // Read a pointer back as the very type it was stored as.
  Variant(const void* pointer);
  template <class Enum>
    requires std::is_enum_v<Enum>
  Variant(Enum enumerator) : Variant(+static_cast<std::underlying_type_t<Enum>>(enumerator)) {}

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant other) noexcept;
  ~Variant();

  static Variant Object();
  static Variant Object(std::initializer_list<Member> members);
  static Variant Array(std::initializer_list<Variant> items = {});

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::kNull; }
  bool IsBool() const { return kind() == Kind::kBool; }
  bool IsString() const { return kind() == Kind::kString || kind() == Kind::kWideString; }
  bool IsInteger() const { return kind() >= Kind::kUint32 && kind() <= Kind::kInt64; }
  bool IsDouble() const { return kind() == Kind::kDouble; }
  bool IsPointer() const { return kind() == Kind::kPointer; }
  bool IsArray() const { return kind() == Kind::kArray; }
  bool IsObject() const { return kind() == Kind::kObject; }

  // The number of elements or members; 0 for every other kind.
  size_t size() const;
  // True for null and for a text, array or object with nothing in it.
  bool empty() const;

  // The value itself.
  bool AsBool(bool fallback = false) const;
  int32_t AsInt32(int32_t fallback = 0) const;
  uint32_t AsUint32(uint32_t fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsStr(std::string_view fallback = {}) const;
  std::wstring AsWStr(std::wstring_view fallback = {}) const;
  template <class Enum>
  Enum AsEnum(Enum fallback = {}) const {
    return static_cast<Enum>(AsInt64(static_cast<int64_t>(fallback)));
  }
  template <class T = void>
  PointerTo<T> AsPtr() const {
    return static_cast<PointerTo<T>>(Address());
  }
  std::span<const Variant> AsArray() const;
  // for (const auto& [key, value] : object.Members()) ...
  std::span<const Member> Members() const;

  // A member or an element; null when there is none. To write, use Set or Mutable.
  const Variant& operator[](Key key) const;
  bool Has(Key key) const;

  bool GetBool(Key key, bool fallback = false) const;
  int32_t GetInt32(Key key, int32_t fallback = 0) const;
  uint32_t GetUint32(Key key, uint32_t fallback = 0) const;
  int64_t GetInt64(Key key, int64_t fallback = 0) const;
  double GetDouble(Key key, double fallback = 0) const;
  std::string GetStr(Key key, std::string_view fallback = {}) const;
  std::wstring GetWStr(Key key, std::wstring_view fallback = {}) const;
  template <class Enum>
  Enum GetEnum(Key key, Enum fallback = {}) const {
    return (*this)[key].AsEnum(fallback);
  }
  template <class T = void>
  PointerTo<T> GetPtr(Key key) const {
    return (*this)[key].template AsPtr<T>();
  }

  // Writers first turn a value of another kind into an empty object or array. Those that return
  // `Variant&` without more ado return this value, so that calls chain.
  Variant& Set(Key key, Variant value);
  Variant& Append(Variant item);
  void Remove(Key key);
  // The member itself, made null when missing: `form.Mutable("rule").Set("type", 2)`. The reference
  // lasts until a member is added or removed.
  Variant& Mutable(Key key);
  // The elements themselves, to insert, erase, sort or change in place.
  std::vector<Variant>& MutableArray();

  // By value: 1 equals 1.0, "a" equals L"a", and the order of an object's members does not count.
  friend bool operator==(const Variant& a, const Variant& b) { return a.Equals(b); }
  friend std::ostream& operator<<(std::ostream& out, const Variant& value) {
    return value.Print(out);
  }

 private:
  const Variant* Find(Key key) const;
  void* Address() const;
  bool Equals(const Variant& other) const;
  std::ostream& Print(std::ostream& out) const;

  // An object's members in the order they were set, and, once there are many, an index of their
  // keys, so that building an object of n members costs n log n rather than n squared.
  class MemberTable {
   public:
    MemberTable();
    MemberTable(const MemberTable& other);
    MemberTable(MemberTable&& other) noexcept;
    MemberTable& operator=(MemberTable other) noexcept;
    ~MemberTable();

    std::span<const Member> list() const;
    // Null when there is no such member.
    const Variant* Find(const Key& key) const;
    // The member's value, added as null at the end when there is none.
    Variant& FindOrAdd(const Key& key);
    void Remove(const Variant* value);

   private:
    struct Index;

    void IndexFrom(size_t position);

    std::vector<Member> list_;
    std::unique_ptr<Index> index_;
  };

  // The alternatives stand in the order of Kind.
  std::variant<std::monostate, bool, std::string, std::wstring, uint32_t, uint64_t, int32_t,
               int64_t, double, void*, std::vector<Variant>, MemberTable>
      value_;
};

struct Variant::Member {
  Variant key;
  Variant value;
};

// The value as compact JSON. Integer keys and pointers are written as strings.
FRAMEWORK_EXPORT std::string VariantToString(const Variant& value);

}  // namespace framework
