/*
 * Opens DirectWrite and the system's font collection once, chooses the default, emoji and last
 * resort families from what is installed, and shares faces among all callers. The family names are
 * set in the constructor and not changed afterwards, so they are read without a lock; `mutex_`
 * guards the faces and the emoji font, which are added on demand. If DirectWrite can't be opened,
 * the names stay empty and IsInstalled answers false.
 */
#include "text/font_library.h"

#include <shlwapi.h>

namespace xvisor {

using Microsoft::WRL::ComPtr;

FontLibrary& FontLibrary::Get() {
  static FontLibrary* const library = std::make_unique<FontLibrary>().release();
  return *library;
}

FontLibrary::FontLibrary() {
  if (FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                 reinterpret_cast<IUnknown**>(factory_.GetAddressOf()))) ||
      FAILED(factory_->GetSystemFontCollection(&collection_))) {
    return;
  }
  // Families are listed in order of preference. AnyFamily uses `collection_` unchecked, so it must
  // come after the test above.
  default_family_ = FirstInstalled({L"Segoe UI", L"Inter"});
  if (default_family_.empty()) default_family_ = AnyFamily();
  emoji_family_ = FirstInstalled({L"Segoe UI Emoji"});
  last_resort_family_ = FirstInstalled({L"Segoe UI Symbol", L"DejaVu Sans"});
}

const EmojiFont& FontLibrary::emoji_font() {
  const std::lock_guard lock(mutex_);
  // The constructor of EmojiFont runs under the lock and must not call Intern, which takes the
  // same non-recursive mutex.
  return emoji_font_ ? *emoji_font_ : emoji_font_.emplace(factory_.Get());
}

std::wstring FontLibrary::ResolveFamily(std::wstring_view face) {
  // YaHei is asked for as "the interface's font". Fallback still finds it for Chinese, and Latin
  // letters then look the same in every label.
  const std::wstring family(face);
  if (family.empty() || StrStrIW(family.c_str(), L"YaHei")) return default_family_;
  return IsInstalled(family) ? family : default_family_;
}

FontFace* FontLibrary::Intern(IDWriteFontFace* face) {
  const std::lock_guard lock(mutex_);
  // A FontFace is built only for a new key, and map nodes don't move, so the address stays good.
  // It holds a reference to its face, which keeps the key from being reused for another one.
  return &faces_.try_emplace(face, factory_.Get(), face).first->second;
}

bool FontLibrary::IsInstalled(const std::wstring& family) const {
  UINT32 index = 0;
  BOOL exists = FALSE;
  // FindFamilyName succeeds for an unknown family too; `exists` carries the answer.
  return collection_ && SUCCEEDED(collection_->FindFamilyName(family.c_str(), &index, &exists)) &&
         exists;
}

std::wstring FontLibrary::FirstInstalled(std::initializer_list<const wchar_t*> families) const {
  for (const wchar_t* family : families) {
    if (IsInstalled(family)) return family;
  }
  return {};
}

std::wstring FontLibrary::AnyFamily() const {
  ComPtr<IDWriteFontFamily> family;
  ComPtr<IDWriteLocalizedStrings> names;
  wchar_t name[MAX_PATH] = {};
  if (SUCCEEDED(collection_->GetFontFamily(0, &family)) &&
      SUCCEEDED(family->GetFamilyNames(&names))) {
    names->GetString(0, name, MAX_PATH);
  }
  return name;
}

}  // namespace xvisor
