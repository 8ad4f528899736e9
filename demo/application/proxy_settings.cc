#include "demo/application/proxy_settings.h"

#include <windows.h>
// After windows.h.
#include <dpapi.h>

#include <utility>
#include <vector>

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

std::string ToHex(const BYTE* bytes, DWORD size) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (DWORD index = 0; index < size; ++index) {
    hex.push_back(kDigits[bytes[index] >> 4]);
    hex.push_back(kDigits[bytes[index] & 0xF]);
  }
  return hex;
}

std::vector<BYTE> FromHex(std::string_view hex) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::vector<BYTE> bytes;
  if (hex.size() % 2) return bytes;
  for (size_t index = 0; index < hex.size(); index += 2) {
    const int high = digit(hex[index]);
    const int low = digit(hex[index + 1]);
    if (high < 0 || low < 0) return {};
    bytes.push_back(static_cast<BYTE>(high << 4 | low));
  }
  return bytes;
}

std::string Protect(const std::string& secret) {
  if (secret.empty()) return {};
  DATA_BLOB in = {static_cast<DWORD>(secret.size()),
                  reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
  DATA_BLOB out = {};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return {};
  }
  std::string hex = ToHex(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return hex;
}

// Empty when it cannot be read, as under another Windows user.
std::string Unprotect(std::string_view hex) {
  std::vector<BYTE> bytes = FromHex(hex);
  if (bytes.empty()) return {};
  DATA_BLOB in = {static_cast<DWORD>(bytes.size()), bytes.data()};
  DATA_BLOB out = {};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &out)) {
    return {};
  }
  std::string secret(reinterpret_cast<const char*>(out.pbData), out.cbData);
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return secret;
}

}  // namespace

ProxySettings::ProxySettings() {
  const Variant& saved = saved_state_.Load(kSection);
  const int type = saved.GetInt32(kType);
  proxy_.type = type > 0 && type < kTypeCount ? static_cast<Type>(type) : Type::kNone;
  proxy_.server = saved.GetStr(kServer);
  proxy_.port = saved.GetInt32(kPort);
  proxy_.username = saved.GetStr(kUsername);
  proxy_.password = Unprotect(saved.GetStr(kProtectedPassword));
}

void ProxySettings::Apply(Proxy proxy) {
  if (proxy == proxy_) return;
  proxy_ = std::move(proxy);
  saved_state_.Save(kSection, Variant::Object({{kType, static_cast<int>(proxy_.type)},
                                               {kServer, proxy_.server},
                                               {kPort, proxy_.port},
                                               {kUsername, proxy_.username},
                                               {kProtectedPassword, Protect(proxy_.password)}}));
  changed.Emit();
}

}  // namespace demo
