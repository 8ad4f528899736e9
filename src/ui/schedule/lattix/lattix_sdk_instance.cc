#include "ui/schedule/lattix/lattix_sdk_instance.h"

#include "basalt/never_destroyed.h"
#include "contract/lattix.h"
#include "framework/app_sdk.h"
#include "util/log.h"

using namespace contract::lattix;
using framework::Variant;

LattixSDKInstance& LattixSDKInstance::GetInstance() {
  static basalt::NeverDestroyed<LattixSDKInstance> instance(orvane::GetAppViewModel(kModelId));
  return *instance;
}

LattixSDKInstance::LattixSDKInstance(std::shared_ptr<framework::StatefulViewModel> model)
    : model_(std::move(model)) {
  if (!model_) return;
  Subscribe(Property::kAppId, &LattixSDKInstance::OnAppIdProperty);
  Subscribe(Property::kUser, &LattixSDKInstance::OnUserProperty);
  Subscribe(Property::kSignature, &LattixSDKInstance::OnSignatureProperty);
  Subscribe(Property::kSessionKey, &LattixSDKInstance::OnSessionKeyProperty);
  model_->AttachView();
}

LattixSDKInstance::~LattixSDKInstance() {
  if (model_) model_->SetViewState(framework::ViewState::kReleased);
}

void LattixSDKInstance::EnsureSession(SessionCallback callback) {
  constexpr int kKeyCodeTimeoutMs = 3000;
  callback_ = std::move(callback);
  if (!callback_) return;
  if (config_.open_userid.empty()) return Answer(ltapi::kUnknownUser);
  if (!session_key_.empty()) return Answer(ltapi::kOk);

  key_code_timeout_.StartOnce(kKeyCodeTimeoutMs, [this] { OnTimer(); });
  SendAction(Action::kSign, Variant::Object({{kOpenUserId, config_.open_userid}}));
}

void LattixSDKInstance::SelectContact(const ltapi::Client::ContactsCallback& callback) {
  client_.SelectContacts(callback);
}

void LattixSDKInstance::FetchSession(const std::string& code, const ltapi::Status& status,
                                     const std::function<bool(const std::string&)>& /*verifier*/) {
  ORVANE_LOG(Trace) << "fetch ltapi error_code " << status.error_code;
  key_code_timeout_.Stop();
  if (!status.ok()) return Answer(status.error_code, status.error_message);
  SendAction(Action::kExchangeCode, Variant::Object({{kAuthCode, code}}));
}

void LattixSDKInstance::Subscribe(Property property,
                                  void (LattixSDKInstance::*handler)(const Variant&)) {
  model_->Subscribe(property, [this, handler](const Variant& value) {
    if (!value.IsNull()) (this->*handler)(value);
  });
}

void LattixSDKInstance::OnAppIdProperty(const Variant& value) {
  config_.appid = value.GetStr(kAppIdKey);
}

void LattixSDKInstance::OnUserProperty(const Variant& value) {
  config_.open_userid = value.GetStr(kUserId);
  session_key_ = value.GetStr(kDesktopSessionKey);
}

void LattixSDKInstance::OnSignatureProperty(const Variant& value) {
  config_.timestamp = value.GetInt32(kTimestamp);
  config_.noncestr = value.GetStr(kNonce);
  config_.signature = value.GetStr(kSignatureKey);
  client_.SetConfig(config_);
}

void LattixSDKInstance::OnSessionKeyProperty(const Variant& value) {
  session_key_ = value.GetStr(kSessionKeyKey);
  client_.SetSessionKey(session_key_);
  Answer(ltapi::kOk);
}

void LattixSDKInstance::OnTimer() {
  ORVANE_LOG(Trace) << "init ltapi timeout ";
  Answer(ltapi::kUnreachable);
}

void LattixSDKInstance::SendAction(Action action, Variant argument) {
  if (model_) model_->Action(action, &argument);
}

void LattixSDKInstance::Answer(int64_t error_code, const std::string& message) {
  // A copy, because the callback may ask for a session again.
  if (const SessionCallback callback = callback_) callback(static_cast<int>(error_code), message);
}
