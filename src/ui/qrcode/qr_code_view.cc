#include "ui/qrcode/qr_code_view.h"

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace qr_code = contract::qr_code;
using qr_code::Action;

constexpr int kReloadsBeforeGivingUp = 3;
constexpr int kFirstKnownState = 2;
constexpr int kLastKnownState = 4;

}  // namespace

QRCodeView::QRCodeView(std::string url, std::string title, qr_code::AppType app_type,
                       ResultMode result_mode, std::weak_ptr<AppBaseView> event_target)
    : url_(std::move(url)),
      title_(std::move(title)),
      app_type_(app_type),
      result_mode_(result_mode),
      event_target_(std::move(event_target)) {
  ORVANE_LOG(Trace) << util::WithoutQuery(url_);
}

void QRCodeView::DoModal() {
  const auto alive = shared_from_this();
  if (!window()) {
    ORVANE_LOG(Error) << "qr_code_wnd_ is nullptr.";
    return;
  }
  window()->RunModal(parent_frame()->GetHwnd());
}

hv::Ref<IHVFrame> QRCodeView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:AuthorizeView.xml|QRCodeWindow", host)) return {};
  hv::helper::CenterWindow(window());
  web_frame_.Create(Find(L"WebBrwoserFrame"), this);
  web_frame_.LoadUrl(url_);
  return root_frame();
}

void QRCodeView::OnActivate() {
  const char* const app = app_type_ == qr_code::AppType::kRuvion ? "ruvion" : "lattix";
  SendAction(Action::kOpened, app);
  SendAction(Action::kLoading, app);

  OnClick(L"cancelButton", &QRCodeView::OnCancel);
  OnClick(L"ErrorButton", &QRCodeView::OnErrorButton);
  OnClick(L"ErrorButtonNextLine", &QRCodeView::OnErrorButton);
  // Alt+F4 and Escape are a cancel too: whoever opened the window is waiting for its word.
  On(root_frame(), hv::event::kWindowClosing, &QRCodeView::OnCancel);
  messages_.AddListener(root_frame(), [this](hv::Message& message) {
    if (message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE) OnCancel();
  });
  SetChildStaticText(root_frame(), L"QRCodeTitle", title_);
}

void QRCodeView::OnDeactivate() { web_frame_.Close(); }

void QRCodeView::OnStateEntered(State state, const Variant& /*data*/) {
  const int number = static_cast<int>(state);
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << number;
  if (number < kFirstKnownState || number > kLastKnownState) ORVANE_LOG(Failure) << "Unknow state";
}

bool QRCodeView::OnBeforeNavigate(std::wstring_view url) {
  web_frame_.ShowLoading(false);
  const std::string address = util::Utf16ToUtf8(url);
  std::optional<Authorization> authorization = ParseLandingUrl(address, GetRedirectPrefix());
  if (!authorization) {
    ORVANE_LOG(Trace) << util::WithoutQuery(address);
    return true;
  }
  SendAction(Action::kAuthorized);
  web_frame_.CloseBrowser();
  SendResultLater(std::move(*authorization));
  return false;
}

void QRCodeView::OnNavigateComplete(std::wstring_view url) {
  if (!loading_ || !basalt::EqualsIgnoringCase(url, util::Utf8ToUtf16(url_))) return;
  ORVANE_LOG(Trace) << "success";
  loading_ = false;
  SendAction(Action::kLoaded);
}

void QRCodeView::OnNavigateError() {
  ORVANE_LOG(Trace) << "error";
  loading_ = false;
  SendAction(Action::kLoadFailed);
  if (reload_count_ >= kReloadsBeforeGivingUp) Find(L"ErrorFrame")->SetHidden(false);
}

void QRCodeView::OnRetry() {
  loading_ = true;
  ++reload_count_;
  SendAction(Action::kLoading);
}

void QRCodeView::OnCancel() {
  SendToTarget(Event::kCancelled, Variant::Object());
  SendAction(Action::kCancelled);
  Dispose();
}

void QRCodeView::OnErrorButton() {
  SendAction(Action::kGivenUp);
  Dispose();
}

// The target closes the window, which must not happen under the engine's call.
void QRCodeView::SendResultLater(Authorization authorization) {
  basalt::Post([this, weak = weak_from_this(), authorization = std::move(authorization)] {
    const auto alive = weak.lock();
    if (!alive) {
      ORVANE_LOG(Failure) << "instance has destroyed";
      return;
    }
    SendToTarget(
        result_mode_ == ResultMode::kBinding ? Event::kBindingResult : Event::kSignInResult,
        Variant::Object({{qr_code::kAuthCode, authorization.code},
                         {qr_code::kState, authorization.state},
                         {qr_code::kErrorCode, authorization.error}}));
  });
}

void QRCodeView::SendToTarget(Event event, Variant argument) {
  const auto target = event_target_.expired() ? parent_view() : event_target_.lock();
  SendViewEventTo(target.get(), event, argument.Set(qr_code::kAppType, app_type_));
}
