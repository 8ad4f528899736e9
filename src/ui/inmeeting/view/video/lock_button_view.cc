/*
 * Works a button that belongs to the host's frame and is found in BuildFrame. The model supplies
 * visibility, title, colour and lock state as one bundle, while a click only sends a toggle action
 * and leaves the look to the model's next bundle. The top margin follows from the flags in
 * `place_`: two come from the model, one from the caller of UpdateMargin and one from the window
 * type.
 */
#include "ui/inmeeting/view/video/lock_button_view.h"

#include <string>

#include "contract/video_lock.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::lock_button;

int LockButtonPlace::TopMargin() const {
  constexpr int kAtTheEdge = 6;
  constexpr int kBelowOneBar = 36;
  constexpr int kBelowTwoBars = 72;

  if (strip_on_top) return kAtTheEdge;
  // In the main window, `below_bar` gives 36 when compact and 72 otherwise; elsewhere it is
  // ignored, so a layout that is not compact gets 36.
  if (below_bar && in_main_window) return compact ? kBelowOneBar : kBelowTwoBars;
  return compact ? kAtTheEdge : kBelowOneBar;
}

void LockButtonView::UpdateMargin(bool strip_on_top) {
  place_.strip_on_top = strip_on_top;
  // Read back first so that the other three sides keep their values.
  hv::Insets margin = button_->GetMargin();
  margin.top = place_.TopMargin();
  button_->SetMargin(margin);
}

void LockButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kInfo, &LockButtonView::OnLockButtonInfo);
  Subscribe(model, Property::kBelowBar,
            [this](const Variant& value) { OnPlaceChanged(place_.below_bar, value); });
  Subscribe(model, Property::kCompactMargins,
            [this](const Variant& value) { OnPlaceChanged(place_.compact, value); });
}

hv::Ref<IHVFrame> LockButtonView::BuildFrame(IHVFrame* host, const Variant&) {
  button_ = FindChildButton(host, L"LockButton");
  place_.in_main_window = window_type() == contract::WindowType::kMain;
  return nullptr;
}

void LockButtonView::OnActivate() { OnClick(button_, &LockButtonView::LockBtnClick); }

void LockButtonView::LockBtnClick() {
  ORVANE_LOG(Trace) << LogPrefix();
  SendAction(Action::kToggle);
}

void LockButtonView::OnLockButtonInfo(const Variant& info) {
  ORVANE_LOG(Trace) << LogPrefix() << "lock btn info: " << info;
  button_->SetHidden(!info.GetBool(kVisible));
  button_->SetText(info.GetWStr(kTitle));
  button_->SetTextColor(util::app::ColorFromUtf8(info.GetStr(kTitleColor), "#ffffff"));

  const std::wstring icon =
      MakePlatformResPath(info.GetBool(kLocked) ? L"res:app\\conf_Wnd\\video_icon_lockvideo"
                                                : L"res:app\\conf_Wnd\\video_icon_unlockvideo");
  hv::helper::SetButtonImages(button_, icon + L"_normal.png", icon + L"_hover.png",
                              icon + L"_press.png");
}

// `flag` refers to a field of `place_`; a value that is no bool leaves it and the margin alone.
void LockButtonView::OnPlaceChanged(bool& flag, const Variant& value) {
  if (!value.IsBool()) return;
  flag = value.AsBool();
  UpdateMargin(place_.strip_on_top);
}
