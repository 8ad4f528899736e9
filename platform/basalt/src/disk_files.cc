#include "disk_files.h"

#include <filesystem>
#include <vector>

#include "basalt/handles.h"

namespace basalt {
namespace {

// More than any picture needs, and little enough for a 32-bit address space.
constexpr LONGLONG kMaxFileBytes = 256 << 20;

UniqueHandle OpenForReading(const std::wstring& path) {
  return OpenExistingFile(path, GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
}

std::optional<DWORD> SizeOf(const UniqueHandle& file) {
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxFileBytes) {
    return std::nullopt;
  }
  return size.LowPart;
}

bool WriteNewFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  const UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  return file &&
         WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

bool IsDiskFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<ResourceBytes> ReadDiskFile(const std::wstring& path) {
  const UniqueHandle file = OpenForReading(path);
  const std::optional<DWORD> size = SizeOf(file);
  if (!size) return std::nullopt;

  const auto bytes = std::make_shared<std::vector<uint8_t>>(*size);
  DWORD read = 0;
  if (*size > 0 && !ReadFile(file.Get(), bytes->data(), *size, &read, nullptr)) return std::nullopt;
  return ResourceBytes({bytes->data(), read}, bytes);
}

std::optional<ResourceBytes> MapDiskFile(const std::wstring& path) {
  const UniqueHandle file = OpenForReading(path);
  const std::optional<DWORD> size = SizeOf(file);
  if (!size) return std::nullopt;

  const UniqueHandle mapping(CreateFileMappingW(file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  const void* view = mapping ? MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, *size) : nullptr;
  if (!view) return std::nullopt;
  return ResourceBytes({static_cast<const uint8_t*>(view), *size},
                       std::shared_ptr<const void>(view, &UnmapViewOfFile));
}

bool WriteDiskFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  std::error_code ignored;  // The write below fails as well.
  std::filesystem::create_directories(Util::FS::GetParentDir(path), ignored);

  const std::wstring draft = path + L'.' + std::to_wstring(GetCurrentThreadId());
  if (WriteNewFile(draft, bytes) &&
      MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  DeleteFileW(draft.c_str());
  return false;
}

}  // namespace basalt
