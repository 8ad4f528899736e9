#pragma once

#include <memory>
#include <vector>

#include "contract/status_tips.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_tips_item_view.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// Fills the "statusPanel" of its host with the model's tip cards. It has no frame of its own.
class InMeetingTipsView : public ViewOf<contract::status_tips::Contract, WindowTypeAppView> {
 public:
  // From the capacity-card picker, each with the value for the model.
  enum class Event { kCardPicked = 1, kPickerCancelled = 2 };

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnCardsChanged(const Variant& descriptions);

  hv::Ref<IHVFrame> status_panel_;
  std::vector<std::unique_ptr<InMeetingTipsItemView>> cards_;
};
