#pragma once

#include "contract/video_lock.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// What takes the top of the big tile.
struct LockButtonPlace {
  // Keeps the button clear of it.
  int TopMargin() const;

  bool compact = false;
  bool below_bar = false;
  bool strip_on_top = false;
  bool in_main_window = true;
};

// Works "LockButton" of the presenter layout that hosts it.
class LockButtonView : public ViewOf<contract::lock_button::Contract, WindowTypeAppView> {
 public:
  void UpdateMargin(bool strip_on_top);

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

 private:
  void LockBtnClick();
  void OnLockButtonInfo(const Variant& info);
  void OnPlaceChanged(bool& flag, const Variant& value);

  hv::Ref<IHVButton> button_;
  LockButtonPlace place_;
};
