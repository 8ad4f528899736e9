#pragma once

#include <windows.h>

#include <string>

#include "ui/main/home/cast_sender.h"
#include "util/app_settings.h"
#include "util/text.h"

namespace test {

// The uninstall entry through which the client finds the cast sender, for as long as it lives.
class SenderEntry {
 public:
  explicit SenderEntry(const std::wstring& display_icon) {
    util::app::SetRegValueByKey(HKEY_CURRENT_USER, kCastSenderUninstallKey, L"DisplayIcon",
                                util::Utf16ToUtf8(display_icon));
  }
  SenderEntry(const SenderEntry&) = delete;
  SenderEntry& operator=(const SenderEntry&) = delete;
  ~SenderEntry() { RegDeleteKeyW(HKEY_CURRENT_USER, kCastSenderUninstallKey); }
};

}  // namespace test
