#pragma once

#include <functional>
#include <memory>
#include <string>

#include "basalt/timer.h"
#include "contract/lattix.h"
#include "framework/stateful_view_model.h"
#include "ltapi/client.h"

// How the scheduling pages use Lattix: EnsureSession first, and when that has answered 0,
// SelectContact.
class LattixSDKInstance final : public ltapi::ClientDelegate {
 public:
  using SessionCallback = std::function<void(int error_code, const std::string& message)>;

  static LattixSDKInstance& GetInstance();

  explicit LattixSDKInstance(std::shared_ptr<framework::StatefulViewModel> model);
  ~LattixSDKInstance();

  // Replaces the callback that was waiting. It may run inside the call, and runs again for an
  // answer that comes after the time-out.
  void EnsureSession(SessionCallback callback);
  void SelectContact(const ltapi::Client::ContactsCallback& callback);

 private:
  void FetchSession(const std::string& code, const ltapi::Status& status,
                    const std::function<bool(const std::string&)>& verifier) override;

  void Subscribe(contract::lattix::Property property,
                 void (LattixSDKInstance::*handler)(const framework::Variant&));
  void OnAppIdProperty(const framework::Variant& value);
  void OnUserProperty(const framework::Variant& value);
  void OnSignatureProperty(const framework::Variant& value);
  void OnSessionKeyProperty(const framework::Variant& value);
  void OnTimer();

  void SendAction(contract::lattix::Action action, framework::Variant argument);
  void Answer(int64_t error_code, const std::string& message = {});

  const std::shared_ptr<framework::StatefulViewModel> model_;
  ltapi::Client client_{this};
  ltapi::ClientConfig config_;
  std::string session_key_;
  SessionCallback callback_;
  basalt::Timer key_code_timeout_;
};
