#pragma once

#include "contract/handsup.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// Shows the host how many hands are up, in a badge that is lined up with the members button of
// whichever toolbar is in use. It has no frame of its own: the bottom badge lies in its host, and
// the top one in the share toolbar.
class HandsupTipsView : public ViewOf<contract::handsup::Contract> {
 public:
  // `top_frame` is the share toolbar's window.
  explicit HandsupTipsView(IHVFrame* top_frame) : top_frame_(top_frame) {}

 private:
  // The badge is centred in its parent, and moved from there by its left margin.
  struct Badge {
    void Show() const;
    void Place() const;

    hv::Ref<IHVButton> button;
    hv::Ref<IHVFrame> members_button;
  };

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnHandsupInfoChanged(const Variant& info);
  void ShowBadge();
  void HideBadges();
  void OnLayoutMessage(hv::Message& message);
  void OpenPage();

  hv::Ref<IHVFrame> top_frame_;
  Badge bottom_;
  Badge top_;
  size_t hand_count_ = 0;
  bool on_top_ = false;
  bool shown_ = false;        // The window has been told so.
  bool top_hidden_ = false;   // The share toolbar is in its small form.
  bool top_pending_ = false;  // A badge waits for the full form.
};
