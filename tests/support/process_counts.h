// What the process holds, which is where leaks show: for the soak test and the benchmark's figures
// of growth. Count on the thread that runs the windows, between two messages.
#pragma once

#include <windows.h>

#include <malloc.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "demo/core/world.h"
#include "demo/history/past_meetings.h"

namespace test {

struct ProcessCounts {
  // Allocated on all the process's heaps: the C runtime's, the process heap and any other.
  size_t heap_bytes = 0;
  // Of those, on the C runtime's, which has what new and malloc give.
  size_t crt_heap_bytes = 0;
  DWORD handles = 0;
  DWORD gdi_objects = 0;
  // Of those, the DCs of windows and of the screen.
  DWORD display_dcs = 0;
  DWORD user_objects = 0;
};

inline size_t AllocatedBytes(HANDLE heap) {
  size_t bytes = 0;
  HeapLock(heap);
  for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
  }
  HeapUnlock(heap);
  return bytes;
}

inline size_t AllocatedBytesOfAllHeaps() {
  HANDLE heaps[64];
  const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
  size_t bytes = 0;
  for (HANDLE heap : std::span(heaps, count)) bytes += AllocatedBytes(heap);
  return bytes;
}

// Wine answers GetGuiResources with nothing, so under it the objects are counted where they are
// kept. GDI's are in the table that the process environment block points to, one entry of 24
// bytes for each handle, whose type is not 0 while the object lives.
struct GdiEntry {
  uint64_t object;
  uint32_t owner;
  uint16_t unique;
  uint8_t type;
  uint8_t flags;
  uint64_t user_data;
};
static_assert(sizeof(GdiEntry) == 24);
inline constexpr size_t kGdiTableOffset = 0xF8;  // In the block, for 64-bit processes.
inline constexpr size_t kGdiEntries = 0x10000;

// The table's entries, none where there is no table to read.
inline std::span<const GdiEntry> GdiTable() {
#ifdef _WIN64
  const auto* block = reinterpret_cast<const std::byte*>(NtCurrentTeb()->ProcessEnvironmentBlock);
  const auto* table = *reinterpret_cast<const GdiEntry* const*>(block + kGdiTableOffset);
  if (table) return std::span(table, kGdiEntries);
#endif
  return {};
}

// GDI's objects of each type: a count that grows tells by its type what was left, a DC, a region,
// a bitmap, a font or a brush.
inline std::map<int, DWORD> CountGdiObjectsByType() {
  std::map<int, DWORD> counts;
  for (const GdiEntry& entry : GdiTable()) {
    if (entry.type != 0) ++counts[entry.type];
  }
  return counts;
}

// The DCs of windows and of the screen, which the system keeps to give out again, as against
// those made in memory. An entry's handle is its index with its unique number above it.
inline DWORD CountDisplayDcs() {
  const std::span<const GdiEntry> table = GdiTable();
  DWORD count = 0;
  for (size_t index = 0; index < table.size(); ++index) {
    if (table[index].type == 0) continue;
    const uintptr_t handle = index | uintptr_t{table[index].unique} << 16;
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) == OBJ_DC;
  }
  return count;
}

inline DWORD CountGdiObjects() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
#ifdef _WIN64
  return static_cast<DWORD>(
      std::ranges::count_if(GdiTable(), [](const GdiEntry& entry) { return entry.type != 0; }));
#else
  return 0;
#endif
}

// USER's objects under Wine are in the server's table, whose handles are the even numbers from
// 0x20 with any generation: the windows of this process and its menus are found by trying each.
// Icons and cursors keep their pictures as GDI bitmaps, which the GDI count has.
inline DWORD CountUserObjects() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return count;
  DWORD count = 0;
  for (uintptr_t value = 0x20; value < 0x10000; value += 2) {
    const auto window = reinterpret_cast<HWND>(value);
    DWORD process = 0;
    if (IsWindow(window)) {
      GetWindowThreadProcessId(window, &process);
      count += process == GetCurrentProcessId();
    } else {
      count += IsMenu(reinterpret_cast<HMENU>(value)) != FALSE;
    }
  }
  return count;
}

// Wine answers GetProcessHandleCount with nothing too. Its kernel handles are multiples of 4, each
// the least that is free when it is made, so the count is of those that answer below the highest
// that can have been given out.
inline DWORD CountHandles() {
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count) return count;
  constexpr uintptr_t kBeyondAny = 0x20000;
  for (uintptr_t value = 4; value < kBeyondAny; value += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
  }
  return count;
}

inline ProcessCounts CountProcess() {
  return {.heap_bytes = AllocatedBytesOfAllHeaps(),
          .crt_heap_bytes = AllocatedBytes(reinterpret_cast<HANDLE>(_get_heap_handle())),
          .handles = CountHandles(),
          .gdi_objects = CountGdiObjects(),
          .display_dcs = CountDisplayDcs(),
          .user_objects = CountUserObjects()};
}

// The history keeps each meeting that the user leaves, as the server would. A soak deletes it
// again, as the user can, so that what is left to grow is what leaks.
inline void ForgetLastMeeting() {
  auto& history = demo::World::Get<demo::PastMeetings>();
  history.Remove({history.Find("").front()->id});
}

// Each count the middle one of those read: a reading can fall while a cache is being refilled.
inline ProcessCounts MedianOf(std::span<const ProcessCounts> readings) {
  const auto median = [&]<typename Count>(Count ProcessCounts::* count) {
    std::vector<Count> values;
    for (const ProcessCounts& reading : readings) values.push_back(reading.*count);
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
  };
  return {.heap_bytes = median(&ProcessCounts::heap_bytes),
          .crt_heap_bytes = median(&ProcessCounts::crt_heap_bytes),
          .handles = median(&ProcessCounts::handles),
          .gdi_objects = median(&ProcessCounts::gdi_objects),
          .display_dcs = median(&ProcessCounts::display_dcs),
          .user_objects = median(&ProcessCounts::user_objects)};
}

}  // namespace test
