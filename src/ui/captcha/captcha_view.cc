#include "ui/captcha/captcha_view.h"

#include "contract/browser.h"
#include "contract/captcha.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace browser = contract::browser;
namespace captcha = contract::captcha;

constexpr wchar_t kLoadingLayer[] = L"LoadingView";
constexpr wchar_t kErrorLayer[] = L"LoadErrorView";
constexpr wchar_t kPageLayer[] = L"WebView";

}  // namespace

// Without an owner, the dialog could be buried under the very window that is waiting for it.
void CaptchaView::Run() {
  hv::helper::CenterWindow(window());
  window()->RunModal(parent_frame() ? parent_frame()->GetHwnd() : GetActiveWindow());
}

void CaptchaView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCallback, &CaptchaView::OnCallback);
}

hv::Ref<IHVFrame> CaptchaView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  if (!CreateMainWnd(L"platformxtml:CaptchaDialog.xml|CaptchaDialog", parent_frame())) return {};
  captcha_url_ = params.GetStr(captcha::kCaptchaUrl);
  browser_.emplace(Find(kPageLayer));
  browser_->SetScriptHost([this](std::wstring_view function, std::wstring_view parameters) {
    OnJSInvoke(function, parameters);
  });
  Load();
  return main_wnd_;
}

void CaptchaView::OnActivate() {
  if (!browser_) return;
  On(browser_->element(), brisel::event::kPageShown, [this] { ShowOnly(kPageLayer); });
  On(browser_->element(), brisel::event::kLoadError, [this] { ShowOnly(kErrorLayer); });
  OnClick(L"BtnClose", &CaptchaView::Close);
  OnClick(L"BtnReload", &CaptchaView::Load);
  messages_.AddListener(root_frame(), [this](hv::Message& message) {
    if (message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE) Close();
  });
}

void CaptchaView::OnDeactivate() { browser_.reset(); }

void CaptchaView::OnJSInvoke(std::wstring_view function, std::wstring_view parameters) {
  ORVANE_LOG(Trace) << "url[" << util::WithoutQuery(captcha_url_) << "], func_name[" << function
                    << "]";
  SendAction(Action::kScriptCall,
             Variant::Object({{browser::kUrl, captcha_url_},
                              {browser::kFunction, util::Utf16ToUtf8(function)},
                              {browser::kParameters, util::Utf16ToUtf8(parameters)}}));
}

void CaptchaView::OnCallback(const Variant& callback) {
  using browser::Callback;
  if (callback.GetEnum<Callback>(browser::kCallbackAction) != Callback::kCaptchaResult) return;
  result_ = callback[browser::kParam];
  Close();
}

void CaptchaView::Load() {
  result_ = Variant::Object({{captcha::kResult, captcha::kCancelled}});
  browser_->Navigate(util::Utf8ToUtf16(captcha_url_));
  ShowOnly(kLoadingLayer);
}

void CaptchaView::ShowOnly(std::wstring_view layer) {
  for (const wchar_t* name : {kLoadingLayer, kErrorLayer, kPageLayer}) {
    Find(name)->SetHidden(name != layer);
  }
}

void CaptchaView::Close() { window()->Close(0); }
