/*
 * Replaces the global operator delete so that deleted blocks are filled with a pattern and kept in
 * a ring instead of being freed at once. A block is checked when it leaves the ring, either to
 * make room for newer ones or through VerifyFreedMemory, and a changed byte ends the process. Held
 * blocks stay allocated, so their addresses cannot be handed out again meanwhile.
 */
#include "support/heap/checked_heap.h"

#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>

namespace test {
namespace {

using Block = std::span<unsigned char>;

constexpr auto kFreedByte = static_cast<unsigned char>(kFreedMemoryPattern);
constexpr size_t kMaxHeldBlocks = 64 * 1024;
constexpr size_t kMaxHeldBytes = 32 * 1024 * 1024;

// Only ever tried, never waited for: a thread that the end of the process stops may be holding it.
class TryLock {
 public:
  bool try_lock() { return TryAcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
};

// The most recently deleted blocks, oldest first. It has no destructor, since deletes go on until
// the process has gone.
class Quarantine {
 public:
  void Hold(Block block) {
    const std::unique_lock lock(lock_, std::try_to_lock);
    // When another thread has the lock, the block is freed at once and goes unchecked.
    if (!lock) {
      std::free(block.data());
      return;
    }
    // The pattern is tested first because Holds may walk 65536 entries. A live block that happens
    // to be full of 0xDD passes the first test but not the second.
    if (IsIntact(block) && Holds(block)) {
      std::fprintf(stderr, "Double delete of a block of %zu bytes.\n", block.size());
      std::abort();
    }
    std::ranges::fill(block, kFreedByte);
    while (count_ == kMaxHeldBlocks || bytes_ > kMaxHeldBytes) ReleaseOldest();
    At(count_++) = block;
    // Added after the release loop, so the newest block may exceed the limit: one of 40 MB stays
    // until the next delete.
    bytes_ += block.size();
  }

  void ReleaseAll() {
    const std::unique_lock lock(lock_, std::try_to_lock);
    while (lock && count_ > 0) ReleaseOldest();
  }

 private:
  static bool IsIntact(Block block) {
    // Comparing the block with itself shifted by one byte shows that all bytes equal the first.
    // One byte compares nothing more.
    return block.empty() || (block[0] == kFreedByte &&
                             std::memcmp(block.data(), block.data() + 1, block.size() - 1) == 0);
  }

  Block& At(size_t index) { return blocks_[(oldest_ + index) % kMaxHeldBlocks]; }

  bool Holds(Block block) {
    for (size_t i = 0; i < count_; ++i) {
      if (At(i).data() == block.data()) return true;
    }
    return false;
  }

  // Needs the lock and at least one held block.
  void ReleaseOldest() {
    const Block block = At(0);
    if (!IsIntact(block)) {
      const auto changed = std::ranges::find_if(block, [](auto b) { return b != kFreedByte; });
      std::fprintf(stderr, "Write after free, earlier, at offset %td of a block of %zu bytes.\n",
                   changed - block.begin(), block.size());
      std::abort();
    }
    oldest_ = (oldest_ + 1) % kMaxHeldBlocks;
    --count_;
    bytes_ -= block.size();
    std::free(block.data());
  }

  TryLock lock_;
  std::array<Block, kMaxHeldBlocks> blocks_;
  size_t oldest_ = 0;
  size_t count_ = 0;
  size_t bytes_ = 0;
};

// Initialised at compile time, since deletes may come before any constructor of a global has run.
constinit Quarantine g_quarantine;

// The standard operator new is malloc, so there is no need to replace it as well.
void Delete(void* memory) {
  if (!memory) return;
  const size_t size = _msize(memory);
  if (size == SIZE_MAX) {
    std::fprintf(stderr, "Delete of %p, which is not an allocated block.\n", memory);
    std::abort();
  }
  g_quarantine.Hold({static_cast<unsigned char*>(memory), size});
}

}  // namespace

void VerifyFreedMemory() { g_quarantine.ReleaseAll(); }

}  // namespace test

void operator delete(void* memory) noexcept { test::Delete(memory); }
void operator delete(void* memory, size_t) noexcept { test::Delete(memory); }
void operator delete[](void* memory) noexcept { test::Delete(memory); }
void operator delete[](void* memory, size_t) noexcept { test::Delete(memory); }
