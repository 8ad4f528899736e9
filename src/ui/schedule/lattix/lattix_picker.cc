#include "ui/schedule/lattix/lattix_picker.h"

#include <utility>

#include "contract/schedule_invite_lattix.h"
#include "ui/schedule/lattix/lattix_sdk_instance.h"
#include "util/log.h"

using framework::Variant;

namespace {

constexpr int32_t kPersonContact = 0;

LattixSDKInstance* lent_instance = nullptr;

LattixSDKInstance& Lattix() {
  return lent_instance ? *lent_instance : LattixSDKInstance::GetInstance();
}

}  // namespace

void PickLattixContacts(std::weak_ptr<const void> alive, LattixPickHandlers handlers) {
  auto shared = std::make_shared<LattixPickHandlers>(std::move(handlers));
  const auto on_contacts = [alive, shared](const ltapi::Status& status,
                                           const std::vector<ltapi::ContactNode>& contacts) {
    if (alive.expired()) return;
    if (!status.ok()) {
      ORVANE_LOG(Failure) << "ltapi select contact err code :" << status.error_code
                          << " , errMsg : " << status.error_message;
      if (shared->pick_failed) shared->pick_failed(status.error_code);
      return;
    }
    if (shared->picked) shared->picked(PickedInviteList(contacts), status.error_code);
  };
  Lattix().EnsureSession([alive, shared, on_contacts](int code, const std::string& /*message*/) {
    if (alive.expired()) return;
    if (code != ltapi::kOk) {
      if (shared->session_failed) shared->session_failed(code);
      return;
    }
    Lattix().SelectContact(on_contacts);
  });
}

Variant PickedInviteList(const std::vector<ltapi::ContactNode>& contacts) {
  using namespace contract::schedule_invite_lattix;
  Variant list = Variant::Array();
  for (const ltapi::ContactNode& contact : contacts) {
    if (contact.type != kPersonContact) continue;
    list.Append(Variant::Object({{kOpenUserId, contact.open_userid}, {kName, contact.name}}));
  }
  return list;
}

ScopedLattixInstance::ScopedLattixInstance(LattixSDKInstance& instance)
    : previous_(std::exchange(lent_instance, &instance)) {}

ScopedLattixInstance::~ScopedLattixInstance() { lent_instance = previous_; }
