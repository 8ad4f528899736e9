/*
 * Opens and closes the QR window at the model's request and turns its outcome into an action. The
 * window reports back through OnViewEvent, since it gets this view as a weak pointer.
 * CloseQRCodeWindow decides whether an outcome still counts.
 */
#include "ui/account/verification/bind_ruvion_view.h"

#include "basalt/timer.h"
#include "contract/bind_ruvion.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "util/log.h"

using namespace contract::bind_ruvion;

const PageRoute<ViewController<BindRuvionView, kModelId>> kRoute(contract::page::kBindRuvion);

BindRuvionView::BindRuvionView() { ORVANE_LOG(Trace); }

BindRuvionView::~BindRuvionView() { ORVANE_LOG(Trace); }

void BindRuvionView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenQrCode, &BindRuvionView::OpenQRCodeWindow);
  Subscribe(model, Property::kCloseQrCode, &BindRuvionView::CloseQRCodeWindow);
}

bool BindRuvionView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                                 Variant* /*reply*/) {
  if (event.Is(QRCodeView::Event::kBindingResult)) {
    // An outcome is reported only if it closes an open window, so a second one sends nothing. The
    // event counts as handled either way.
    if (CloseQRCodeWindow()) SendAction(Action::kAuthorized, argument);
    return true;
  }
  if (event.Is(QRCodeView::Event::kCancelled)) {
    if (CloseQRCodeWindow()) SendAction(Action::kCancelled);
    return true;
  }
  return false;
}

void BindRuvionView::OpenQRCodeWindow(const Variant& request) {
  // A new request replaces the window before it, and the model gets no action for the old one.
  CloseQRCodeWindow();
  qr_view_ = MakeChild<QRCodeView>(
      nullptr, QueryPage(contract::page::kMain, contract::query::kWindow).AsPtr<IHVWin>(), {},
      request.GetStr(Key::kUrl), request.GetStr(Key::kTitle),
      contract::qr_code::AppType::kUnspecified, QRCodeView::ResultMode::kBinding, weak_from_this());

  // The model is not kept waiting for the modal run.
  basalt::Post([weak = std::weak_ptr(qr_view_)] {
    // The pointer is weak because the window may be closed before this task runs; then there is
    // nothing to run.
    if (const auto view = weak.lock()) view->DoModal();
  });
}

bool BindRuvionView::CloseQRCodeWindow() {
  if (!qr_view_ || !qr_view_->root_frame()) return false;
  // The member is cleared before Dispose, so an event raised during it finds no window and sends
  // no action.
  std::exchange(qr_view_, nullptr)->Dispose();
  return true;
}
