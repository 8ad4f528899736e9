#pragma once

#include <string>
#include <string_view>

#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "uikit/view/view_of.h"
#include "util/log.h"

// The base of the profile's pages that are windows of their own, which are shown, run modally and
// hidden alike. The window's name goes into the log when it is missing.
template <class Contract>
class ProfilePageView : public ViewOf<Contract> {
 public:
  void DoModal() { RunViewModal(*this, Complaint()); }
  void Hide() {
    if (this->root_frame()) this->root_frame()->SetHidden(true);
  }

 protected:
  explicit ProfilePageView(std::string_view window_name) : window_name_(window_name) {}

  // Shown and raised; false, after a log line, when there is no window.
  bool ShowWindow(int command = SW_SHOW) {
    const auto window = this->window();
    if (!window) {
      ORVANE_LOG(Error) << Complaint();
      return false;
    }
    window->Show(command);
    BringFrameWindowToTop(this->root_frame());
    return true;
  }

  std::string Complaint() const { return std::string(window_name_) + " is nullptr."; }

 private:
  const std::string_view window_name_;
};
