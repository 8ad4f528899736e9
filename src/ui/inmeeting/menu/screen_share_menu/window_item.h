#pragma once

#include <windows.h>

#include <dwmapi.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "contract/share_picker.h"
#include "uikit/element/custom_control.h"

// One thing that the share picker offers: a screen, a window, the whiteboard or the computer's
// sound. It shows a name and a picture, which is a still or a thumbnail that the window manager
// draws live. The picker owns the live thumbnail; the tile only places, shows and hides it.
struct IZRWindowItem : virtual IHVControl {
  // Also the tile's tool tip.
  virtual void SetWindowName(std::wstring_view name) = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual bool IsSelected() = 0;
  // The bytes of a picture file.
  virtual void SetThumbnailBitmap(std::span<const uint8_t> picture, int width, int height) = 0;
  virtual void SetLiveThumbnail(HWND source, HTHUMBNAIL thumbnail) = 0;
  virtual void SetThumbnailImage(std::wstring_view path) = 0;
  // The live thumbnail shows only where it lies inside this frame.
  virtual void SetClipFrame(IHVFrame* frame) = 0;
  virtual void SetType(contract::share_picker::EntryType type) = 0;
  virtual contract::share_picker::EntryType GetType() = 0;
  virtual void SetIndex(int index) = 0;
  virtual int GetIndex() = 0;
  virtual void SetWindowId(uint64_t id) = 0;
  virtual uint64_t GetWindowId() = 0;
};
ATL_INTERFACE_ID(IZRWindowItem, "7FA1328E-DA12-4F39-B1F5-545EE79ACE0F");

class CZRWindowItem : public THVCustomControl<IZRWindowItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  void SetWindowName(std::wstring_view name) override;
  void SetSelected(bool selected) override;
  bool IsSelected() override { return selected_; }
  void SetThumbnailBitmap(std::span<const uint8_t> picture, int width, int height) override;
  void SetLiveThumbnail(HWND source, HTHUMBNAIL thumbnail) override;
  void SetThumbnailImage(std::wstring_view path) override;
  void SetClipFrame(IHVFrame* frame) override { clip_frame_ = frame; }
  void SetType(contract::share_picker::EntryType type) override { type_ = type; }
  contract::share_picker::EntryType GetType() override { return type_; }
  void SetIndex(int index) override { index_ = index; }
  int GetIndex() override { return index_; }
  void SetWindowId(uint64_t id) override { window_id_ = id; }
  uint64_t GetWindowId() override { return window_id_; }

 private:
  void UpdateVisualState();
  void ForgetLiveThumbnail();
  void PositionLiveThumbnail();

  std::wstring window_name_;
  HTHUMBNAIL live_thumbnail_ = 0;
  HWND source_window_ = nullptr;
  bool selected_ = false;
  bool hovered_ = false;
  int index_ = -1;
  contract::share_picker::EntryType type_{};
  uint64_t window_id_ = UINT64_MAX;
  hv::Ref<IHVFrame> clip_frame_;
};
