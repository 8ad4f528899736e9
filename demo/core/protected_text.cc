/*
 * Encrypts a secret with DPAPI into lower-case hexadecimal text and decrypts it again. Both
 * directions answer a failure with an empty string, so a caller cannot tell a refusal from an
 * empty secret.
 */
#include "demo/core/protected_text.h"

#include <windows.h>
// After windows.h.
#include <dpapi.h>

#include <vector>

namespace demo {
namespace {

std::string ToHex(const BYTE* bytes, DWORD size) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (DWORD index = 0; index < size; ++index) {
    // High half first: the byte 0xAF becomes "af".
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
  // An odd length, or a character that ToHex does not write, upper case included, gives an empty
  // result rather than part of the bytes.
  if (hex.size() % 2) return bytes;
  for (size_t index = 0; index < hex.size(); index += 2) {
    const int high = digit(hex[index]);
    const int low = digit(hex[index + 1]);
    if (high < 0 || low < 0) return {};
    bytes.push_back(static_cast<BYTE>(high << 4 | low));
  }
  return bytes;
}

}  // namespace

std::string Protect(const std::string& secret) {
  if (secret.empty()) return {};
  DATA_BLOB in = {static_cast<DWORD>(secret.size()),
                  reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
  DATA_BLOB out = {};
  // The flag makes DPAPI fail where it would otherwise show a prompt.
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return {};
  }
  std::string hex = ToHex(out.pbData, out.cbData);
  // DPAPI allocates the output, and the caller has to release it with LocalFree.
  LocalFree(out.pbData);
  return hex;
}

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
  // Wiped after the copy and before the release, so that this buffer does not leave the plain text
  // in freed memory.
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return secret;
}

}  // namespace demo
