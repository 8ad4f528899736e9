#include "ui/update/update_progress_view.h"

#include <algorithm>

#include "contract/update.h"
#include "hv/range.h"
#include "util/number.h"

namespace {

namespace update = contract::update;

// Sizes need not fit the bar's 32 bits, so it shows a share.
constexpr int kBarSteps = 1000;

int BarPosition(double downloaded, double total) {
  return total > 0 ? static_cast<int>(util::ClampNumber(downloaded / total, 0, 1, 0) * kBarSteps)
                   : 0;
}

}  // namespace

void UpdateProgressView::ShowWnd(bool show) {
  UpdateWindowView::ShowWnd(show);
  closed_ = false;
}

hv::Ref<IHVFrame> UpdateProgressView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  return LoadWindow(L"platformxtml:UpdateNotifyWnd.xml|UpdateProgressWnd", params);
}

void UpdateProgressView::OnActivate() {
  UpdateWindowView::OnActivate();
  On(root_frame(), hv::event::kWindowClosing, &UpdateProgressView::OnClosing);
}

bool UpdateProgressView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                     const Variant& argument, Variant* /*reply*/) {
  const auto step = event.As<Event>();
  if (!root_frame() || !step) return closed_;
  switch (*step) {
    case Event::kShow:
      ShowWnd(true);
      break;
    case Event::kProgress:
      UpdateProgress(argument);
      break;
    case Event::kFinished:
      OnDownloadFinished(argument);
      break;
  }
  return closed_;
}

void UpdateProgressView::UpdateProgress(const Variant& data) {
  const auto bar = Find<IHVProgressBar>(L"updateProgress");
  bar->SetRange(0, kBarSteps);
  bar->SetPos(
      BarPosition(data.GetDouble(update::kDownloadedSize), data.GetDouble(update::kTotalSize)));
}

void UpdateProgressView::OnDownloadFinished(const Variant& data) {
  const bool failed = data.GetBool(update::kDownloadFailed);
  if (failed) {
    Find<IHVStatic>(L"updateTips")->SetText(data.GetWStr(update::kTips));
    // A bar under the failure, full or not, would say that the download goes on.
    Find(L"updateProgress")->SetHidden(true);
  }
  ShowWnd(failed);
}

void UpdateProgressView::OnClosing(IZRData* data) {
  data->SetBool(L"bCancelClose", true);
  window()->Show(SW_HIDE);
  closed_ = true;
}
