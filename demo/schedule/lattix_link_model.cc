#include <ctime>
#include <string>

#include "contract/lattix.h"
#include "demo/account/account.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::lattix;

constexpr char kAppId[] = "orvane-demo";
// What the server and Lattix agree on for the demo's company; Lattix encrypts with it.
constexpr char kSessionKey[] = "secret";

// The server's side of the link to Lattix: the company's people have a Lattix user, and the
// server signs their requests and exchanges Lattix's one-time codes for the session key. A
// personal account has no Lattix user.
class LattixLinkModel : public ModelOf<Contract> {
 public:
  LattixLinkModel() {
    Publish(Property::kAppId, Variant::Object({{kAppIdKey, kAppId}}));
    On(Action::kSign, [this](const Variant& request) {
      SendCommand(Property::kSignature,
                  Variant::Object({{kTimestamp, static_cast<int>(std::time(nullptr))},
                                   {kNonce, "n" + std::to_string(++nonce_)},
                                   {kSignatureKey, "signed:" + request.GetStr(kOpenUserId)}}));
    });
    On(Action::kExchangeCode, [this](const Variant& request) {
      if (request.GetStr(kAuthCode).empty()) return;
      SendCommand(Property::kSessionKey, Variant::Object({{kSessionKeyKey, kSessionKey}}));
    });
    Follow(account_.changed, [this] {
      const bool company =
          account_.signed_in() && account_.identity() == Account::Identity::kCompany;
      Publish(Property::kUser,
              company ? Variant::Object({{kUserId, account_.user_id()}}) : Variant::Object());
    });
  }

 private:
  Account& account_ = World::Get<Account>();
  int nonce_ = 0;
};

const ModelRegistration<LattixLinkModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
