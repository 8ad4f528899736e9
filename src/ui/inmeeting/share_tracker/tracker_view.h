#pragma once

#include <windows.h>

#include <string_view>

#include "contract/share_tracker.h"
#include "hv/owned.h"
#include "uikit/view/view_of.h"

// The coloured frame around the window that the user shares. It is a window of its own that lies
// right below the shared one, so that only its edges show, and it takes neither the pointer nor
// the activation. Its model says where it goes, which window it follows and when it hides.
class TrackerView : public ViewOf<contract::share_tracker::Contract> {
 public:
  ~TrackerView() override;

  // Takes a frame description of contract/share_tracker.h. A frame that is too small for a new
  // window is made anew, which the model hears of.
  void UpdateRect(const Variant& description);
  // A shared window that has been hidden comes back.
  void EnsureWindowVisible();
  void DestroyTrackerWindow();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnDeactivate() override;

  void OnTrackInfoChanged(const Variant& info);
  void OnPauseStateChanged(const Variant& paused);

  void RebuildWindow(const Variant& description);
  void TakeDownWindow();
  void ShowFrame(bool raise_after_show);
  void RaiseTrackedWindow();
  void PlaceBelowTrackedWindow();
  void RepaintTrackedWindow();
  void SetPicture(std::wstring_view picture);

  hv::Owned<IHVStandardWin> tracker_window_;
  HWND tracked_window_ = nullptr;
};
