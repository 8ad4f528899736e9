#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "util/text.h"
#include "xvisor/texture.h"

inline std::vector<uint8_t> PlainPng(xvisor::Pixel color, int width = 48, int height = 48) {
  return xvisor::EncodePng({width, height, std::vector<xvisor::Pixel>(width * height, color)});
}

// Files in a folder of their own, whose name no ANSI code page can spell.
class PictureFiles {
 public:
  PictureFiles() { std::filesystem::create_directories(folder_); }
  ~PictureFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Both answer the path in UTF-8.
  std::string PathOf(std::string_view name) const {
    return util::Utf16ToUtf8((folder_ / name).wstring());
  }
  std::string Write(std::string_view name, std::span<const uint8_t> bytes) const {
    std::ofstream(folder_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return PathOf(name);
  }

 private:
  static inline int folder_count_ = 0;

  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        (L"头像-Ж-" + std::to_wstring(GetCurrentProcessId()) +
                                         L"-" + std::to_wstring(++folder_count_));
};
