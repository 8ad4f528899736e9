/*
 * Wraps one browser element, turning its navigation events into log lines, delegate calls and
 * changes of the loading and error panes. Create comes first, since it makes the browser and binds
 * the events; LoadUrl before it does nothing. A load puts the loading pane up and its completion
 * takes it down, while an error puts up the error pane, from which Retry reloads.
 */
#include "ui/webview/webview_frame.h"

#include <functional>

#include "util/log.h"
#include "util/text.h"

namespace {

std::wstring UrlOf(const IZRData* event) { return event->GetString(brisel::key::kUrl); }

std::string ForLog(std::wstring_view url) { return util::WithoutQuery(util::Utf16ToUtf8(url)); }

}  // namespace

WebviewFrame::WebviewFrame(uikit::CallbackOwner owner)
    : layers_(owner, [this] { Retry(); }), events_(owner) {}

hv::Ref<IHVFrame> WebviewFrame::Create(IHVFrame* parent, WebviewDelegate* delegate) {
  delegate_ = delegate;
  container_ = hv::Make<IHVFrame>();
  container_->SetFillParent();
  container_->Create(parent, nullptr);
  browser_.emplace(container_);

  Bind(brisel::event::kBeforeBrowse, &WebviewFrame::OnBeforeNavigate);
  Bind(brisel::event::kLoadStart, &WebviewFrame::OnLoadStart);
  Bind(brisel::event::kLoadError, &WebviewFrame::OnNavigateError);
  Bind(brisel::event::kLoadEnd, &WebviewFrame::OnNavigateComplete);
  return container_;
}

void WebviewFrame::LoadUrl(const std::string& url) {
  if (!browser_) return;
  ORVANE_LOG(Trace) << "Navigate url: " << util::WithoutQuery(url) << " Brisel method: Navigate";
  browser_->Navigate(util::Utf8ToUtf16(url));
  ShowLoading(true);
}

void WebviewFrame::CloseBrowser() {
  if (browser_) browser_->Stop();
}

void WebviewFrame::Close() {
  // Cleared before the stop, so that no event raised by stopping reaches the delegate. The
  // handlers that call it test for null.
  delegate_ = nullptr;
  CloseBrowser();
}

void WebviewFrame::Bind(int event, void (WebviewFrame::*handler)(IZRData*)) {
  events_.Add(browser_->element(), event, event,
              uikit::WidenEventHandler<int>(std::bind_front(handler, this)));
}

void WebviewFrame::OnBeforeNavigate(IZRData* event) {
  const std::wstring url = UrlOf(event);
  ORVANE_LOG(Trace) << "Before Navigate, url[" << ForLog(url) << "] Brisel method: OnBeforeBrowse";
  if (url.empty()) {
    ORVANE_LOG(Failure) << "url is empty";
    return;
  }
  // With no delegate the navigation goes ahead, as the cancel flag is set only on an answer of
  // false.
  if (delegate_ && !delegate_->OnBeforeNavigate(url)) event->SetBool(brisel::key::kCancel, true);
}

void WebviewFrame::OnLoadStart(IZRData* event) {
  ORVANE_LOG(Trace) << "Start Navigate url[" << ForLog(UrlOf(event))
                    << "] Brisel method: OnLoadStart";
}

void WebviewFrame::OnNavigateComplete(IZRData* event) {
  const std::wstring url = UrlOf(event);
  ORVANE_LOG(Trace) << "Navigate Complete, url[" << ForLog(url) << "] Brisel method: OnLoadEnd";
  if (url.empty()) {
    ORVANE_LOG(Failure) << "url is empty";
    return;
  }
  if (delegate_) delegate_->OnNavigateComplete(url);
  ShowLoading(false);
}

void WebviewFrame::OnNavigateError(IZRData* event) {
  ORVANE_LOG(Trace) << "Navigate Error, url[" << ForLog(UrlOf(event))
                    << "] Brisel method: OnLoadError";
  // Shown before the delegate is told, so that what the delegate does to the panes in its handler
  // is not overwritten.
  ShowLoadError(true);
  if (delegate_) delegate_->OnNavigateError();
}

void WebviewFrame::Retry() {
  // The loading pane goes up before the error pane comes down, so the page is not uncovered
  // between the two.
  ShowLoading(true);
  ShowLoadError(false);
  browser_->ReloadIgnoringCache();
  if (delegate_) delegate_->OnRetry();
}
