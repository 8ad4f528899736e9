/*
 * Routes show and close calls to a single watermark dialog, built on first use with the window of
 * the opening page as its owner.
 */
#include "ui/inmeeting/watermark/watermark_controller.h"

#include "contract/pages.h"
#include "contract/watermark.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"

namespace {

namespace watermark = contract::watermark;

const PageRoute<WaterMarkController> kRoute(contract::page::kWatermark);

}  // namespace

void WaterMarkController::Call(std::string_view action, framework::Variant params) {
  // The opener outlives the call, so a show without params falls back on the last one given.
  if (!params.IsNull()) opener_ = params.GetStr(watermark::Key::kOpener);
  if (action == contract::command::kShow) {
    CreateView();
    return view_->Show(params);
  }
  if (action == contract::command::kClose) view_.Reset();
}

void WaterMarkController::CreateView() {
  // A dialog that is up is reused and keeps its first owner, even when another page asks for it.
  if (view_.HasFrame()) return;
  view_ = MakeView<WaterMarkView>(GetViewModel(watermark::kModelId));
  const std::string_view owner =
      opener_.empty() ? std::string_view(contract::page::kInMeeting) : std::string_view(opener_);
  const framework::Variant window = QueryPage(owner, contract::query::kWindow);
  view_->Init({}, window.AsPtr<IHVWin>());
}
