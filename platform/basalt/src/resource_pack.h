#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "basalt/resources.h"

namespace basalt {

// Many files in one, as scripts/resources/pack.py writes them. All numbers are 32 bits wide and
// little-endian:
//
//   "ZRDB", the number of entries
//   the entries, ordered by name: offset and size of the name, offset and size of the contents
//   the names (UTF-8, lower case, with forward slashes) and the contents
//
// The file is mapped and searched in place, so opening it costs next to nothing.
class ResourcePack {
 public:
  // Nothing when the file is missing or damaged.
  static std::optional<ResourcePack> Open(const std::wstring& path);

  std::optional<ResourceBytes> Find(std::string_view name) const;

 private:
  struct Header {
    char signature[4];
    uint32_t entry_count;
  };

  struct Range {
    uint32_t offset;
    uint32_t size;
  };

  struct Entry {
    Range name;
    Range contents;
  };

  ResourcePack(const ResourceBytes& file, std::span<const Entry> entries);

  bool IsIntact() const;

  std::shared_ptr<const ResourceBytes> file_;
  std::span<const Entry> entries_;
};

}  // namespace basalt
