/*
 * Keeps a click-through frame window right below the window that the model names, in step with its
 * place, state and pause. Each track-info update first settles which window is followed, then
 * moves or rebuilds the frame, and last hides or shows it. tracker_window_ is owned here and can
 * be replaced or lost during an update, so code that runs after UpdateRect must look at it again.
 * tracked_window_ is a bare handle that may be null; it is raised, restored and repainted here,
 * but not closed.
 */
#include "ui/inmeeting/share_tracker/tracker_view.h"

#include <optional>
#include <utility>

#include "contract/share_tracker.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/factory.h"
#include "ui/inmeeting/share_tracker/tracker_placement.h"
#include "util/app_system.h"
#include "util/log.h"

namespace {

using namespace contract::share_tracker;
using share_tracker::FrameState;
using share_tracker::ReadRect;

constexpr DWORD kTrackerStyle = WS_POPUP | WS_MAXIMIZE | WS_CAPTION;
constexpr DWORD kTrackerExStyle = WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
constexpr wchar_t kTrackerName[] = L"tracker_wnd";
constexpr wchar_t kPlayPicture[] = L"res:app\\TrackerWnd\\share_tracker_play.png.gft";
constexpr wchar_t kPausePicture[] = L"res:app\\TrackerWnd\\share_tracker_pause.png.gft";

HWND ToWindow(const framework::Variant& id) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(id.AsInt64()));
}

UINT ShowStateOf(HWND window) {
  WINDOWPLACEMENT placement{.length = sizeof(WINDOWPLACEMENT)};
  // A failed query counts as a normal window, so RaiseTrackedWindow neither shows nor restores it
  // and the frame is not hidden as for a maximised one.
  if (!GetWindowPlacement(window, &placement)) return SW_SHOWNORMAL;
  // Windows answers the state that the window takes when shown, also for a hidden one.
  return IsWindowVisible(window) ? placement.showCmd : SW_HIDE;
}

// Keeps a missing flag apart from false: false forces a move in MovesInPlace, while a missing or
// true flag lets the sizes decide.
std::optional<bool> NewWindowFlag(const framework::Variant& description) {
  if (!description.Has(kNewWindow)) return std::nullopt;
  return description.GetBool(kNewWindow);
}

}  // namespace

TrackerView::~TrackerView() { DestroyTrackerWindow(); }

void TrackerView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTrackInfo, &TrackerView::OnTrackInfoChanged);
  Subscribe(model, Property::kPaused, &TrackerView::OnPauseStateChanged);
}

hv::Ref<IHVFrame> TrackerView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  hv::Owned<IHVStandardWin> window(hv::Make<IHVStandardWin>());
  if (!window) return nullptr;
  if (FAILED(window->CreateNative(nullptr, kTrackerStyle, kTrackerExStyle, kTrackerName, {}))) {
    ORVANE_LOG(Error) << "tracker window creation failed";
    return nullptr;
  }
  const hv::Ref<IHVStandardWin> shown = window.ref();
  // The member must hold the window from here on, since SetPicture and ShowFrame work through
  // tracker_window_.
  tracker_window_ = std::move(window);
  shown->SetNoActivate(true);
  shown->SetClickThrough(true);
  shown->SetPerPixelAlpha(true);
  SetPicture(kPlayPicture);
  // Without a description the window stays unplaced and unshown until OnTrackInfoChanged.
  // RebuildWindow passes one that carries over the old window's topmost and hidden state.
  if (params.IsObject()) {
    const CDPIScaleIgnoreHelper device_pixels;
    shown->SetRect(ReadRect(params));
    shown->SetTopMost(params.GetBool(kTopmost));
    if (!params.GetBool(kHidden)) ShowFrame(/*raise_after_show=*/false);
  }
  return shown.Get();
}

void TrackerView::OnDeactivate() {
  // The frame leaves the screen before the repaint, so that the shared window is painted without
  // it.
  TakeDownWindow();
  if (tracked_window_ && util::app::IsWindowsVistaOr7()) RepaintTrackedWindow();
  DestroyTrackerWindow();
}

