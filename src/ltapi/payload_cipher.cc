#include "ltapi/payload_cipher.h"

#include <windows.h>

#include <bcrypt.h>

#include <charconv>
#include <memory>

#include "basalt/strings.h"
#include "util/app_settings.h"

namespace ltapi {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;
constexpr size_t kPaddingBytes = 64;

using Algorithm =
    std::unique_ptr<void, decltype([](void* handle) { BCryptCloseAlgorithmProvider(handle, 0); })>;
using Key = std::unique_ptr<void, decltype([](void* handle) { BCryptDestroyKey(handle); })>;

PUCHAR Bytes(std::string& text) { return reinterpret_cast<PUCHAR>(text.data()); }

// The provider chains by CBC unless it is told otherwise.
Algorithm OpenAes() {
  BCRYPT_ALG_HANDLE handle = nullptr;
  BCryptOpenAlgorithmProvider(&handle, BCRYPT_AES_ALGORITHM, nullptr, 0);
  return Algorithm(handle);
}

Key MakeKey(const Algorithm& aes, std::string secret) {
  BCRYPT_KEY_HANDLE handle = nullptr;
  BCryptGenerateSymmetricKey(aes.get(), &handle, nullptr, 0, Bytes(secret), kKeyBytes, 0);
  return Key(handle);
}

}  // namespace

PayloadCipher::PayloadCipher(std::string_view session_key, std::string iv) : iv_(std::move(iv)) {
  if (session_key.empty()) return;
  while (key_.size() < kKeyBytes) key_ += session_key;
  key_.resize(kKeyBytes);
}

std::optional<std::string> PayloadCipher::Encrypt(std::string_view plaintext) const {
  if (plaintext.empty()) return "";
  const auto bytes = Transform(std::string(plaintext), Direction::kEncrypt);
  return bytes ? std::optional(Util::Encode::Base64Encode(*bytes)) : std::nullopt;
}

std::optional<std::string> PayloadCipher::Decrypt(std::string_view text) const {
  if (text.empty()) return "";
  std::optional<std::string> bytes = Util::Encode::Base64Decode(text);
  if (bytes) bytes = Transform(*std::move(bytes), Direction::kDecrypt);
  if (bytes) bytes->resize(bytes->find_last_not_of('\0') + 1);
  return bytes;
}

std::optional<std::string> PayloadCipher::Transform(std::string bytes, Direction direction) const {
  if (key_.empty() || iv_.size() != kIvBytes) return std::nullopt;
  const Algorithm aes = OpenAes();
  const Key key = aes ? MakeKey(aes, key_) : nullptr;
  if (!key) return std::nullopt;

  bytes.resize((bytes.size() + kPaddingBytes - 1) / kPaddingBytes * kPaddingBytes);
  std::string chain = iv_;  // CNG overwrites it.
  std::string result(bytes.size(), '\0');
  ULONG size = static_cast<ULONG>(bytes.size());
  const auto run = direction == Direction::kEncrypt ? BCryptEncrypt : BCryptDecrypt;
  const NTSTATUS status = run(key.get(), Bytes(bytes), size, nullptr, Bytes(chain), kIvBytes,
                              Bytes(result), size, &size, 0);
  return BCRYPT_SUCCESS(status) ? std::optional(std::move(result)) : std::nullopt;
}

std::string ReadPayloadIv() {
  const std::string digits = util::app::GetConfigInfoValue("lattix", "payload_iv", "");
  if (digits.size() != 2 * kIvBytes) return {};

  std::string iv;
  for (const char* pair = digits.c_str(); *pair; pair += 2) {
    unsigned char byte = 0;
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return {};
    iv += static_cast<char>(byte);
  }
  return iv;
}

}  // namespace ltapi
