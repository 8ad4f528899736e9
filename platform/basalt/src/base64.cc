/*
 * Turns bytes into Base64 text and back. Both directions push their input into the low end of a
 * bit buffer and take finished groups off as soon as enough bits are there, so neither needs a
 * special case for whole groups of three bytes.
 */
#include "basalt/strings.h"

namespace Util::Encode {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr size_t kGroupDigits = 4;

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bit_count = 0;
  for (const char byte : bytes) {
    // Without the cast, a byte of 0x80 or more would be sign-extended over the bits still waiting.
    // Bits that shift out at the top have been written already.
    bits = bits << kByteBits | static_cast<uint8_t>(byte);
    for (bit_count += kByteBits; bit_count >= kDigitBits; bit_count -= kDigitBits) {
      text += kAlphabet[bits >> (bit_count - kDigitBits) & kDigitMask];
    }
  }
  // Two or four bits can be left over, and zeros fill them up on the right. "M" is 01001101:
  // 010011 gives "T", the remaining 01 becomes 010000 and gives "Q", and padding makes it "TQ==".
  if (bit_count > 0) text += kAlphabet[bits << (kDigitBits - bit_count) & kDigitMask];
  while (text.size() % kGroupDigits != 0) text += kPadding;
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int bit_count = 0;
  bool padded = false;
  for (const char character : text) {
    if (kWhiteSpace.find(character) != kWhiteSpace.npos) continue;
    if (character == kPadding) {
      padded = true;
      continue;
    }
    const size_t digit = kAlphabet.find(character);
    // After padding, only more padding or white space may follow.
    if (padded || digit == kAlphabet.npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<uint32_t>(digit);
    bit_count += kDigitBits;
    if (bit_count < kByteBits) continue;
    bit_count -= kByteBits;
    bytes += static_cast<char>(bits >> bit_count);
  }
  // A last group of one digit is less than a byte.
  if (bit_count == kDigitBits) return std::nullopt;
  return bytes;
}

}  // namespace Util::Encode
