#include "uikit/toast/toast_title_content.h"

#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

constexpr int kCloseCheckMs = 1000;

}  // namespace

hv::Ref<IHVFrame> ToastTitleContent::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  AdoptFrame(CreateStandardWnd(L"platformxtml:ToastWnd.xml|ToastContentExt"));
  window()->SetFixedPosition(true);
  return root_frame();
}

void ToastTitleContent::OnDeactivate() { close_check_.EraseAll(); }

void ToastTitleContent::Show(std::wstring_view content, std::wstring_view content_ext,
                             IHVWin* parent) {
  if (!window()) {
    ORVANE_LOG(Error) << "toast_wnd_ is nullptr.";
    return;
  }
  Find<IHVStatic>(L"Content")->SetText(content);
  Find<IHVStatic>(L"ContentExt")->SetText(content_ext);
  shown_at_ms_ = basalt::NowMs();
  close_check_.SetInterval(kCloseCheckMs);

  if (parent) {
    hv::helper::CenterWindow(window(), parent);
  } else {
    window()->Center();
  }
  window()->Show(SW_SHOWNOACTIVATE);
}

void ToastTitleContent::OnTimer() {
  if (basalt::NowMs() > shown_at_ms_ + duration_ms_) Dispose();
}
