#pragma once

#include "contract/bind_ruvion.h"
#include "ui/qrcode/qr_code_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// A page without a frame of its own. It runs the QR window when its model asks for that, and takes
// the outcome back to the model.
class BindRuvionView : public ViewOf<contract::bind_ruvion::Contract, HVUIView> {
 public:
  BindRuvionView();
  ~BindRuvionView() override;

  // There is nothing to show until the model asks for the QR window.
  bool Show(const Variant& /*params*/) override { return false; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) override {
    return {};
  }
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OpenQRCodeWindow(const Variant& request);
  // False when it was not open.
  bool CloseQRCodeWindow();

  // No ViewHolder: a window that the user is working in outlives the page.
  std::shared_ptr<QRCodeView> qr_view_;
};
