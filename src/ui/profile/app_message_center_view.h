#pragma once

#include <memory>
#include <string>

#include "contract/message_center.h"
#include "ui/profile/message_center_entrance_view.h"
#include "ui/webview/web_view_base_view.h"
#include "uikit/view/view_of.h"

// The message center: a web page in a window of its own. Its page may open a second such window,
// and links in the standard web window. While the main window is open, the messages count as
// being read.
class AppMessageCenterView : public ViewOf<contract::browser::Contract, WebViewBaseView> {
 public:
  // The main window is the one that the page scheme opens; it may have a secondary one.
  explicit AppMessageCenterView(bool is_main) : is_main_(is_main) {}

  // An empty URL loads nothing.
  void LoadUrl(const std::string& url);
  void ShowWindow();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnJSCallback(const Variant& callback) override;

  void OpenSubWindow(const std::string& url);
  void OpenDestination(const Variant& request);
  void OnWindowClosed();

  const bool is_main_;
  ViewHolder<AppMessageCenterView> sub_window_;
  ViewHolder<MessageCenterRedDotControlView> reading_;
};
