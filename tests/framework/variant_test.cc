/*
 * Exercises the value type that carries data between views and models: reading it as another kind,
 * falling back when it cannot be read so, building and editing objects and arrays, comparing, and
 * writing JSON. Most checks go through accessors that take a fallback, so a missing key or a wrong
 * kind shows up as that fallback. Objects are judged by lookup, by the order of their members and
 * by their JSON text. Edits are checked against an earlier copy, which must not change with them.
 */
#include "framework/variant.h"

#include <windows.h>

#include <gmock/gmock.h>

#include <limits>

namespace framework {
namespace {

enum class Field { kName = 1, kBig = 1 << 30 };

TEST(VariantTest, NumbersAndBooleansReadAsOneAnother) {
  // All seven hold something that reads as 1, the 1.5 by losing its fraction. None of them turns
  // into text or a pointer: those reads give the fallback.
  for (const Variant& one : {Variant(true), Variant(1), Variant(1u), Variant(int64_t{1}),
                             Variant(uint64_t{1}), Variant(1.5), Variant(Field::kName)}) {
    EXPECT_TRUE(one.AsBool()) << one;
    EXPECT_EQ(one.AsInt32(), 1) << one;
    EXPECT_EQ(one.AsEnum<Field>(), Field::kName) << one;
    EXPECT_EQ(one.AsStr("none"), "none") << one;
    EXPECT_EQ(one.AsPtr(), nullptr) << one;
  }
  EXPECT_EQ(Variant(0xFF112233).AsUint32(), 0xFF112233);
  // A double that does not fit the integer asked for, or is not a number, gives the fallback
  // instead of a cut-off value.
  EXPECT_EQ(Variant(1e300).AsInt64(7), 7);
  EXPECT_EQ(Variant(std::numeric_limits<double>::quiet_NaN()).AsInt32(7), 7);
}

TEST(VariantTest, TextReadsInBothWidths) {
  EXPECT_EQ(Variant("会议 😀").AsWStr(), L"会议 😀");
  EXPECT_EQ(Variant(L"会议 😀").AsStr(), "会议 😀");
  // Empty text is still text, so the fallback stays unused.
  EXPECT_EQ(Variant("").AsWStr(L"none"), L"");
  EXPECT_EQ(Variant("12").AsInt32(-1), -1);
}

TEST(VariantTest, MissingAndWrongKindsGiveTheFallback) {
  for (const Variant& value : {Variant(), Variant(3), Variant("text"), Variant::Array({1}),
                               Variant::Object({{"key", nullptr}}), Variant::Object()}) {
    EXPECT_TRUE(value.GetBool("key", true)) << value;
    // Indexing a missing member or a wrong kind yields a value that can be indexed again, so a
    // long path needs no check at each step and ends in the fallback.
    EXPECT_EQ(value["key"]["deeper"][2].GetInt32("still", 4), 4) << value;
    EXPECT_EQ(value.GetWStr("key"), L"") << value;
    EXPECT_TRUE(value["key"].AsArray().empty()) << value;
    EXPECT_TRUE(value[-1].IsNull()) << value;
  }
}

TEST(VariantTest, ObjectKeepsStringAndIntegerKeysApartAndInOrder) {
  // Field::kName is 1, so the text "1" and the number 1 stand side by side as two keys.
  auto object = Variant::Object({{"1", "text"}, {Field::kName, "number"}, {0, "zero"}, {"", 5}});
  // Setting "1" again keeps its first place in the order, and the key 1 << 40 (1099511627776) must
  // not be cut to 32 bits.
  object.Set(int64_t{1} << 40, true).Set("1", "replaced").Remove(0);
  EXPECT_EQ(object[1], "number");
  EXPECT_FALSE(object.Has(0));
  EXPECT_EQ(VariantToString(object), R"({"1":"replaced","1":"number","":5,"1099511627776":true})");
}

// Large objects keep an index of their keys; every size must behave the same.
TEST(VariantTest, ObjectsOfAnySizeFindWriteRemoveAndCopyAlike) {
  for (const int size : {3, 25, 400}) {
    Variant object = Variant::Object();
    // Each pass adds two members, a text key and a number key. The two removals and one return
    // below leave 2 * size - 1, which is 5 for size 3.
    for (int i = 0; i < size; ++i) object.Set(std::to_string(i), i).Set(i, -i);
    object.Set("0", "again");
    object.Remove(std::to_string(size - 1));
    object.Remove(0);
    object.Set(std::to_string(size - 1), "back");
    const Variant copy = object;
    // Done after the copy was taken: the copy must still find "1" while the object does not.
    object.Remove("1");

    ASSERT_EQ(copy.size(), 2u * size - 1) << size;
    EXPECT_EQ(copy["0"], "again") << size;
    EXPECT_EQ(copy[std::to_string(size - 1)], "back") << size;
    EXPECT_EQ(copy["1"], 1) << size;
    EXPECT_FALSE(copy.Has(0)) << size;
    EXPECT_FALSE(copy.Has("x")) << size;
    for (int i = 1; i < size; ++i) EXPECT_EQ(copy[i], -i) << size << ": " << i;
    EXPECT_FALSE(object.Has("1")) << size;
    EXPECT_EQ(object[size - 1], 1 - size) << size;

    // In the order of the first Set, the one put back last.
    const auto members = copy.Members();
    EXPECT_EQ(members.front().key, "0") << size;
    EXPECT_EQ(members[1].key, "1") << size;
    EXPECT_EQ(members.back().key, std::to_string(size - 1)) << size;

    // The same members set from last to first: equality must not depend on their order.
    Variant reversed = Variant::Object();
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      if (member->key.IsString()) {
        reversed.Set(member->key.AsStr(), member->value);
      } else {
        reversed.Set(member->key.AsInt64(), member->value);
      }
    }
    EXPECT_EQ(reversed, copy) << size;
    EXPECT_NE(object, copy) << size;
  }
}

TEST(VariantTest, WritesInPlaceAndCopiesDeeply) {
  Variant form;
  // The null value becomes an object and "days" an array as they are written to.
  form.Mutable("rule").Mutable("days").Append(1).Append(3);
  const Variant copy = form;
  form.Mutable("rule").Mutable("days").Remove(0);
  // The value stored is read out of the object that is being written.
  form.Set("backup", form["rule"]);
  EXPECT_EQ(VariantToString(copy), R"({"rule":{"days":[1,3]}})");
  // Here a part of the value replaces the whole that contains it.
  form = form["backup"]["days"];
  EXPECT_EQ(form, Variant::Array({3}));
}

TEST(VariantTest, CarriesPointersAndHandles) {
  int number = 0;
  const auto object = Variant::Object({{"number", &number}, {"window", HWND_MESSAGE}});
  EXPECT_EQ(object.GetPtr<int>("number"), &number);
  // HWND is itself a pointer type and comes back as it is, while int above gives an int*.
  EXPECT_EQ(object.GetPtr<HWND>("window"), HWND_MESSAGE);
  EXPECT_TRUE(Variant(static_cast<int*>(nullptr)).IsPointer());
}

TEST(VariantTest, ComparesByValue) {
  EXPECT_EQ(Variant::Object({{"a", 1}, {2, "b"}}), Variant::Object({{2, L"b"}, {"a", 1.0}}));
  // The list holds close neighbours: -1 and ~0 share their 64 bits, and ~0 and ~1 become the same
  // number once rounded to double. Each value may equal only itself.
  const Variant distinct[] = {{},
                              false,
                              true,
                              0,
                              0.5,
                              -1,
                              ~uint64_t{0},
                              ~uint64_t{1},
                              "",
                              "0",
                              Variant::Array(),
                              Variant::Array({0}),
                              Variant::Object(),
                              Variant::Object({{"a", nullptr}}),
                              Variant::Object({{"b", nullptr}})};
  for (const Variant& a : distinct) {
    for (const Variant& b : distinct) EXPECT_EQ(a == b, &a == &b) << a << " and " << b;
  }
}

TEST(VariantTest, WritesValidJson) {
  // JSON has no infinity, so it is written as null; the line feed is written as an escape.
  EXPECT_EQ(VariantToString(Variant::Array({"a\"b\\c\n", L"é", 0.25, nullptr, ~uint64_t{0},
                                            std::numeric_limits<double>::infinity()})),
            R"(["a\"b\\c\u000a","é",0.25,null,18446744073709551615,null])");
}

}  // namespace
}  // namespace framework
