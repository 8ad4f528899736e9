#include "demo/account/password_hash.h"

#include <windows.h>

#include <bcrypt.h>

#include "basalt/handles.h"
#include "basalt/strings.h"

namespace demo {
namespace {

constexpr ULONG kSaltSize = 16;
constexpr ULONG kKeySize = 32;
constexpr ULONGLONG kIterations = 10000;

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }

PUCHAR BytesOf(std::string& text) { return reinterpret_cast<PUCHAR>(text.data()); }

std::string HashWithSalt(std::string password, std::string salt) {
  basalt::Unique<BCRYPT_ALG_HANDLE, CloseAlgorithm> hmac;
  std::string key(kKeySize, '\0');
  const bool derived =
      BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(hmac.Receive(), BCRYPT_SHA256_ALGORITHM, nullptr,
                                                 BCRYPT_ALG_HANDLE_HMAC_FLAG)) &&
      BCRYPT_SUCCESS(BCryptDeriveKeyPBKDF2(hmac.Get(), BytesOf(password),
                                           static_cast<ULONG>(password.size()), BytesOf(salt),
                                           kSaltSize, kIterations, BytesOf(key), kKeySize, 0));
  return derived ? Util::Encode::Base64Encode(salt + key) : std::string();
}

}  // namespace

std::string HashPassword(std::string_view password) {
  std::string salt(kSaltSize, '\0');
  if (!BCRYPT_SUCCESS(
          BCryptGenRandom(nullptr, BytesOf(salt), kSaltSize, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    return {};
  }
  return HashWithSalt(std::string(password), salt);
}

bool MatchesPasswordHash(std::string_view password, std::string_view hash) {
  const std::string bytes = Util::Encode::Base64Decode(hash).value_or("");
  return bytes.size() == kSaltSize + kKeySize &&
         HashWithSalt(std::string(password), bytes.substr(0, kSaltSize)) == hash;
}

}  // namespace demo
