/*
 * Turns the page's load state and progress callbacks into visible parts of the window: the
 * browser, the error frame and the loading bar. Other callbacks pass without effect.
 */
#include "ui/webview/load_indicators.h"

#include "contract/browser.h"
#include "ui/webview/browser_view.h"

namespace {

using namespace contract::browser;

constexpr int kComplete = 100;

void ShowLoadState(const framework::Variant& state, BrowserView& page,
                   const hv::Ref<IHVFrame>& error_frame) {
  if (state.GetBool(kIsLoading)) {
    page.SetBrowserHidden(true);
    error_frame->SetHidden(true);
  } else if (state.GetBool(kLoadError)) {
    // The browser is not shown here, so after a failed load it stays hidden, as the loading state
    // left it.
    error_frame->SetHidden(false);
  } else {
    page.SetBrowserHidden(false);
  }
}

// The bar is measured, because its track may be hidden.
void ShowProgress(int percent, const hv::Ref<IHVFrame>& bar) {
  if (percent < 0 || percent > kComplete) return;
  bar->SetHidden(percent == 0);
  if (percent == 0) return;
  // Multiplied before dividing, since integer division would otherwise give 0 below 100: a bar of
  // 250 at 33 percent gets 82.
  FindChildImage(bar, L"statusImage")->SetWidth(bar->GetWidth() * percent / kComplete);
}

}  // namespace

void LoadIndicators::Follow(const framework::Variant& callback, BrowserView& page) const {
  const auto kind = callback.GetEnum<Callback>(kCallbackAction);
  if (kind == Callback::kLoadState) ShowLoadState(callback[kParam], page, error_frame);
  if (kind == Callback::kProgress) ShowProgress(callback.GetInt32(kParam), loading_bar);
}
