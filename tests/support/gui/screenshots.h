// Where pictures of the screen go. The scripts say so in the environment:
//
//   ORVANE_FAILURES   the folder for the screens of failed tests
//   ORVANE_GALLERY    the gallery's folder, while it is being made
//   ORVANE_LANGUAGE   the language of that run
#pragma once

#include <string>
#include <string_view>

#include "basalt/i18n.h"
#include "xvisor/texture.h"

namespace test {

bool IsMakingGallery();
void SaveToGallery(std::string_view name, const xvisor::TexturePtr& picture);

// What a back end would send in the run's language, for the scenes' lifelike content.
template <class Char>
const Char* InRunLanguage(const Char* english, const Char* chinese) {
  return ZRI18N::GetLanguage() == "zh-cn" ? chinese : english;
}

// Keeps the run's side of each "{{English|中文}}" in a scene's skin or text.
std::string TextsInRunLanguage(std::string_view text);

}  // namespace test
