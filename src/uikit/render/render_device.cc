#include "uikit/render/render_device.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <iterator>
#include <memory>
#include <vector>

#include "basalt/handles.h"
#include "uikit/render/render_log.h"

namespace {

constexpr D2D1_PIXEL_FORMAT kPixelFormat = {DXGI_FORMAT_B8G8R8A8_UNORM,
                                            D2D1_ALPHA_MODE_PREMULTIPLIED};
// At this resolution, Direct2D's units are pixels whatever the system's scale.
constexpr float kDpi = USER_DEFAULT_SCREEN_DPI;
// Of each kind, what nobody holds beyond this many is let go, so that a process that meets many
// sizes does not keep them all.
constexpr size_t kUnusedKept = 64;

// Direct2D brings the graphics stack with it, so it is loaded with the first render rather than
// with the module, which every start of the program loads.
HRESULT CreateD2DFactory(D2D1_FACTORY_TYPE type, REFIID interface_id, void** factory) {
  using Create = HRESULT WINAPI(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*, void**);
  static auto* const create = basalt::FindExport<Create>(
      LoadLibraryExW(L"d2d1.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "D2D1CreateFactory");
  return create ? create(type, interface_id, nullptr, factory)
                : HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
}

// Whether the device's own reference is the last one.
bool IsUnused(IUnknown& object) { return ATL::IsOnlyReference(object); }

template <typename Kept>
typename Kept::mapped_type FindUnused(const Kept& kept, SIZE size) {
  const auto [first, last] = kept.equal_range({size.cx, size.cy});
  for (auto each = first; each != last; ++each) {
    if (IsUnused(*each->second)) return each->second;
  }
  return nullptr;
}

// Keeps `made`, and lets go of what nobody holds beyond the limit.
template <typename Kept>
typename Kept::mapped_type Keep(Kept& kept, SIZE size, typename Kept::mapped_type made) {
  if (!made) return nullptr;
  kept.emplace(std::pair(size.cx, size.cy), made);
  size_t unused = 0;
  for (auto each = kept.begin(); each != kept.end();) {
    const bool surplus = IsUnused(*each->second) && ++unused > kUnusedKept;
    each = surplus ? kept.erase(each) : std::next(each);
  }
  return made;
}

// Under Wine the last device's going stops the graphics stack's worker thread, which then ends on
// its own, after the device is gone. An end of the process that meets that thread half ended kills
// the process with a segmentation fault: Wine signals each thread that it still counts, and the
// handler dies in one that has already left its Windows side. So the devices' release waits until
// the server has let these threads go.
constexpr DWORD kWorkerEndMs = 3000;

// The threads of this process, but this one, that began in `module`.
std::vector<basalt::UniqueHandle> ThreadsStartedIn(HMODULE module) {
  using Query = NTSTATUS NTAPI(HANDLE, THREADINFOCLASS, void*, ULONG, ULONG*);
  static auto* const query =
      basalt::FindExport<Query>(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread");
  std::vector<basalt::UniqueHandle> threads;
  if (!module || !query) return threads;
  const basalt::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot) return threads;
  THREADENTRY32 entry = {.dwSize = sizeof(entry)};
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId() ||
        entry.th32ThreadID == GetCurrentThreadId()) {
      continue;
    }
    basalt::UniqueHandle thread(
        OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    void* start = nullptr;
    if (!thread ||
        query(thread.Get(), ThreadQuerySetWin32StartAddress, &start, sizeof(start), nullptr) < 0) {
      continue;
    }
    HMODULE owner = nullptr;
    if (GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<const wchar_t*>(start), &owner) &&
        owner == module) {
      threads.push_back(std::move(thread));
    }
  }
  return threads;
}

}  // namespace

namespace {

using Devices =
    std::map<std::pair<D2D1_FACTORY_TYPE, D2D1_RENDER_TARGET_TYPE>, std::unique_ptr<RenderDevice>>;

// Never destroyed, so that no render met late in the process finds its device gone.
Devices& AllDevices() {
  static auto* const devices = new Devices;
  return *devices;
}

framework::ExclusiveLock& DevicesLock() {
  static auto* const lock = new framework::ExclusiveLock;
  return *lock;
}

}  // namespace

