#pragma once

#include <d2d1.h>
#include <d2d1_1.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "hv/window.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/render/draw_primitive.h"
#include "uikit/render/render_config.h"
#include "uikit/render/render_device.h"
#include "uikit/render/render_key.h"
#include "util/exclusive_lock.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

// What one render draws with: the device's target that draws on device contexts, the bitmap in
// which a frame is put together, and one target for each key, into which the media engine draws.
// All of them come from the RenderDevice that the process's renders share.
//
// DrawCompatibleToDC may be called on any thread, the rest on the main thread. Drawing is
// serialised under the device's lock, so the worker never reads a video bitmap that is only half
// drawn. CopyPresented
// takes no part in that: it reads pixels that were kept apart under a lock of their own.
class RenderDraw {
 public:
  // Ends each drawing. Tests pass one that reports a lost device.
  using EndDrawFunction = std::function<HRESULT(ID2D1RenderTarget& target)>;

  // A picture laid on the pixels without Direct2D, in the window's coordinates.
  struct Overlay {
    xvisor::TexturePtr picture;
    RECT place = {};
  };

  // A part of the window, and the list that fills it.
  struct WindowPiece {
    RenderKey key = 0;
    RECT rect = {};
    DrawList list;
    // Where set, the list's first steps draw just what a repaint of the area draws, and the
    // others draw `overlays`. Unless the piece overlaps another, the pixels in between are kept
    // for that repaint, and the overlays are laid on without Direct2D.
    std::optional<size_t> repainted_steps;
    std::vector<Overlay> overlays;
  };

  // Called once the pieces are drawn, before they reach the window, with a function that shows
  // those of the given keys. Whoever waits for a key's draw waits only for that function.
  using Reveal = std::function<void(const std::vector<RenderKey>& keys)>;
  using Gate = std::function<void(const Reveal& reveal)>;

  struct VideoTarget {
    ATL::CComPtr<ID2D1BitmapRenderTarget> target;
    // The key's old target was discarded for this one, which whoever had the old one now needs.
    // A key's first target replaces none: it reaches the engine with the binding.
    bool replaced = false;
  };

  static HRESULT EndDraw(ID2D1RenderTarget& target);

  RenderDraw(const RenderConfig& config, EndDrawFunction end_draw);

  bool AttachWindow(IHVWin* window);
  void DettachWindow();
  IHVWin* window() const { return d2d_target_win_; }

  // After a lost device. Every target and bitmap that was handed out is useless afterwards.
  bool ReCreateRenderTargets();

  // The key's target, made anew when the frame has outgrown it or the level is another.
  VideoTarget GetVideoRenderTarget(RenderKey key, SIZE frame_size, uint32_t level);

  // Updates `bitmap`, or replaces it when it is missing or of another size. Null on failure.
  void Upload(const xvisor::Texture& texture, ATL::CComPtr<ID2D1Bitmap>& bitmap);

  // These answer S_FALSE when there is nothing to draw on.

  // Fills the first `size` pixels of a video target with the colour 0xRRGGBB, opaque, and lets
  // `draw` paint over them.
  HRESULT DrawOnVideoTarget(ID2D1BitmapRenderTarget& target, SIZE size, uint32_t background,
                            const std::function<void()>& draw);
  // Puts the list together out of sight, and copies `rect` of it to the window's client area. The
  // list must cover all of `rect`.
  HRESULT DrawCompatibleToDC(RenderKey key, HWND window, const RECT& rect, const DrawList& list);
  // The same for several parts of the window at once, which costs hardly more than one.
  HRESULT DrawCompatibleToDC(HWND window, const std::vector<WindowPiece>& pieces,
                             const Gate& gate = {});
  // The list's coordinates start at the corner of `rect`.
  HRESULT DrawCanvasToDC(RenderKey key, HDC dc, const RECT& rect, const DrawList& list);

  // Fills `into` with the pixels of `area` that a repaint drew last time the key was shown at
  // `frame_rect`. False when there are none, which leaves `into` as it was.
  bool CopyPresented(RenderKey key, const RECT& frame_rect, const RECT& area, xvisor::Canvas& into);
  void ForgetPresented(RenderKey key);

 private:
  // The numbers are reported.
  enum class CreationFailure { kDcTarget = 2, kBitmapTarget = 3 };

