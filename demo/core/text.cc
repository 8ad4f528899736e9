/*
 * Turns text ids into finished sentences in the user's language. WrittenDate and CountText only
 * pick an id and hand their values to Text, which loads the pattern and fills it in, so wording
 * and word order stay with the resources. HoldsIgnoringCase uses no resources.
 */
#include "demo/core/text.h"

#include <algorithm>
#include <cctype>

#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "basalt/strings.h"

namespace demo {

void AddDemoResources() {
  // The address of this very function finds the binary that holds it, which may be a DLL and not
  // the running program.
  const std::wstring binary =
      basalt::ModulePathOf(reinterpret_cast<const void*>(&AddDemoResources));
  basalt::AddModulePack(Util::FS::GetParentDir(binary) + L"\\orvane_app_sdk.res");
}

std::string Text(std::string_view id, std::initializer_list<std::string_view> arguments) {
  // sizeof counts the closing null, hence the 1 taken off. The width of 3 allows one digit, so
  // "{10}" is copied as it stands.
  constexpr size_t kPlaceholderSize = sizeof("{0}") - 1;
  const std::string pattern = basalt::ToUtf8(ZRLoadString(basalt::ToWide(id)));

  // One pass, so that an argument which looks like a placeholder stays as it is.
  std::string text;
  for (std::string_view rest = pattern; !rest.empty();) {
    const bool braced = rest.size() >= kPlaceholderSize && rest[0] == '{' && rest[2] == '}';
    // A character below '0' wraps round to a huge index, so the one comparison below turns it away
    // too. With two arguments "{1}" is replaced, while "{7}" and "{x}" (index 72) are copied
    // character by character.
    const size_t index = braced ? static_cast<size_t>(rest[1] - '0') : arguments.size();
    const bool replaced = index < arguments.size();
    text += replaced ? arguments.begin()[index] : rest.substr(0, 1);
    rest.remove_prefix(replaced ? kPlaceholderSize : 1);
  }
  return text;
}

std::string WrittenDate(const std::tm& fields, DateLength length) {
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (fields.tm_mon < 0 || fields.tm_mon > 11) return {};
  // January 6, 2027 arrives as "2027", "1", "6" and "Jan", and a language's pattern uses those it
  // needs.
  return Text(length == DateLength::kDay ? "IDS_DEMO_DATE_DAY" : "IDS_DEMO_DATE_DAY_AND_YEAR",
              {std::to_string(fields.tm_year + 1900), std::to_string(fields.tm_mon + 1),
               std::to_string(fields.tm_mday), kMonths[fields.tm_mon]});
}

std::string CountText(int count, std::string_view one, std::string_view many) {
  return Text(count == 1 ? one : many, {std::to_string(count)});
}

bool HoldsIgnoringCase(std::string_view text, std::string_view key) {
  const auto same = [](char a, char b) {
    // tolower is undefined for negative values, which bytes beyond ASCII are where char is signed.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  // The search gives an empty range for an empty key as well as for no match, so the empty key,
  // which matches everything, is tested first.
  return key.empty() || !std::ranges::search(text, key, same).empty();
}

}  // namespace demo