RenderDevice& RenderDevice::Get(D2D1_FACTORY_TYPE factory_type,
                                D2D1_RENDER_TARGET_TYPE render_type) {
  const framework::AutoExclusiveLock lock(DevicesLock());
  auto& device = AllDevices()[{factory_type, render_type}];
  if (!device) device = std::make_unique<RenderDevice>(factory_type, render_type);
  return *device;
}

void RenderDevice::ReleaseAll() {
  {
    const framework::AutoExclusiveLock lock(DevicesLock());
    for (const auto& [kind, device] : AllDevices()) {
      const framework::AutoExclusiveLock device_lock(device->lock());
      device->Lose(device->generation());
    }
  }
  for (const basalt::UniqueHandle& worker : ThreadsStartedIn(GetModuleHandleW(L"wined3d.dll"))) {
    if (WaitForSingleObject(worker.Get(), kWorkerEndMs) != WAIT_OBJECT_0) {
      ORVANE_LOG(Warning) << "The graphics stack's worker thread " << GetThreadId(worker.Get())
                          << " still runs, so a device is still held";
    }
  }
}

RenderDevice::RenderDevice(D2D1_FACTORY_TYPE factory_type, D2D1_RENDER_TARGET_TYPE render_type)
    : factory_type_(factory_type), render_type_(render_type) {}

ID2D1DCRenderTarget* RenderDevice::dc_target() {
  if (!dc_target_ && !CreateDcTarget()) return nullptr;
  return dc_target_;
}

void RenderDevice::Lose(uint64_t generation) {
  if (generation != generation_) return;
  ++generation_;
  targets_.clear();
  bitmaps_.clear();
  readables_.clear();
  reading_context_.Reset();
  device_context_.Reset();
  dc_target_.Reset();
  factory_.Reset();
}

ATL::CComPtr<ID2D1BitmapRenderTarget> RenderDevice::TakeTarget(SIZE size) {
  if (auto unused = FindUnused(targets_, size)) return unused;
  if (!dc_target()) return nullptr;
  const D2D1_SIZE_F desired = {static_cast<float>(size.cx), static_cast<float>(size.cy)};
  ATL::CComPtr<ID2D1BitmapRenderTarget> target;
  const HRESULT result = dc_target_->CreateCompatibleRenderTarget(
      &desired, nullptr, nullptr, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, target.Receive());
  if (FAILED(result)) {
    ORVANE_LOG(Error) << "CreateCompatibleRenderTarget failed, hr = " << result
                      << " bitmap: " << size.cx << "x" << size.cy;
  } else {
    ORVANE_LOG(Trace) << "CreateCompatibleRenderTarget succeeded, bitmap: " << size.cx << "x"
                      << size.cy << " render_target = " << target.Get();
  }
  return Keep(targets_, size, target);
}

ATL::CComPtr<ID2D1Bitmap> RenderDevice::TakeBitmap(SIZE size) {
  if (auto unused = FindUnused(bitmaps_, size)) return unused;
  if (!dc_target()) return nullptr;
  const D2D1_BITMAP_PROPERTIES properties = {kPixelFormat, kDpi, kDpi};
  const D2D1_SIZE_U pixels = {static_cast<UINT32>(size.cx), static_cast<UINT32>(size.cy)};
  ATL::CComPtr<ID2D1Bitmap> bitmap;
  const HRESULT result =
      dc_target_->CreateBitmap(pixels, nullptr, 0, &properties, bitmap.Receive());
  if (FAILED(result)) ORVANE_LOG(Error) << "CreateBitmap failed, hr = " << result;
  return Keep(bitmaps_, size, bitmap);
}

