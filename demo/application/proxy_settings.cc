/*
 * Reads the saved proxy once, at construction, and answers from memory afterwards. Apply replaces
 * that copy, saves it with the password protected, and then emits changed.
 */
#include "demo/application/proxy_settings.h"

#include <utility>

#include "demo/core/protected_text.h"

namespace demo {
namespace {

using framework::Variant;

constexpr char kSection[] = "proxy";
constexpr char kType[] = "type";
constexpr char kServer[] = "server";
constexpr char kPort[] = "port";
constexpr char kUsername[] = "username";
// Hexadecimal, of what DPAPI made of the password.
constexpr char kProtectedPassword[] = "protected_password";

}  // namespace

ProxySettings::ProxySettings() {
  const Variant& saved = saved_state_.Load(kSection);
  const int type = saved.GetInt32(kType);
  // The saved number may be out of range, so only 1 and 2 are cast; 3, equal to kTypeCount, or -1
  // becomes kNone.
  proxy_.type = type > 0 && type < kTypeCount ? static_cast<Type>(type) : Type::kNone;
  proxy_.server = saved.GetStr(kServer);
  proxy_.port = saved.GetInt32(kPort);
  proxy_.username = saved.GetStr(kUsername);
  proxy_.password = Unprotect(saved.GetStr(kProtectedPassword));
}

void ProxySettings::Apply(Proxy proxy) {
  // An equal proxy is neither saved nor announced.
  if (proxy == proxy_) return;
  // From here on `proxy` is moved from, so the save reads proxy_. Listeners of changed find the
  // new value in proxy().
  proxy_ = std::move(proxy);
  saved_state_.Save(kSection, Variant::Object({{kType, static_cast<int>(proxy_.type)},
                                               {kServer, proxy_.server},
                                               {kPort, proxy_.port},
                                               {kUsername, proxy_.username},
                                               {kProtectedPassword, Protect(proxy_.password)}}));
  changed.Emit();
}

}  // namespace demo
