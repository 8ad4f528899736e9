/*
 * Hosts an embedded browser in a modal window and passes the model's output to it: an address to
 * open and scripts to run. Once its handlers are in place, OnActivate sends the card's type, and
 * the model answers through the subscribed properties. The browser's own events decide whether the
 * page or the error notice shows, and a page that has loaded is reported back with kPageLoaded.
 * The browser lives from BuildFrame to OnDeactivate, so its users test for it first.
 */
#include "ui/setting/quality/quality_chart_view.h"

#include <algorithm>

#include "contract/pages.h"
#include "hv/events.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/setting/quality/quality_tab_buttons.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::quality_chart;

// Exists for its constructor, which sets up the route from the chart's page to this view and its
// model.
const PageRoute<ViewController<QualityChartView, kModelId>> kRoute(contract::page::kQualityChart);

constexpr wchar_t kWindowSkin[] = L"platformxtml:QualityChartWnd.xml|QualityChartWindow";
constexpr wchar_t kTabStyle[] = L"quality-chart-tab-button";

}  // namespace

bool QualityChartView::Show(const Variant& params) {
  HVUIView::Show(params);
  DoModal();
  return true;
}

hv::Ref<IHVFrame> QualityChartView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(kWindowSkin, host)) return nullptr;
  tab_ctrl_ = Find<IHVTabControl>(L"qualityTabCtrl");
  web_view_ = Find(L"webView");
  loading_frame_ = Find(L"loadingFrame");
  load_error_view_ = Find(L"loadErrorView");
  // The browser is made once, inside the web view's frame; without that frame the window works
  // with no page.
  if (web_view_ && !browser_) browser_.emplace(web_view_);
  return main_wnd_;
}

void QualityChartView::OnActivate() {
  if (browser_) {
    On(browser_->element(), brisel::event::kPageShown, [this] {
      ShowPageLayer(/*loaded=*/true);
      SendAction(Action::kPageLoaded);
    });
    On(browser_->element(), brisel::event::kLoadError, [this] { ShowPageLayer(false); });
    // Hidden until kPageShown arrives, so that it does not cover the loading frame.
    browser_->element()->SetHidden(true);
  }
  On(tab_ctrl_.Get(), hv::event::kTabSelectionChanged,
     [this](IZRData* event) { OnTabChanged(event); });
  // Sent last, so that the handlers above are already there for whatever page the model opens in
  // answer.
  SendAction(Action::kShowCard, Variant(params().GetInt64(kCardType)));
}

void QualityChartView::OnDeactivate() { browser_.reset(); }

void QualityChartView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kChartData, &QualityChartView::OnChartData);
  Subscribe(model, Property::kChartUrl, &QualityChartView::OnChartWebViewUrl);
  Subscribe(model, Property::kUiData, &QualityChartView::OnUiData);
}

void QualityChartView::OnUiData(const Variant& data) {
  if (!root_frame() || !data.IsObject()) return;
  SetChildStaticText(root_frame(), L"title", data.GetStr(kTitle));
  const bool with_tabs = data.GetBool(kTabVisible);
  tab_ctrl_->SetHidden(!with_tabs);
  // Without tabs, the buttons made earlier stay in the hidden control and are reused when tabs
  // return.
  if (!with_tabs) return;
  std::vector<TabButtonSpec> tabs;
  for (const Variant& title : data[kTabTitleList].AsArray()) tabs.push_back({title.AsWStr(), {}});
  // The specs have empty names, so existing buttons are kept and only retitled. This must come
  // before SelectIndex, whose index counts the new set of tabs.
  SyncTabButtons(tab_ctrl_, tab_buttons_, tabs, kTabStyle);
  tab_ctrl_->SelectIndex(data.GetInt32(kSelectIndex));
}

void QualityChartView::OnChartWebViewUrl(const Variant& url) {
  if (url.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  chart_url_ = url.AsStr();
  if (browser_) browser_->Navigate(util::Utf8ToUtf16(chart_url_));
}

void QualityChartView::OnChartData(const Variant& script) {
  if (script.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  if (browser_) browser_->ExecuteScript(script.AsWStr());
}

// Reports the tab by its position in tab_buttons_, which follows the model's title list: the third
// button sends 2. A button that is not in the list is ignored.
void QualityChartView::OnTabChanged(IZRData* event) {
  if (!event) return;
  const auto button = event->GetInterface<IHVTabButton>(L"pTabButton");
  const auto found = std::ranges::find(tab_buttons_, button.Get(),
                                       [](const hv::Ref<IHVTabButton>& tab) { return tab.Get(); });
  if (!button || found == tab_buttons_.end()) return;
  SendAction(Action::kSelectTab,
             Variant(static_cast<uint32_t>(std::distance(tab_buttons_.begin(), found))));
}

// Either outcome ends the loading state; the flag only picks which of the page and the error
// notice shows.
void QualityChartView::ShowPageLayer(bool loaded) {
  if (browser_) browser_->element()->SetHidden(!loaded);
  loading_frame_->SetHidden(true);
  load_error_view_->SetHidden(loaded);
}