// Under Wine the first bitmap that the processor can map makes the graphics stack beneath keep a
// buffer of 64 MB for the device's life. One that GDI reads needs none, though reading it is
// slower: after a read its pixels are only in the processor's memory, so the next copy into it
// first sends all of them back to the device, even where it covers the whole bitmap. The pieces
// of a frame are put together in it as well, so that no other bitmap of their size is needed.
ATL::CComPtr<ID2D1Bitmap1> RenderDevice::TakeReadable(SIZE size) {
  if (auto unused = FindUnused(readables_, size)) return unused;
  if (!dc_target() || !device_context_) return nullptr;
  const D2D1_BITMAP_PROPERTIES1 properties = {
      kPixelFormat, kDpi, kDpi, D2D1_BITMAP_OPTIONS_TARGET | D2D1_BITMAP_OPTIONS_GDI_COMPATIBLE};
  const D2D1_SIZE_U pixels = {static_cast<UINT32>(size.cx), static_cast<UINT32>(size.cy)};
  ATL::CComPtr<ID2D1Bitmap1> readable;
  const HRESULT result =
      device_context_->CreateBitmap(pixels, nullptr, 0, &properties, readable.Receive());
  if (FAILED(result)) ORVANE_LOG(Error) << "CreateBitmap failed, hr = " << result;
  return Keep(readables_, size, readable);
}

HRESULT RenderDevice::Read(ID2D1Bitmap1& readable, const DrawOn& draw, const ReadPixels& read,
                           const EndDraw& end) {
  if (!reading_context_ && device_context_) {
    ATL::CComPtr<ID2D1Device> device;
    device_context_->GetDevice(device.Receive());
    if (device) {
      device->CreateDeviceContext(D2D1_DEVICE_CONTEXT_OPTIONS_NONE, reading_context_.Receive());
    }
  }
  ATL::CComPtr<ID2D1GdiInteropRenderTarget> gdi;
  if (reading_context_) {
    reading_context_->QueryInterface(__uuidof(ID2D1GdiInteropRenderTarget), gdi.ReceiveVoid());
  }
  if (!gdi) return E_FAIL;
  reading_context_->SetTarget(&readable);
  reading_context_->BeginDraw();
  draw(*reading_context_);
  HDC dc = nullptr;
  const HRESULT got = gdi->GetDC(D2D1_DC_INITIALIZE_MODE_COPY, &dc);
  if (SUCCEEDED(got)) {
    read(dc);
    gdi->ReleaseDC(nullptr);
  } else {
    ORVANE_LOG(Error) << "GetDC failed, hr = " << got;
  }
  const HRESULT ended = end(*reading_context_);
  // The target was only lent.
  reading_context_->SetTarget(nullptr);
  return FAILED(got) ? got : ended;
}

bool RenderDevice::CreateDcTarget() {
  if (!factory_) {
    const HRESULT result =
        CreateD2DFactory(factory_type_, __uuidof(ID2D1Factory), factory_.ReceiveVoid());
    if (FAILED(result)) {
      ORVANE_LOG(Error) << "D2D1CreateFactory failed, hr = " << result;
      return false;
    }
  }
  const D2D1_RENDER_TARGET_PROPERTIES properties = {.type = render_type_,
                                                    .pixelFormat = kPixelFormat,
                                                    .dpiX = kDpi,
                                                    .dpiY = kDpi,
                                                    .usage = D2D1_RENDER_TARGET_USAGE_NONE,
                                                    .minLevel = D2D1_FEATURE_LEVEL_DEFAULT};
  const HRESULT result = factory_->CreateDCRenderTarget(&properties, dc_target_.Receive());
  if (FAILED(result)) {
    ORVANE_LOG(Error) << "CreateDCRenderTarget failed, hr = " << result
                      << " render_config_->render_type = " << render_type_;
    return false;
  }
  ORVANE_LOG(Trace) << "maximum_bitmap_size = " << dc_target_->GetMaximumBitmapSize()
                    << " render_config_->render_type = " << render_type_ << " d2d_render_target_["
                    << dc_target_.Get() << "] d2d_factory_[" << factory_.Get() << "] ";
  // Without it, before Direct2D 1.1, the pixels are read back through a device context.
  dc_target_->QueryInterface(__uuidof(ID2D1DeviceContext), device_context_.ReceiveVoid());
  return true;
}
