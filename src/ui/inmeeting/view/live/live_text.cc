#include "ui/inmeeting/view/live/live_text.h"

#include <algorithm>

namespace live_text {
namespace {

bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

NameParts SplitNickname(std::wstring_view name, size_t suffix_length) {
  size_t split = name.size() - std::min(suffix_length, name.size());
  // The suffix takes the whole of a pair whose second half it would start with.
  if (split > 0 && split < name.size() && IsLowSurrogate(name[split])) --split;
  return {std::wstring(name.substr(0, split)), std::wstring(name.substr(split))};
}

}  // namespace live_text
