#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contract/qr_code.h"
#include "ui/qrcode/landing_url.h"
#include "ui/webview/webview_frame.h"
#include "uikit/view/view_of.h"

// The modal window with another app's authorisation page, a QR code to scan. It catches the
// redirect in which that page ends and hands the result on. Whoever gets it disposes the view.
class QRCodeView : public ViewOf<contract::qr_code::Contract>, private WebviewDelegate {
 public:
  // To the event target, or else the parent view. The keys are those of contract/qr_code.h.
  enum class Event {
    kBindingResult = 1,
    kSignInResult = 3,
    kCancelled = 4,  // Only kAppType. The window closes by itself.
  };

  // Which of the two events carries the result.
  enum class ResultMode { kSignIn = 0, kBinding = 1 };

  // The window shows `url` under `title`. Without an event target, the parent view hears.
  QRCodeView(std::string url, std::string title, contract::qr_code::AppType app_type,
             ResultMode result_mode, std::weak_ptr<AppBaseView> event_target = {});

  // Returns when the window has been destroyed.
  void DoModal();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  bool OnBeforeNavigate(std::wstring_view url) override;
  void OnNavigateComplete(std::wstring_view url) override;
  void OnNavigateError() override;
  void OnRetry() override;

  void OnCancel();
  void OnErrorButton();
  void SendResultLater(Authorization authorization);
  void SendToTarget(Event event, Variant argument);

  WebviewFrame web_frame_{this};
  const std::string url_;
  const std::string title_;
  const contract::qr_code::AppType app_type_;
  const ResultMode result_mode_;
  const std::weak_ptr<AppBaseView> event_target_;
  int reload_count_ = 0;
  bool loading_ = true;
};
