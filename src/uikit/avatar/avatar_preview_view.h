#pragma once

#include "basalt/timer.h"
#include "contract/avatar_preview.h"
#include "uikit/avatar/avatar_view.h"
#include "uikit/view/view_of.h"

// Where a preview's body lies: centred below `anchor`, and moved no more than it takes to stay in
// the work area.
RECT PlaceAvatarPreview(SIZE size, const RECT& anchor, const RECT& work_area);

// The larger picture under a hovered avatar. Requests are those of contract/avatar_preview.h.
class AvatarPreviewView : public ViewOf<contract::avatar_preview::Contract> {
 public:
  static constexpr int kShowDelayMs = 300;

  // A request that lacks a coordinate leaves the window where it is.
  void UpdatePosition(const Variant& request);
  // After the delay the model is asked, and its answer shows the window.
  void ScheduleShow(const Variant& request);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void Show(const Variant& request);
  void OnAvatarImg(const Variant& picture);

  ViewHolder<AvatarView> avatar_;
  hv::Ref<IHVFrame> waiting_frame_;
  basalt::Timer show_timer_;
  bool shown_ = false;
};
