#include "uikit/helper/ui_helper.h"

#include <charconv>

#include "uikit/helper/hv_helper_func.h"

namespace ui_helper {

hv::Color GetColorFromVariant(const framework::Variant& data, std::string_view key) {
  constexpr hv::Color kOpaque = 0xFF000000;
  const std::string text = data.GetStr(key);
  hv::Color color = 0;  // A failed parse leaves it so.
  if (!text.empty()) std::from_chars(text.data() + 1, text.data() + text.size(), color, 16);
  return color | kOpaque;
}

void SetButtonImage(IHVButton* button, std::wstring_view path) {
  hv::helper::SetButtonImages(button, path, path, path);
}

void SetButtonStateImages(IHVButton* button, std::span<const std::wstring> paths) {
  if (paths.size() >= 3) {
    hv::helper::SetButtonImages(button, paths[0], paths[1], paths[2]);
  } else if (!paths.empty()) {
    SetButtonImage(button, paths[0]);
  }
}

}  // namespace ui_helper
