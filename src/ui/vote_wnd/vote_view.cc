/*
 * Shows a web page in a window built from a skin, either modeless through Show or modal through
 * DoModal. The frame is built once and then reused. A URL goes straight to the browser if there is
 * one, and a callback from the page can end the view.
 */
#include "ui/vote_wnd/vote_view.h"

#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

using contract::browser::Callback;

}  // namespace

void VoteView::SetUrl(const std::string& url) {
  url_ = url;
  const auto browser = GetBrowserView();
  if (!url_.empty() && browser) browser->LoadUrl(url_);
}

void VoteView::Show() {
  const auto window = this->window();
  if (!window) return;
  window->Show(SW_SHOW);
  BringFrameWindowToTop(root_frame());
}

void VoteView::DoModal() { RunViewModal(*this, "vote_wnd_ is nullptr."); }

hv::Ref<IHVFrame> VoteView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVStandardWin>(L"platformxtml:voteWnd.xml|voteWnd", host);
  if (!window) return {};
  window->Center();
  // WS_EX_APPWINDOW gives the window its own taskbar button.
  window->ModifyExStyle(0, WS_EX_APPWINDOW);
  BuildPage(window, {.show_loading_bar = true, .show_error_frame = true});
  WebViewBaseView::SetTitle(L"");
  return root_frame();
}

void VoteView::OnJSCallback(const Variant& callback) {
  // The base's handling may release the last other reference to this view; this one keeps it alive
  // for the Dispose below.
  const auto alive = weak_from_this().lock();
  WebViewBaseView::OnJSCallback(callback);
  const auto code = callback.GetEnum<Callback>(contract::browser::kCallbackAction);
  if (code == Callback::kDocumentsClosed || code == Callback::kDocumentsClosedToo) Dispose();
}
