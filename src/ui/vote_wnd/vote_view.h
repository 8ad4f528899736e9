#pragma once

#include <string>

#include "ui/webview/web_view_base_view.h"

// The meeting's votes, as a web page in a window of its own. It has no model of its own.
class VoteView : public WebViewBaseView {
 public:
  // Loads it at once, unless it is empty.
  void SetUrl(const std::string& url);
  void Show();
  // Returns when the window has gone.
  void DoModal();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnJSCallback(const Variant& callback) override;

  std::string url_;
};
