#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ltapi {

// AES-256-CBC over a text padded with NULs to a multiple of 64 bytes, as Base64. Lattix fixes this
// form, and the one initialisation vector for all messages.
class PayloadCipher {
 public:
  // The AES key is `session_key` repeated to 32 bytes. `iv` has 16.
  PayloadCipher(std::string_view session_key, std::string iv);

  // An empty text stays empty. Nothing without a key or a vector, or for malformed Base64.
  std::optional<std::string> Encrypt(std::string_view plaintext) const;
  std::optional<std::string> Decrypt(std::string_view text) const;

 private:
  enum class Direction { kEncrypt, kDecrypt };

  std::optional<std::string> Transform(std::string bytes, Direction direction) const;

  std::string key_;
  std::string iv_;
};

// "payload_iv" in the section [lattix] of the settings file: 32 hexadecimal digits, which have to
// be those that Lattix uses. Empty when the setting is missing or malformed.
std::string ReadPayloadIv();

}  // namespace ltapi
