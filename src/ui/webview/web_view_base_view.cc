/*
 * Builds the container for a page, with its browser and the optional error, loading and button
 * frames, and keeps those frames in step with the page. BuildPage comes before activation, since
 * OnActivate looks for its buttons in the frames made there. Clicks go out to the browser, and its
 * state comes back through the delegate methods, which switch the buttons or feed the indicators.
 */
#include "ui/webview/web_view_base_view.h"

namespace {

using namespace contract::browser;

constexpr wchar_t kBackButton[] = L"goBackBtn";
constexpr wchar_t kForwardButton[] = L"goForwardBtn";
constexpr wchar_t kRefreshButton[] = L"refreshBtn";

// Below the title bar and the operation panel.
constexpr hv::Insets kPageMargin = {.top = 70};
constexpr hv::Insets kLoadingBarMargin = {.top = 71};

hv::Ref<IHVFrame> BuildPart(std::wstring_view name, IHVFrame* parent) {
  return CreateHVFrameByXtml(L"platformxtml:browserWnd.xml|" + std::wstring(name), parent);
}

}  // namespace

hv::Ref<IHVFrame> WebViewBaseView::BuildPage(IHVFrame* host, const PageOptions& options) {
  if (container_) return container_;
  container_ = BuildPart(L"webViewBaseFrameContainer", host);
  browser_view_ = BrowserView::Embed(FindChildFrame(container_, L"browserFrame"), this);

  if (options.show_error_frame) {
    indicators_.error_frame = BuildPart(L"browserLoadErrorFrame", container_);
  }
  if (options.show_loading_bar) {
    FindChildFrame(container_, L"titleFrame")->SetHidden(false);
    indicators_.loading_bar = BuildPart(L"loadingBar", container_);
  }
  // Comes after the other two parts: BuildOperationPanel sets margins on the error frame and the
  // loading bar, so this option needs both of the others.
  if (options.show_operation_frame) BuildOperationPanel();
  return container_;
}

void WebViewBaseView::BuildOperationPanel() {
  operation_panel_ = BuildPart(L"operationStackPanel", container_);
  FindChildFrame(container_, L"browserFrame")->SetMargin(kPageMargin);
  indicators_.error_frame->SetMargin(kPageMargin);
  indicators_.loading_bar->SetMargin(kLoadingBarMargin);
  FindChildImage(indicators_.loading_bar, L"completeImage")->SetHidden(true);
}

void WebViewBaseView::OnActivate() {
  BindToBrowser(indicators_.error_frame, L"reloadButton", &BrowserView::Reload);
  BindToBrowser(operation_panel_, kRefreshButton, &BrowserView::Reload);
  BindToBrowser(operation_panel_, kBackButton, &BrowserView::GoBack);
  BindToBrowser(operation_panel_, kForwardButton, &BrowserView::GoForward);
}

void WebViewBaseView::OnDispose() { browser_view_.Reset(); }

void WebViewBaseView::SetTitle(std::wstring_view title) {
  FindChildStatic(container_, L"titleText")->SetText(title);
  window()->SetTitle(title);
}

void WebViewBaseView::OnJSCallback(const Variant& callback) {
  // Held to the end of the call, so that Close, which disposes the view, cannot end this object's
  // life while the method runs.
  const auto alive = weak_from_this().lock();
  const auto kind = callback.GetEnum<Callback>(kCallbackAction);
  if (kind == Callback::kClose) return Close();
  if (kind == Callback::kTitle) return SetTitle(callback.GetWStr(kParam));
  if (const auto page = GetBrowserView()) indicators_.Follow(callback, *page);
}

void WebViewBaseView::OnNavigationStateChanged(const Variant& state) {
  EnableOperation(kBackButton, state.GetBool(browser_state::kCanGoBack));
  EnableOperation(kForwardButton, state.GetBool(browser_state::kCanGoForward));
  // Off while a load runs. OnLoadStart and OnLoadEnd set the same button, so the latest event
  // decides.
  EnableOperation(kRefreshButton, !state.GetBool(browser_state::kIsLoading));
}

void WebViewBaseView::OnLoadStart(const Variant&) { EnableOperation(kRefreshButton, false); }

void WebViewBaseView::OnLoadEnd(const Variant&) { EnableOperation(kRefreshButton, true); }

void WebViewBaseView::BindToBrowser(IHVFrame* panel, std::wstring_view button,
                                    void (BrowserView::*operation)()) {
  // The browser is looked up at the click and not at the binding, so a click after the page has
  // gone does nothing.
  OnClick(FindChildButton(panel, button), [this, operation] {
    if (const auto page = GetBrowserView()) (*page.*operation)();
  });
}

void WebViewBaseView::EnableOperation(std::wstring_view button, bool enabled) {
  FindChildButton(operation_panel_, button)->SetEnabled(enabled);
}