  struct VideoRenderTargetEntry {
    ATL::CComPtr<ID2D1BitmapRenderTarget> target;
    SIZE size;
    uint32_t level;
  };

  static void ReportFailure(CreationFailure reason, HRESULT result);

  bool CreateRenderTargets();
  bool CreateDcTarget();
  bool CreateCompositionBitmap();
  ATL::CComPtr<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(SIZE size);
  void ReleaseRenderTargets();
  bool UpdateBitmapSize();
  void TargetWin_OnSize();

  void FillWithBackground(ID2D1BitmapRenderTarget& target, SIZE size, uint32_t rgb);
  // A bitmap of at least `size` in the colour, opaque; null on failure.
  ID2D1Bitmap* BackgroundOf(uint32_t rgb, SIZE size);
  HRESULT RunLocked(RenderKey key, const char* operation, const std::function<HRESULT()>& draw);
  HRESULT DrawOnCompatibleRenderTarget(const RECT& rect, const DrawList& list);
  HRESULT DrawPiecesOnWindow(HWND window, const std::vector<WindowPiece>& pieces, const Gate& gate);
  static bool OverlapsAnother(const WindowPiece& piece, const std::vector<WindowPiece>& pieces);
  // Whether the piece's overlays are laid on after Direct2D, over pixels that are kept.
  static bool IsKept(const WindowPiece& piece, const std::vector<WindowPiece>& pieces);
  // What Direct2D draws of each piece.
  static std::vector<DrawList> StagedSteps(const std::vector<WindowPiece>& pieces);
  // These fill `staging_` with the pieces, where `bounds` lies.
  HRESULT DrawPiecesOnStaging(const std::vector<WindowPiece>& pieces,
                              const std::vector<DrawList>& steps, const RECT& bounds);
  HRESULT ReadPieces(const std::vector<WindowPiece>& pieces, const std::vector<DrawList>& steps,
                     const RECT& bounds);
  // Whether there is a bitmap of that size to put the pieces together in and to read them from.
  bool PrepareReadBack(SIZE size);
  static HRESULT Copy(ID2D1Bitmap& into, POINT at, ID2D1Bitmap& from, const RECT& source);
  void KeepPresented(const WindowPiece& piece, POINT staged_at);
  // Copies the pieces of `staging_`, where `staged_at` lies, to the window.
  void ShowStaged(HWND window, const std::vector<RECT>& pieces, POINT staged_at);
  HRESULT DrawOnWindow(HWND window, const RECT& rect);
  HRESULT DrawOnDC(HDC dc, const RECT& rect, const DrawList& list);
  // Between BeginDraw and EndDraw of the bound DC target: copies the list into the target's
  // bitmap, of `size`, where the list is a copy. False where it is not, and nothing was done.
  bool CopyToBoundDC(const DrawList& list, SIZE size);

  const RenderConfig& config_;
  const EndDrawFunction end_draw_;
  RenderDevice& device_;
  framework::ExclusiveLock& lock_;  // The device's.
  uint64_t generation_ = 0;         // The device's, when the targets were taken.
  SIZE bitmap_size_ = {};
  ATL::CComPtr<IHVWin> d2d_target_win_;
  ATL::CComPtr<ID2D1DCRenderTarget> d2d_render_target_;
  ATL::CComPtr<ID2D1BitmapRenderTarget> d2d_compatible_render_target_;
  std::map<RenderKey, VideoRenderTargetEntry> video_render_targets_;
  std::optional<xvisor::Canvas> staging_;  // Where several pieces are put together and read.
  ATL::CComPtr<ID2D1DeviceContext> device_context_;  // The DC target's, where there is one.
  // Where several pieces are put together on the device, and read from, at their bounds' size.
  ATL::CComPtr<ID2D1Bitmap1> readable_;
  // Of each background colour, a bitmap that the video targets are filled from.
  std::map<uint32_t, ATL::CComPtr<ID2D1Bitmap>> backgrounds_;

  struct Presented {
    RECT rect = {};
    std::vector<xvisor::Pixel> pixels;
  };
  std::mutex presented_mutex_;
  std::map<RenderKey, Presented> presented_;
  CHVMessageListenerHelper<RenderDraw> messages_{this};
};
