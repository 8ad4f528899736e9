/*
 * A plain web window that wraps an embedded BrowserView and acts as its delegate. BuildFrame loads
 * the skin, finds the indicators and then embeds the browser; later callbacks from the page drive
 * those indicators.
 */
#include "ui/webview/simple_webview.h"

#include "uikit/view/topmost_windows.h"
#include "util/text.h"

void SimpleWebview::LoadUrl(const std::string& url) {
  if (browser_view_) browser_view_->LoadUrl(url);
}

void SimpleWebview::SetCookie(const brisel::Cookie& cookie) {
  if (browser_view_) browser_view_->SetCookie(cookie);
}

void SimpleWebview::SetTitle(std::string_view title) {
  window()->SetTitle(util::Utf8ToUtf16(title));
  SetChildStaticText(root_frame(), L"titleText", title);
}

// What the window needs beyond the page itself: with borders of 16 by 16 in total and a title of
// 40, it returns 16 by 56.
SIZE SimpleWebview::AdjustSizeForFrame() const {
  const hv::Insets band = window()->GetBorderInsets();
  return {band.Width(), band.Height() + Find(L"titleFrame")->GetHeight()};
}

void SimpleWebview::SetSize(SIZE size) {
  window()->SetSize(size);
  // A window that is already visible stays where it is.
  if (!root_frame()->IsVisible()) window()->Center();
}

void SimpleWebview::Show() {
  window()->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(root_frame());
}

hv::Ref<IHVFrame> SimpleWebview::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:commonWebviewWnd.xml|commonWebviewWnd", host)) return {};
  window()->Center();
  window()->ModifyExStyle(0, WS_EX_APPWINDOW);
  // Set before Embed, which makes this view the delegate that uses them.
  indicators_ = {.error_frame = Find(L"browserLoadErrorFrame"), .loading_bar = Find(L"loadingBar")};
  browser_view_ = BrowserView::Embed(Find(L"browserFrame"), this);
  return root_frame();
}

void SimpleWebview::OnActivate() {
  OnClick(L"reloadButton", [this] { browser_view_->Reload(); });
  On(root_frame(), hv::event::kWindowClosing, &SimpleWebview::OnWindowClosed);
}

void SimpleWebview::OnJSCallback(const Variant& callback) {
  // A callback that comes while Embed still runs finds no browser_view_ yet and is dropped.
  if (browser_view_) indicators_.Follow(callback, *browser_view_.get());
}

void SimpleWebview::OnWindowClosed() {
  if (delegate_) delegate_->OnWebviewClosed(this);
}
