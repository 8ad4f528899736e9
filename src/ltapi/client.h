#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ltapi/types.h"

namespace ltapi {

class ClientImpl;

class ClientDelegate {
 public:
  // Lattix has answered SetConfig with a one-time code, which a server exchanges for the session
  // key. `verifier` tells whether a user id is the configured one.
  virtual void FetchSession(const std::string& code, const Status& status,
                            const std::function<bool(const std::string&)>& verifier) = 0;

 protected:
  ~ClientDelegate() = default;
};

// The order is SetConfig, the delegate's FetchSession, SetSessionKey, and then SelectContacts. A
// callback runs inside the call or later, and never after the client has gone.
class Client {
 public:
  using ContactsCallback =
      std::function<void(const Status& status, const std::vector<ContactNode>& contacts)>;

  // Without a delegate, SetConfig does nothing.
  explicit Client(ClientDelegate* delegate);

  void SetConfig(const ClientConfig& config);
  void SetSessionKey(const std::string& key);
  // Opens Lattix's contact picker, and starts Lattix for that if it is not running.
  void SelectContacts(const ContactsCallback& callback);

 private:
  std::shared_ptr<ClientImpl> impl_;
};

}  // namespace ltapi
