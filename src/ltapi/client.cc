#include "ltapi/client.h"

#include <ctime>

#include "ltapi/client_ipc.h"
#include "ltapi/json.h"

namespace ltapi {
namespace {

// The two requests differ only in what they call the user.
JsonObject DescribeConfig(const ClientConfig& config, const char* user_key) {
  JsonObject payload;
  payload.AddString("appid", config.appid)
      .AddString(user_key, config.open_userid)
      .AddString("noncestr", config.noncestr)
      .AddString("signature", config.signature)
      .AddString("state", config.state)
      .AddInt64("timestamp", config.timestamp);
  return payload;
}

std::vector<ContactNode> ReadContacts(const std::string& content) {
  std::vector<ContactNode> contacts;
  const rapidjson::Document reply = ParseJson(content);
  if (const rapidjson::Value* list = GetArray(reply, "contacts")) {
    for (const auto& contact : list->GetArray()) contacts.push_back({GetString(contact, "id")});
  }
  return contacts;
}

}  // namespace

class ClientImpl : public std::enable_shared_from_this<ClientImpl> {
 public:
  explicit ClientImpl(ClientDelegate* delegate) : delegate_(delegate) {}

  void SetConfig(const ClientConfig& config) {
    if (!delegate_) return;
    config_ = config;
    ipc_->Request(command::kGetKeyCode, JsonToString(DescribeConfig(config_, "loginid")),
                  [weak = weak_from_this()](const Status& status, const std::string& content) {
                    if (const auto self = weak.lock()) self->OnKeyCodeReply(status, content);
                  });
  }

  void SetSessionKey(const std::string& key) { ipc_->SetKey(key); }

  void SelectContacts(const Client::ContactsCallback& callback) {
    if (!ipc_->HasKey()) return callback({kBadSession}, {});
    if (!IsLattixRunning()) {
      ipc_->OpenSchema(command::kSchemaSelectContacts, [weak = weak_from_this(), callback] {
        if (const auto self = weak.lock()) self->SelectContacts(callback);
      });
      return;
    }

    JsonObject payload = DescribeConfig(config_, "open_userid");
    payload.AddInt64("request_time", std::time(nullptr));
    ipc_->Request(command::kSelectContacts, JsonToString(payload),
                  [callback](const Status& status, const std::string& content) {
                    callback(status, ReadContacts(content));
                  });
  }

 private:
  void OnKeyCodeReply(const Status& status, const std::string& content) {
    delegate_->FetchSession(GetString(ParseJson(content), "code"), status,
                            [weak = weak_from_this()](const std::string& user_id) {
                              const auto self = weak.lock();
                              return self && user_id == self->config_.open_userid;
                            });
  }

  const std::shared_ptr<ClientIpc> ipc_ = std::make_shared<ClientIpc>();
  ClientDelegate* const delegate_;
  ClientConfig config_;
};

Client::Client(ClientDelegate* delegate) : impl_(std::make_shared<ClientImpl>(delegate)) {}

void Client::SetConfig(const ClientConfig& config) { impl_->SetConfig(config); }
void Client::SetSessionKey(const std::string& key) { impl_->SetSessionKey(key); }
void Client::SelectContacts(const ContactsCallback& callback) { impl_->SelectContacts(callback); }

}  // namespace ltapi
