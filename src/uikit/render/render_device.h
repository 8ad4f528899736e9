#pragma once

#include <d2d1.h>
#include <d2d1_1.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "atl/com_ptr.h"
#include "util/exclusive_lock.h"

// The Direct2D device that every render of the process draws with, and what was made on it.
//
// Under Wine a device leaves memory behind when it goes, and so does each target or bitmap made
// on a device that stays. So the device lives as long as the process, and it keeps what it made:
// a target or bitmap that nobody else holds any longer is handed out again for the same size.
// Once a meeting's renders have been through, the next meeting makes nothing new.
//
// Every call but lock() is made with the lock held, which also serialises all drawing on the
// device, from whichever thread. A device that is used again after ReleaseAll comes back.
class RenderDevice {
 public:
  // Of each kind of device that the process asks for, the one.
  static RenderDevice& Get(D2D1_FACTORY_TYPE factory_type, D2D1_RENDER_TARGET_TYPE render_type);
  // Lets every device go, with all that was made on it, once nothing renders any more. The end of
  // the process must not find a device: under Wine its threads would be cut off mid-work, and the
  // graphics stack beneath can then corrupt its memory as the process ends. Nor may it find the
  // graphics stack's worker thread half ended, so this returns once that thread is gone.
  static void ReleaseAll();

  RenderDevice(D2D1_FACTORY_TYPE factory_type, D2D1_RENDER_TARGET_TYPE render_type);
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  framework::ExclusiveLock& lock() { return lock_; }

  // Made on first use and after a loss; null if Direct2D fails, which is logged.
  ID2D1DCRenderTarget* dc_target();
  // Counts the losses, so that renders that meet the same loss drop the device only once.
  uint64_t generation() const { return generation_; }
  // Forgets the device and what was made on it, unless that was done since `generation`.
  void Lose(uint64_t generation);

  // Each is of exactly `size`, or null on failure.
  ATL::CComPtr<ID2D1BitmapRenderTarget> TakeTarget(SIZE size);
  ATL::CComPtr<ID2D1Bitmap> TakeBitmap(SIZE size);
  // One whose pixels Read gives, where the device can make one.
  ATL::CComPtr<ID2D1Bitmap1> TakeReadable(SIZE size);
  // Lends a bitmap of TakeReadable to a device context of its own, on which `draw` draws, and
  // then lets `read` copy from it through a device context of GDI, which holds the bitmap's
  // pixels while `read` runs. `end` ends the drawing, and its result is the result. E_FAIL when
  // there is no such device context, or GDI gives none; `read` is not called then.
  using DrawOn = std::function<void(ID2D1RenderTarget& target)>;
  using ReadPixels = std::function<void(HDC pixels)>;
  using EndDraw = std::function<HRESULT(ID2D1RenderTarget& target)>;
  HRESULT Read(ID2D1Bitmap1& readable, const DrawOn& draw, const ReadPixels& read,
               const EndDraw& end);

  // How many are made and kept, of all kinds, for tests.
  size_t kept_count() const { return targets_.size() + bitmaps_.size() + readables_.size(); }

 private:
  template <typename Object>
  using Kept = std::multimap<std::pair<LONG, LONG>, ATL::CComPtr<Object>>;

  bool CreateDcTarget();

  const D2D1_FACTORY_TYPE factory_type_;
  const D2D1_RENDER_TARGET_TYPE render_type_;
  framework::ExclusiveLock lock_;
  uint64_t generation_ = 0;
  ATL::CComPtr<ID2D1Factory> factory_;
  ATL::CComPtr<ID2D1DCRenderTarget> dc_target_;
  ATL::CComPtr<ID2D1DeviceContext> device_context_;  // The DC target's, where there is one.
  // Of its own, so that reading changes nothing of what the DC target draws on.
  ATL::CComPtr<ID2D1DeviceContext> reading_context_;
  Kept<ID2D1BitmapRenderTarget> targets_;
  Kept<ID2D1Bitmap> bitmaps_;
  Kept<ID2D1Bitmap1> readables_;
};
