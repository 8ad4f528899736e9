#include "util/app_text.h"

#include <windows.h>

#include <cwchar>
#include <initializer_list>

#include "basalt/strings.h"
#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "framework/channel.h"
#include "framework/variant.h"
#include "util/app_settings.h"
#include "util/device.h"
#include "util/text.h"

namespace util::app {
namespace {

constexpr wchar_t kProductName[] = L"Orvane";
constexpr wchar_t kChineseProductName[] = L"欧凡会议";

constexpr std::wstring_view kGroupSeparator = L"  ";
constexpr size_t kMediumCodeDigits = 11;
constexpr size_t kShortestGroupedCode = 10;

constexpr size_t kColorDigits = 6;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

constexpr size_t kNicknameWidth = 20;
constexpr wchar_t kLastAscii = 0x7F;

// The digits that are left after the given groups form the last one.
std::wstring Group(std::wstring_view digits, std::initializer_list<size_t> group_sizes) {
  std::wstring grouped;
  for (const size_t size : group_sizes) {
    if (digits.size() <= size) break;
    grouped.append(digits.substr(0, size)).append(kGroupSeparator);
    digits.remove_prefix(size);
  }
  return grouped.append(digits);
}

std::wstring Cut(std::wstring_view text, size_t max_width, bool (*is_wide)(wchar_t)) {
  size_t length = 0;
  size_t width = 0;
  while (length < text.size()) {
    width += is_wide(text[length++]) ? 2 : 1;
    if (width >= max_width) break;
  }
  if (length < text.size() && IS_SURROGATE_PAIR(text[length - 1], text[length])) ++length;
  return std::wstring(text.substr(0, length));
}

std::wstring QueryCustomNickname() {
  framework::IChannel* settings = orvane::GetAppChannel(contract::Channel::kSettings);
  if (!settings) return {};
  auto answer = framework::Variant::Object();
  settings->Send(contract::settings_channel::Code::kQueryNickname, {}, &answer);
  return answer.GetWStr(contract::settings_channel::kCustomNickname);
}

}  // namespace

std::wstring FormatMeetingCode(std::wstring_view digits, size_t max_length) {
  digits = digits.substr(0, max_length);
  if (digits.size() < kMediumCodeDigits) return Group(digits, {3, 3});
  if (digits.size() == kMediumCodeDigits) return Group(digits, {3, 4});
  return Group(digits, {4, 4});
}

std::wstring FormatRoomsCode(std::wstring_view digits, size_t max_length) {
  return Group(digits.substr(0, max_length), {3, 3, 3, 3});
}

std::string StripMeetingCode(std::wstring_view grouped) {
  if (grouped.size() < kShortestGroupedCode) return {};
  return Utf16ToUtf8(basalt::Replace(grouped, L" ", L""));
}

void ReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement) {
  text = basalt::Replace(text, pattern, replacement);
}

std::wstring CutTextByWidth(std::wstring_view text, size_t max_width) {
  return Cut(text, max_width,
             [](wchar_t unit) { return unit > kLastAscii || (unit >= L'A' && unit <= L'Z'); });
}

std::wstring CutTextByNonAsciiWidth(std::wstring_view text, size_t max_width) {
  return Cut(text, max_width, [](wchar_t unit) { return unit > kLastAscii; });
}

uint32_t ColorFromString(std::wstring_view color, std::wstring_view fallback) {
  for (const std::wstring_view text : {color, fallback}) {
    const size_t start = text.find_first_not_of(L"#x");
    if (start == text.npos || text.size() - start < kColorDigits) continue;
    const std::wstring digits(text.substr(start));
    return kOpaque | static_cast<uint32_t>(std::wcstoul(digits.c_str(), nullptr, 16));
  }
  return kWhite;
}

uint32_t ColorFromUtf8(std::string_view color, std::string_view fallback) {
  return ColorFromString(Utf8ToUtf16(color), Utf8ToUtf16(fallback));
}

std::wstring GetDefaultNickname() {
  std::wstring name = QueryCustomNickname();
  if (name.empty()) name = device::GetSystemUserName();
  const std::wstring cut = CutTextByWidth(name, kNicknameWidth);
  return cut.size() < name.size() ? cut + L"..." : name;
}

std::wstring GetAppDisplayName() {
  return GetCurrnetLanguage() == kSimplifiedChinese ? kChineseProductName : kProductName;
}

}  // namespace util::app
