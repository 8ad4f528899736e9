/*
 * Holds the fixed table of languages, finds entries by number or by code, and turns an entry into
 * its contract form. The span and the pointers handed out refer to the static table, so they stay
 * valid throughout and nobody has to free them.
 */
#include "demo/interpretation/languages.h"

#include <algorithm>

#include "contract/interpretation.h"
#include "demo/core/text.h"

namespace demo {
namespace {

// Identifiers begin at 1, which leaves 0 free for a language not yet chosen; SetupModel's check
// relies on that.
constexpr Language kLanguages[] = {
    {1, "en", "IDS_DEMO_INTERPRETATION_ENGLISH"},  {2, "zh", "IDS_DEMO_INTERPRETATION_CHINESE"},
    {3, "ja", "IDS_DEMO_INTERPRETATION_JAPANESE"}, {4, "ko", "IDS_DEMO_INTERPRETATION_KOREAN"},
    {5, "fr", "IDS_DEMO_INTERPRETATION_FRENCH"},   {6, "de", "IDS_DEMO_INTERPRETATION_GERMAN"},
    {7, "es", "IDS_DEMO_INTERPRETATION_SPANISH"},  {8, "ru", "IDS_DEMO_INTERPRETATION_RUSSIAN"},
    {9, "ar", "IDS_DEMO_INTERPRETATION_ARABIC"},
};

}  // namespace

std::span<const Language> InterpretationLanguages() { return kLanguages; }

const Language* FindLanguage(int64_t identifier) {
  const auto found = std::ranges::find(kLanguages, identifier, &Language::identifier);
  return found == std::end(kLanguages) ? nullptr : found;
}

const Language* FindLanguage(std::string_view code) {
  // Compares the characters, not the pointers, and minds case: "en" finds the first entry, "EN"
  // gives null.
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

framework::Variant DescribeLanguage(const Language& language) {
  namespace interpretation = contract::interpretation;
  return framework::Variant::Object({{interpretation::kIdentifier, language.identifier},
                                     {interpretation::kLanguage, language.code},
                                     {interpretation::kName, Text(language.text_id)}});
}

}  // namespace demo
