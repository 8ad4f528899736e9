#pragma once

#include <windows.h>

#include <exdisp.h>

#include <string_view>

#include "atl/ax_window.h"
#include "atl/event_connection.h"
#include "brisel/export.h"
#include "hv/frame.h"

namespace brisel {

// The system's browser control, in a native window that stays on a frame. That window covers
// whatever HV draws there, so it is hidden until it is asked for.
class BRISEL_EXPORT BrowserControl {
 public:
  struct Outcome {
    HRESULT result = S_OK;
    std::string_view failure;  // For the log.
  };

  BrowserControl();
  BrowserControl(const BrowserControl&) = delete;
  BrowserControl& operator=(const BrowserControl&) = delete;
  ~BrowserControl();

  // `frame` lies in a window. `on_event` hears DWebBrowserEvents2; `external` may be null.
  Outcome Create(IHVFrame* frame, ATL::EventConnection::Handler on_event, IDispatch* external);
  void Destroy();

  // Null unless Create has succeeded.
  ATL::CComPtr<IWebBrowser2> browser() const { return browser_; }

  template <typename Interface>
  ATL::CComPtr<Interface> GetDocument() const {
    ATL::CComPtr<IDispatch> document;
    if (browser_) browser_->get_Document(document.Receive());
    return ATL::QueryAs<Interface>(document);
  }

  // The page is seen while this is on and the frame is visible.
  void SetShown(bool shown);

 private:
  class FrameWatcher;
  class KeyboardHook;

  void FollowFrame();

  ATL::CComPtr<IHVFrame> frame_;
  ATL::CComPtr<FrameWatcher> watcher_;
  ATL::CAxWindow window_;
  ATL::CComPtr<IWebBrowser2> browser_;
  ATL::EventConnection events_;
  bool shown_ = false;
};

}  // namespace brisel
