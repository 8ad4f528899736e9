#pragma once

#include "contract/guide.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

// The start page: joining as a guest, and the ways to sign in. The sign-in pages are pushed over
// it, and a progress page replaces it while the model signs in.
class GuideView : public ViewOf<contract::guide::Contract> {
 public:
  // From its child views. It also hears the QR code window's results (QRCodeView::Event).
  enum class Event {
    kShowGuide = 1,
    kHideGuide = 2,
  };

  GuideView();
  ~GuideView() override;

  void ShowGuideFrame(bool show);
  // `result` holds the kAuthCode, kState, kErrorCode and kAppType of contract/qr_code.h.
  void OnThirdAppAuthResult(const Variant& result);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void SubscribeTexts(Model* model);
  void OnLogoChanged(const Variant& path);
  void OnOverseasChanged(const Variant& overseas);
  hv::Ref<IHVWin> HostWindow() const;
  void SetHostWindowTopmost(bool topmost);

  void OpenQRCodeWindow(const Variant& request);
  void CloseQRCodeWindow();
  void OnQRCodeCancelled(const Variant& argument);
  void ReportLattixResult(const Variant& answer, std::string_view error);
  void OpenPrivateDeploymentPage();

  hv::Ref<IHVFrame> loading_frame_;
  ViewHolder<AppView> qr_view_;
  ViewHolder<AppView> private_page_;
  CZRTimerCallbackPtr<GuideView> qr_close_timer_{this, &GuideView::CloseQRCodeWindow};
};
