#include "util/digest.h"

#include <windows.h>

#include <bcrypt.h>

#include "basalt/handles.h"

namespace util {
namespace {

constexpr ULONG kMd5Bytes = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }
void CloseHash(BCRYPT_HASH_HANDLE hash) { BCryptDestroyHash(hash); }

// CNG spells its input as writable, but only reads it.
UCHAR* CngBytes(std::string_view bytes) {
  return reinterpret_cast<UCHAR*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  basalt::Unique<BCRYPT_ALG_HANDLE, CloseAlgorithm> md5;
  basalt::Unique<BCRYPT_HASH_HANDLE, CloseHash> hash;
  UCHAR digest[kMd5Bytes];
  const bool hashed =
      BCRYPT_SUCCESS(
          BCryptOpenAlgorithmProvider(md5.Receive(), BCRYPT_MD5_ALGORITHM, nullptr, 0)) &&
      BCRYPT_SUCCESS(BCryptCreateHash(md5.Get(), hash.Receive(), nullptr, 0, nullptr, 0, 0)) &&
      BCRYPT_SUCCESS(
          BCryptHashData(hash.Get(), CngBytes(bytes), static_cast<ULONG>(bytes.size()), 0)) &&
      BCRYPT_SUCCESS(BCryptFinishHash(hash.Get(), digest, kMd5Bytes, 0));
  return hashed ? HexEncode({reinterpret_cast<const char*>(digest), kMd5Bytes}) : std::string();
}

std::string HexEncode(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    text += kHexDigits[byte / kHexDigits.size()];
    text += kHexDigits[byte % kHexDigits.size()];
  }
  return text;
}

}  // namespace util
