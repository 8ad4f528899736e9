#pragma once

#include "uikit/view/app_base_view.h"

// One tip card, which lies at the end of `panel` for as long as it lives. Its buttons send their
// actions to the owner's model, which may answer by taking the card away.
class InMeetingTipsItemView {
 public:
  InMeetingTipsItemView(AppBaseView& owner, IHVFrame* panel);
  ~InMeetingTipsItemView();

  // `description` is a card of contract/status_tips.h; anything else changes nothing.
  void Update(const framework::Variant& description);

 private:
  // The card names the action that its button sends, and the model alone knows what it means.
  struct Report {
    int action = 0;
    framework::Variant value;
  };

  void ReportClicks(IHVButton* button, const Report& report);
  void ShowIcon(const framework::Variant& description, bool is_badge);

  AppBaseView& owner_;
  const hv::Ref<IHVFrame> root_;
  const hv::Ref<IHVButton> icon_;
  const hv::Ref<IHVButton> title_;
  const hv::Ref<IHVButton> action_;
  const hv::Ref<IHVButton> close_;
  const SIZE icon_size_;  // The skin's.
  Report button_report_;
  Report dismiss_report_;
  CHVEventListenerHelper<AppBaseView> events_{&owner_};
};