void TrackerView::UpdateRect(const Variant& description) {
  if (!tracker_window_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT current = tracker_window_->GetRect();
  const RECT wanted = ReadRect(description);
  const SIZE size = {current.right - current.left, current.bottom - current.top};
  if (share_tracker::MovesInPlace(size, wanted, NewWindowFlag(description))) {
    return tracker_window_->SetRect(wanted);
  }

  // A new window that needs a larger frame gets a new frame window, of which the model hears.
  RebuildWindow(Variant::Object({{kLeft, wanted.left},
                                 {kTop, wanted.top},
                                 {kRight, wanted.right},
                                 {kBottom, wanted.bottom},
                                 {kTopmost, tracker_window_->IsTopMost()},
                                 {kHidden, tracker_window_->IsHidden()}}));
  // Sent last, when tracker_window_ is already the new window, or empty after a failed build.
  SendAction(Action::kWindowRebuilt);
}

void TrackerView::EnsureWindowVisible() {
  if (tracked_window_ && !IsWindowVisible(tracked_window_)) ShowWindow(tracked_window_, SW_SHOW);
}

void TrackerView::DestroyTrackerWindow() {
  // Moved out first, so the member is already empty if hiding or releasing the window leads back
  // here. A repeated call, as from the destructor after OnDeactivate, finds nothing to do.
  hv::Owned<IHVStandardWin> window = std::move(tracker_window_);
  if (!window || window->IsDestroyed()) return;
  window->Show(SW_HIDE);
  window.Reset();
}

void TrackerView::OnTrackInfoChanged(const Variant& info) {
  if (!tracker_window_ || !info.IsObject()) return;
  const bool recovering = info.GetBool(kNeedRecoverPause);
  Variant description = info;
  // The flag is set from the window handle, whatever the model sent. A followed window that grows
  // from 800 to 1000 pixels wide keeps its frame window, which is resized; a newly followed one
  // that needs 1000 where the frame has 800 gets a new frame window.
  description.Set(kNewWindow, false);

  bool maximized = false;
  if (info.Has(kWindowId)) {
    const HWND window = ToWindow(info[kWindowId]);
    const bool changed = window != tracked_window_;
    if (changed) {
      tracked_window_ = window;
      description.Set(kNewWindow, true);
    }
    maximized = ShowStateOf(tracked_window_) == SW_SHOWMAXIMIZED;
    if (changed && !recovering) RaiseTrackedWindow();
  } else if (tracked_window_) {
    // Going from a window to a plain area counts as a change too, so a larger area may rebuild the
    // frame.
    description.Set(kNewWindow, true);
    tracked_window_ = nullptr;
  }

  tracker_window_->SetTopMost(info.GetBool(kTopmost));
  UpdateRect(description);
  // UpdateRect may have rebuilt the window, and a failed build leaves none.
  if (!tracker_window_) return;

  const FrameState state = {.hidden = info.GetBool(kHidden),
                            .window_maximized = maximized,
                            .tracks_window = tracked_window_ != nullptr,
                            .vista_or_7 = util::app::IsWindowsVistaOr7()};
  if (share_tracker::HidesFrame(state)) return tracker_window_->Show(SW_HIDE);
  // During a recovery the shared window is not raised and a hidden frame is not shown; only the
  // order of the two windows is put right.
  if (!recovering) return ShowFrame(/*raise_after_show=*/true);
  if (tracked_window_) PlaceBelowTrackedWindow();
}

void TrackerView::OnPauseStateChanged(const Variant& paused) {
  if (!tracker_window_) return;
  if (paused.AsBool()) return SetPicture(kPausePicture);
  RaiseTrackedWindow();
  SetPicture(kPlayPicture);
}

// BuildFrame sets tracker_window_ itself, so after a failed build both that and the root frame are
// empty.
void TrackerView::RebuildWindow(const Variant& description) {
  // The old window's end is not the view's end.
  ReplaceRootFrame(nullptr);
  DestroyTrackerWindow();
  ReplaceRootFrame(BuildFrame(nullptr, description));
}

void TrackerView::TakeDownWindow() {
  if (tracker_window_ && !tracker_window_->IsDestroyed()) tracker_window_->Show(SW_HIDE);
}

void TrackerView::ShowFrame(bool raise_after_show) {
  tracker_window_->Show(SW_SHOWNOACTIVATE);
  // Below a followed window the frame needs no raise of its own, so `raise_after_show` counts only
  // for a plain area.
  if (tracked_window_) return PlaceBelowTrackedWindow();
  if (raise_after_show) tracker_window_->Raise();
}

void TrackerView::RaiseTrackedWindow() {
  if (!tracked_window_) return;
  const UINT state = ShowStateOf(tracked_window_);
  if (state == SW_HIDE) ShowWindow(tracked_window_, SW_SHOW);
  // ShowWindow tells whether the window was visible before, which a minimised one is, so zero
  // means that the call did not take. The posted command then asks the window itself, without
  // waiting for its program to answer.
  if (state == SW_SHOWMINIMIZED && !ShowWindow(tracked_window_, SW_RESTORE)) {
    PostMessageW(tracked_window_, WM_SYSCOMMAND, SC_RESTORE, 0);
  }

  // The frame comes up first and the shared window second, so that the shared one ends on top.
  // Windows may refuse the change of foreground, and the last placing sets the order of the two in
  // that case as well.
  tracker_window_->BringToTop();
  BringWindowToTop(tracked_window_);
  SetForegroundWindow(tracked_window_);
  PlaceBelowTrackedWindow();
  if (util::app::IsWindowsVistaOr7()) RepaintTrackedWindow();
}

void TrackerView::PlaceBelowTrackedWindow() { tracker_window_->PlaceBelow(tracked_window_); }

// Callers must have a tracked window: for a null handle InvalidateRect would invalidate every
// window on the screen.
void TrackerView::RepaintTrackedWindow() {
  InvalidateRect(tracked_window_, nullptr, TRUE);
  UpdateWindow(tracked_window_);
}

void TrackerView::SetPicture(std::wstring_view picture) {
  tracker_window_->SetBackground(hv::MakeImageDrawing(MakePlatformResPath(picture)));
}
