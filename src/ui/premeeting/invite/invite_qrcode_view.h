#pragma once

#include <string>

#include "contract/invite.h"
#include "uikit/view/view_of.h"

struct ILoadingFrame;

// The QR code of a meeting, on the invite window's first tab and on the invite card. The model
// answers a request with the path of a picture: while it is awaited the page waits, and a failure
// shows what went wrong with a button to try again.
class InviteQrcodeView : public ViewOf<contract::invite_qrcode::Contract> {
 public:
  InviteQrcodeView();
  ~InviteQrcodeView() override;

 private:
  using PositionFrom = contract::invite_qrcode::PositionFrom;

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void Request();
  void OnTextsChanged(const Variant& texts);
  void OnResult(const Variant& result);
  // Hides all that one of the states shows.
  void ResetPage();
  void ShowError();

  hv::Ref<ILoadingFrame> waiting_;
  hv::Ref<IHVImage> qr_image_;
  std::string error_text_;
  std::string meeting_code_;
  PositionFrom position_from_ = PositionFrom::kUnknown;
};
