#pragma once

#include <dwrite_2.h>
#include <wrl/client.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "text/emoji_font.h"
#include "text/font_face.h"
#include "xvisor/text.h"

namespace xvisor {

// The process's DirectWrite factory and the fonts in use.
class FontLibrary {
 public:
  // Never destroyed: DirectWrite may be gone by the time that static objects are.
  static FontLibrary& Get();

  FontLibrary();

  // Null on a system without DirectWrite.
  IDWriteFactory* factory() const { return factory_.Get(); }

  // Empty when no emoji font is installed.
  const std::wstring& emoji_family() const { return emoji_family_; }

  // For characters that the system's fallback finds no font for; may be empty.
  const std::wstring& last_resort_family() const { return last_resort_family_; }

  // Opened on first use.
  const EmojiFont& emoji_font();

  std::wstring ResolveFamily(std::wstring_view face);

  // The one `FontFace` for `face`, which lives as long as the process.
  FontFace* Intern(IDWriteFontFace* face);

 private:
  bool IsInstalled(const std::wstring& family) const;
  std::wstring FirstInstalled(std::initializer_list<const wchar_t*> families) const;
  std::wstring AnyFamily() const;

  Microsoft::WRL::ComPtr<IDWriteFactory> factory_;
  Microsoft::WRL::ComPtr<IDWriteFontCollection> collection_;
  std::wstring default_family_;
  std::wstring emoji_family_;
  std::wstring last_resort_family_;

  std::mutex mutex_;
  std::map<IDWriteFontFace*, FontFace> faces_;
  std::optional<EmojiFont> emoji_font_;
};

}  // namespace xvisor
