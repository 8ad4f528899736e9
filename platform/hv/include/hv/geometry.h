#pragma once

#include <windows.h>

#include <cstdint>

namespace hv {

// 0xAARRGGBB, not premultiplied.
using Color = std::uint32_t;

// The four sides of a margin, a padding or a window's shadow band. Margins may be negative.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return left + right; }
  constexpr int Height() const { return top + bottom; }
  constexpr bool operator==(const Insets&) const = default;
};

// As a size given to a setter: leave that dimension as it is.
inline constexpr int kUnchanged = -1;

// A rectangle from outside may span more than an int holds: it stops at the largest.
constexpr int SaturatingDifference(LONG a, LONG b) {
  const int64_t difference = int64_t{a} - b;
  return difference > INT32_MAX   ? INT32_MAX
         : difference < INT32_MIN ? INT32_MIN
                                  : static_cast<int>(difference);
}

constexpr int Width(const RECT& rect) { return SaturatingDifference(rect.right, rect.left); }
constexpr int Height(const RECT& rect) { return SaturatingDifference(rect.bottom, rect.top); }
constexpr SIZE SizeOf(const RECT& rect) { return {Width(rect), Height(rect)}; }
constexpr POINT OriginOf(const RECT& rect) { return {rect.left, rect.top}; }
constexpr bool IsEmpty(const RECT& rect) { return Width(rect) <= 0 || Height(rect) <= 0; }

constexpr POINT CenterOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A place plus a size that would pass the largest or the smallest coordinate stops there: places
// and sizes come from outside too.
constexpr LONG SaturatingSum(LONG a, LONG b) {
  const int64_t sum = int64_t{a} + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<LONG>(sum);
}

constexpr RECT MakeRect(POINT origin, SIZE size) {
  return {origin.x, origin.y, SaturatingSum(origin.x, size.cx), SaturatingSum(origin.y, size.cy)};
}

constexpr RECT Offset(const RECT& rect, POINT by) {
  return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

constexpr RECT Deflate(const RECT& rect, const Insets& by) {
  return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}

constexpr RECT Inflate(const RECT& rect, const Insets& by) {
  return {rect.left - by.left, rect.top - by.top, rect.right + by.right, rect.bottom + by.bottom};
}

constexpr RECT Intersect(const RECT& a, const RECT& b) {
  const RECT common = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                       a.right < b.right ? a.right : b.right,
                       a.bottom < b.bottom ? a.bottom : b.bottom};
  return IsEmpty(common) ? RECT{} : common;
}

constexpr bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

}  // namespace hv

// Win32's structures live in the global namespace, so their operators have to as well.
constexpr bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
constexpr bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
constexpr POINT operator-(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }
