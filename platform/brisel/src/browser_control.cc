/*
 * Hosts the system's browser control in a native window and keeps that window over a frame. Create
 * builds the window, the control and the event connection, and sets browser_ only when all of them
 * are there; Destroy undoes this and is also the first step of Create. A FrameWatcher reports
 * changes of the frame to FollowFrame, the one place that shows, hides or moves the window. A hook
 * shared by the controls offers them their keys.
 */
#include "brisel/browser_control.h"

#include <utility>
#include <vector>

#include "basalt/handles.h"
#include "basalt/never_destroyed.h"
#include "hv/window.h"

namespace brisel {
namespace {

// A window with per-pixel alpha shows no children, so there the control goes into a pop-up.
DWORD StyleUnder(HWND parent) {
  const bool layered = GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_LAYERED;
  return (layered ? WS_POPUP : WS_CHILD) | WS_CLIPCHILDREN;
}

bool MayMoveOrHide(hv::MessageId id) {
  using enum hv::MessageId;
  return id == kSizeChanged || id == kPositionChanged || id == kVisibilityChanged ||
         id == kWindowMovedOrSized || id == kWindowPosChanged || id == kWindowState;
}

void Configure(IWebBrowser2* browser) {
  browser->put_Silent(VARIANT_TRUE);
  browser->put_MenuBar(VARIANT_FALSE);
  browser->put_RegisterAsDropTarget(VARIANT_FALSE);
  browser->put_RegisterAsBrowser(VARIANT_FALSE);
}

}  // namespace

// Listens on the window, where the messages of the frame and of all its ancestors arrive.
class BrowserControl::FrameWatcher : public ATL::RefCounted<IHVMessageListener> {
 public:
  FrameWatcher(BrowserControl* control, IHVWin* window)
      : control_(control), window_(ATL::QueryAs<IHVMessageSupporter>(window)) {
    // The window may lack message support; then there is no listener to add or remove.
    if (window_) window_->AddListener(this);
  }

  void Detach() {
    // The control is a plain pointer, so it is cleared before anything else, and a message that
    // still arrives finds null.
    control_ = nullptr;
    if (const auto window = std::exchange(window_, nullptr)) window->RemoveListener(this);
  }

  HRESULT PreMessage(hv::Message&) override { return S_OK; }
  HRESULT OnMessage(hv::Message& message) override {
    if (control_ && MayMoveOrHide(message.id)) control_->FollowFrame();
    return S_OK;
  }

 private:
  BrowserControl* control_;
  ATL::CComPtr<IHVMessageSupporter> window_;
};

// A control must see its keys before they are translated, whichever loop is running. The hook is
// set while there are controls.
class BrowserControl::KeyboardHook {
 public:
  static KeyboardHook& Get() {
    static basalt::NeverDestroyed<KeyboardHook> hook;
    return *hook;
  }

  void Add(const ATL::CAxWindow* window) {
    windows_.push_back(window);
    // One hook serves all controls of the thread, so it is set for the first of them only.
    if (!hook_)
      hook_.Reset(SetWindowsHookExW(WH_GETMESSAGE, &OnMessage, nullptr, GetCurrentThreadId()));
  }

  void Remove(const ATL::CAxWindow* window) {
    // Destroy also comes here for a window that was never added, which erases nothing.
    std::erase(windows_, window);
    if (windows_.empty()) hook_.Reset();
  }

 private:
  static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM address) {
    // A message that is merely peeked at comes by again when it is removed. Offering it only then
    // keeps a key from being handled twice.
    if (code == HC_ACTION && (removal & PM_REMOVE)) Get().Offer(*reinterpret_cast<MSG*>(address));
    return CallNextHookEx(nullptr, code, removal, address);
  }

  // By index, because a key may close a control.
  void Offer(MSG& message) {
    for (size_t i = 0; i < windows_.size(); ++i) {
      // A key that a control has used becomes WM_NULL, so that the loop does not translate and
      // dispatch it again.
      if (windows_[i]->PreTranslateMessage(message)) message.message = WM_NULL;
    }
  }

  std::vector<const ATL::CAxWindow*> windows_;
  basalt::UniqueHook hook_;
};

BrowserControl::BrowserControl() = default;

BrowserControl::~BrowserControl() { Destroy(); }

BrowserControl::Outcome BrowserControl::Create(IHVFrame* frame,
                                               ATL::EventConnection::Handler on_event,
                                               IDispatch* external) {
  // This also clears away what an earlier failed attempt left, as the error returns below do not
  // tidy up.
  Destroy();
  window_.Create(frame->GetHwnd(), StyleUnder(frame->GetHwnd()));
  HRESULT result = window_.CreateControl(L"Shell.Explorer", external);
  if (FAILED(result)) return {result, "Create Shell.Explorer failed!"};

  const auto browser = window_.QueryControl<IWebBrowser2>();
  if (!browser) return {E_NOINTERFACE, "Query WebBrowser failed!"};
  Configure(browser);

  result = events_.Advise(browser, __uuidof(DWebBrowserEvents2), std::move(on_event));
  if (FAILED(result)) return {result, "AtlAdvise WebBrowser failed!"};

  // From here on browser() is not null, which callers take as the sign that the control is ready.
  browser_ = browser;
  frame_ = frame;
  watcher_ = ATL::MakeRef<FrameWatcher>(this, frame->GetWindow());
  KeyboardHook::Get().Add(&window_);
  return {};
}

void BrowserControl::Destroy() {
  KeyboardHook::Get().Remove(&window_);
  if (const auto watcher = std::exchange(watcher_, nullptr)) watcher->Detach();
  // The events are cut off before Stop and Quit, so that closing the control is not reported to
  // the handler.
  events_.Reset();
  // browser_ is emptied first, so whatever runs during these calls finds no browser to use.
  if (const auto browser = std::exchange(browser_, nullptr)) {
    browser->Stop();
    browser->Quit();
  }
  window_.Destroy();
  frame_.Reset();
}

void BrowserControl::SetShown(bool shown) {
  // The wish is kept even when there is no window yet, and FollowFrame weighs it against the
  // frame's visibility each time.
  shown_ = shown;
  FollowFrame();
}

void BrowserControl::FollowFrame() {
  const HWND window = window_.hwnd();
  if (!frame_ || !window) return;
  if (!shown_ || !frame_->IsVisible() || IsIconic(frame_->GetHwnd())) {
    ShowWindow(window, SW_HIDE);
    return;
  }

  const RECT rect = frame_->GetScreenRect();
  POINT origin = hv::OriginOf(rect);
  // A child is placed in its parent's client area, a pop-up on the screen. GA_PARENT gives the
  // desktop for a pop-up, so one call fits both: with the parent's client area at (100, 50) and
  // the frame at (120, 80), a child goes to (20, 30) and a pop-up stays at (120, 80).
  ScreenToClient(GetAncestor(window, GA_PARENT), &origin);
  SetWindowPos(window, nullptr, origin.x, origin.y, hv::Width(rect), hv::Height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace brisel
