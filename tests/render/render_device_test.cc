#include "uikit/render/render_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "basalt/handles.h"
#include "support/runtime/recording_runtime.h"

namespace {

// The ids of this process's threads that began in `module` and that Wine still counts as running.
// It takes no lock of the loader, which a test may hold.
std::vector<DWORD> ThreadsRunningFrom(HMODULE module) {
  using Query = NTSTATUS NTAPI(HANDLE, THREADINFOCLASS, void*, ULONG, ULONG*);
  static auto* const query =
      basalt::FindExport<Query>(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread");
  const auto* const base = reinterpret_cast<const BYTE*>(module);
  const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const BYTE* const end = base + headers->OptionalHeader.SizeOfImage;
  std::vector<DWORD> running;
  const basalt::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!query || !snapshot) return running;
  THREADENTRY32 entry = {.dwSize = sizeof(entry)};
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId()) continue;
    const basalt::UniqueHandle thread(
        OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    const BYTE* start = nullptr;
    if (thread && WaitForSingleObject(thread.Get(), 0) == WAIT_TIMEOUT &&
        query(thread.Get(), ThreadQuerySetWin32StartAddress, &start, sizeof(start), nullptr) >= 0 &&
        start >= base && start < end) {
      running.push_back(entry.th32ThreadID);
    }
  }
  return running;
}

class RenderDeviceTest : public testing::Test {
 protected:
  // Its own device, apart from the one that the process's renders share.
  RenderDevice device_{D2D1_FACTORY_TYPE_SINGLE_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE};
  framework::AutoExclusiveLock lock_{device_.lock()};
};

TEST_F(RenderDeviceTest, HandsOutAgainOnlyWhatNobodyHoldsOfTheSameSize) {
  auto held = device_.TakeBitmap({64, 32});
  ASSERT_TRUE(held);
  const auto other = device_.TakeBitmap({64, 32});
  ASSERT_TRUE(other);
  EXPECT_NE(other.Get(), held.Get());
  EXPECT_NE(device_.TakeBitmap({32, 64}).Get(), held.Get());

  ID2D1Bitmap* const given_up = held.Get();
  held.Reset();
  EXPECT_EQ(device_.TakeBitmap({64, 32}).Get(), given_up);

  auto target = device_.TakeTarget({100, 50});
  ASSERT_TRUE(target);
  ID2D1BitmapRenderTarget* const target_given_up = target.Get();
  EXPECT_NE(device_.TakeTarget({100, 50}).Get(), target_given_up);
  target.Reset();
  EXPECT_EQ(device_.TakeTarget({100, 50}).Get(), target_given_up);
}

TEST_F(RenderDeviceTest, ALossForgetsWhatWasMadeOnce) {
  const uint64_t before = device_.generation();
  ASSERT_TRUE(device_.TakeBitmap({16, 16}));
  ASSERT_TRUE(device_.TakeTarget({16, 16}));
  ASSERT_NE(device_.kept_count(), 0u);

  device_.Lose(before);
  EXPECT_EQ(device_.kept_count(), 0u);
  EXPECT_NE(device_.generation(), before);

  // A render that met the same loss later finds the new device in place.
  ASSERT_TRUE(device_.TakeBitmap({16, 16}));
  device_.Lose(before);
  EXPECT_EQ(device_.kept_count(), 1u);
  EXPECT_TRUE(device_.dc_target());
}

// The log says what the device made, with the pointers that later lines name.
TEST(RenderDeviceLog, TellsTheTargetsThatItMakes) {
  test::RecordingAppRuntime runtime;
  RenderDevice device(D2D1_FACTORY_TYPE_SINGLE_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE);
  const framework::AutoExclusiveLock lock(device.lock());
  ASSERT_TRUE(device.dc_target());
  const auto target = device.TakeTarget({100, 50});
  ASSERT_TRUE(target);

  const std::vector<std::string> log = runtime.TakeLog();
  using testing::AllOf;
  using testing::Contains;
  using testing::HasSubstr;
  using testing::StartsWith;
  EXPECT_THAT(log, Contains(AllOf(StartsWith("maximum_bitmap_size = "),
                                  HasSubstr(" render_config_->render_type = 1 d2d_render_target_["),
                                  HasSubstr("] d2d_factory_["))));
  std::ostringstream made;
  made << "CreateCompatibleRenderTarget succeeded, bitmap: 100x50 render_target = " << target.Get();
  EXPECT_THAT(log, Contains(made.str()));
}

TEST(RenderDevices, AreLetGoWholeAndComeBackOnUse) {
  RenderDevice& shared =
      RenderDevice::Get(D2D1_FACTORY_TYPE_MULTI_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE);
  uint64_t before = 0;
  {
    const framework::AutoExclusiveLock lock(shared.lock());
    ASSERT_TRUE(shared.TakeBitmap({8, 8}));
    before = shared.generation();
  }
  RenderDevice::ReleaseAll();

  const framework::AutoExclusiveLock lock(shared.lock());
  EXPECT_EQ(shared.kept_count(), 0u);
  EXPECT_NE(shared.generation(), before);
  EXPECT_TRUE(shared.TakeBitmap({8, 8}));
}

// The end of the process follows the release at once, in the client as in the tests. Under Wine it
// kills the process with a segmentation fault when it meets the worker thread of the graphics
// stack, which the last device's release stops, half ended. So that thread is gone by then, even
// where it is slow to end: here the loader's lock, which its end takes, is held for a while.
TEST(RenderDevices, LeaveNoThreadOfTheGraphicsStackRunningOnceLetGo) {
  RenderDevice& shared =
      RenderDevice::Get(D2D1_FACTORY_TYPE_MULTI_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE);
  {
    const framework::AutoExclusiveLock lock(shared.lock());
    ASSERT_TRUE(shared.TakeTarget({8, 8}));
  }
  const HMODULE graphics = GetModuleHandleW(L"wined3d.dll");
  ASSERT_TRUE(graphics);
  ASSERT_THAT(ThreadsRunningFrom(graphics), testing::Not(testing::IsEmpty()));

  using LockLoader = NTSTATUS NTAPI(ULONG, ULONG*, ULONG_PTR*);
  using UnlockLoader = NTSTATUS NTAPI(ULONG, ULONG_PTR);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto* const lock_loader = basalt::FindExport<LockLoader>(ntdll, "LdrLockLoaderLock");
  auto* const unlock_loader = basalt::FindExport<UnlockLoader>(ntdll, "LdrUnlockLoaderLock");
  ASSERT_TRUE(lock_loader && unlock_loader);
  std::promise<void> held;
  std::thread holder([&] {
    ULONG_PTR cookie = 0;
    lock_loader(0, nullptr, &cookie);
    held.set_value();
    Sleep(1000);
    unlock_loader(0, cookie);
  });
  held.get_future().wait();
  RenderDevice::ReleaseAll();
  EXPECT_THAT(ThreadsRunningFrom(graphics), testing::IsEmpty());
  holder.join();
}

}  // namespace
