#pragma once

#include "uikit/element/timer_callback.h"
#include "uikit/view/app_view.h"

// The start page: joining as a guest, and the ways to sign in. The sign-in pages are pushed over
// it, and a progress page replaces it while the model signs in.
class GuideView : public AppView {
 public:
  // From its child views.
  enum class Event {
    kShowGuide = 1,
    kHideGuide = 2,
    kAuthResult = 3,       // As for OnThirdAppAuthResult.
    kQrCodeCancelled = 4,  // "app_type".
  };

  GuideView();
  ~GuideView() override;

  void ShowGuideFrame(bool show);
  // `result` holds "auth_code", "state", "error_code" and "app_type".
  void OnThirdAppAuthResult(const Variant& result);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  void SubscribeProperties(Model* model) override;
  void OnViewStatefulChanged(int state, const Variant& data) override;
  bool HandleViewEvent(AppBaseView* sender, int event, const Variant& argument,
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
