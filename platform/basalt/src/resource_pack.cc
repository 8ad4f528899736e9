/*
 * Opens a pack by mapping it and checking its signature, its table and each entry's ranges once,
 * so that Find can then search in place without testing bounds. The entries point into the
 * mapping, which packs and found contents keep alive through a shared pointer.
 */
#include "resource_pack.h"

#include <algorithm>

#include "disk_files.h"

namespace basalt {
namespace {

constexpr std::string_view kSignature = "ZRDB";

}  // namespace

std::optional<ResourcePack> ResourcePack::Open(const std::wstring& path) {
  const std::optional<ResourceBytes> file = MapDiskFile(path);
  if (!file || file->span().size() < sizeof(Header) || !file->text().starts_with(kSignature)) {
    return std::nullopt;
  }

  const size_t count = reinterpret_cast<const Header*>(file->span().data())->entry_count;
  const std::span<const uint8_t> table = file->span().subspan(sizeof(Header));
  // Dividing avoids the overflow that multiplying a large count could cause. An entry takes 16
  // bytes, so 100 bytes after the header allow at most 6.
  if (count > table.size() / sizeof(Entry)) return std::nullopt;

  const ResourcePack pack(*file, {reinterpret_cast<const Entry*>(table.data()), count});
  return pack.IsIntact() ? std::optional(pack) : std::nullopt;
}

ResourcePack::ResourcePack(const ResourceBytes& file, std::span<const Entry> entries)
    : file_(std::make_shared<ResourceBytes>(file)), entries_(entries) {}

std::optional<ResourceBytes> ResourcePack::Find(std::string_view name) const {
  const auto name_of = [this](const Entry& entry) {
    return file_->text().substr(entry.name.offset, entry.name.size);
  };
  // Relies on the entries being ordered by name; the comparison is exact, case included.
  const auto entry = std::ranges::lower_bound(entries_, name, {}, name_of);
  if (entry == entries_.end() || name_of(*entry) != name) return std::nullopt;
  return ResourceBytes(file_->span().subspan(entry->contents.offset, entry->contents.size), file_);
}

bool ResourcePack::IsIntact() const {
  const auto fits = [file_size = file_->span().size()](const Range& range) {
    // Added in 64 bits so that the sum cannot wrap: offset 0xFFFFFFF0 and size 0x20 give
    // 0x100000010, not 0x10.
    return uint64_t{range.offset} + range.size <= file_size;
  };
  return std::ranges::all_of(
      entries_, [&](const Entry& entry) { return fits(entry.name) && fits(entry.contents); });
}

}  // namespace basalt
