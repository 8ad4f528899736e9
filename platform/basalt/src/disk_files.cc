#include "disk_files.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "basalt/files.h"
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

// Negative for a disk with room enough.
std::atomic<int64_t> free_disk_space_for_tests{-1};

std::optional<uint64_t> FreeDiskSpace() {
  const int64_t bytes = free_disk_space_for_tests.load();
  return bytes < 0 ? std::nullopt : std::optional<uint64_t>(bytes);
}

// As a disk does that has `free` bytes left: writes what fits, then fails.
bool WriteWithin(HANDLE file, std::span<const uint8_t> bytes, std::optional<uint64_t> free) {
  const size_t fits =
      free ? static_cast<size_t>(std::min<uint64_t>(*free, bytes.size())) : bytes.size();
  DWORD written = 0;
  if (fits > 0 && (!WriteFile(file, bytes.data(), static_cast<DWORD>(fits), &written, nullptr) ||
                   written != fits)) {
    return false;
  }
  if (fits == bytes.size()) return true;
  SetLastError(ERROR_DISK_FULL);
  return false;
}

// Flushed, so that what replaces the old file is on the disk before the name points at it.
bool WriteNewFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  const UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  return file && WriteWithin(file.Get(), bytes, FreeDiskSpace()) && FlushFileBuffers(file.Get());
}

// Beside the target, so that replacing it is a rename on one disk; named for this process and
// thread, so that no other writer of the same file shares it.
std::wstring DraftOf(const std::wstring& path) {
  return path + L'.' + std::to_wstring(GetCurrentProcessId()) + L'-' +
         std::to_wstring(GetCurrentThreadId()) + L".part";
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

bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  const std::wstring draft = DraftOf(path);
  if (WriteNewFile(draft, bytes) &&
      MoveFileExW(draft.c_str(), path.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  const DWORD error = GetLastError();
  DeleteFileW(draft.c_str());
  SetLastError(error);
  return false;
}

void SetFreeDiskSpaceForTests(std::optional<uint64_t> bytes) {
  free_disk_space_for_tests = bytes ? static_cast<int64_t>(*bytes) : -1;
}

}  // namespace basalt
