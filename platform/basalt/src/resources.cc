/*
 * Reads, tests and unpacks resources that the current FileSystem locates. A location holds either
 * a path on disk, which is used when it is not empty, or the bytes from a pack, if there are any.
 * Callers that need a real file go through ConvertToPureFile, which copies packed bytes into a
 * folder under the temporary one.
 */
#include "basalt/resources.h"

#include <windows.h>

#include <filesystem>
#include <iterator>

#include "basalt/diagnostics.h"
#include "basalt/files.h"
#include "basalt/strings.h"
#include "disk_files.h"
#include "file_system.h"

namespace basalt {
namespace {

constexpr wchar_t kExtractionFolder[] = L"Orvane\\resources\\";
constexpr size_t kLongestPath = 32768;

// Only names that are in a pack get here, so none can lead out of the folder.
std::wstring Extract(const ResourcePath& path, const ResourceBytes& bytes) {
  wchar_t temporary_folder[MAX_PATH + 1] = {};
  if (!GetTempPathW(static_cast<DWORD>(std::size(temporary_folder)), temporary_folder)) return {};
  // The folded scheme gives paths that differ only in its case the same file. Scheme "Platform"
  // and packed name "a/b.png" end in platform\a\b.png.
  const std::wstring target = std::wstring(temporary_folder) + kExtractionFolder +
                              FoldCase(path.scheme) + L'\\' +
                              Replace(path.PackedName(), L"/", L"\\");

  const std::optional<ResourceBytes> earlier_copy = ReadDiskFile(target);
  // A copy with the same bytes is used as it is; one with other bytes is overwritten below.
  if (earlier_copy && earlier_copy->text() == bytes.text()) return target;
  std::error_code ignored;  // The write below fails as well.
  std::filesystem::create_directories(Util::FS::GetParentDir(target), ignored);
  if (WriteWholeFile(target, bytes.span())) return target;
  Log(LogLevel::kFailure, "cannot write " + ToUtf8(target));
  return {};
}

}  // namespace

std::optional<ResourceBytes> ReadResource(std::wstring_view path) {
  const FileSystem::Location location = FileSystem::Current()->Locate(path);
  return location.disk_path.empty() ? location.packed : ReadDiskFile(location.disk_path);
}

bool ResourceExists(std::wstring_view path) {
  const FileSystem::Location location = FileSystem::Current()->Locate(path);
  return location.disk_path.empty() ? location.packed.has_value() : IsDiskFile(location.disk_path);
}

std::wstring ModulePathOf(const void* address) {
  HMODULE module = nullptr;
  // The address may be anywhere in the module, such as that of a function. The module's reference
  // count is left alone, so there is nothing to release.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<const wchar_t*>(address), &module)) {
    return {};
  }
  std::wstring buffer(kLongestPath, L'\0');
  // The length returned leaves out the terminator and is 0 on failure, which makes the result
  // empty.
  return buffer.substr(0, GetModuleFileNameW(module, buffer.data(), kLongestPath));
}

}  // namespace basalt

namespace Util::FS {

bool IsFileSystemFile(std::wstring_view path) { return !basalt::ResourcePath(path).scheme.empty(); }

bool IsFileExist(std::wstring_view path) { return basalt::ResourceExists(path); }

std::wstring ConvertToPureFile(std::wstring_view path) {
  const basalt::FileSystem::Location location = basalt::FileSystem::Current()->Locate(path);
  // The disk path is returned without a test here that the file exists.
  if (!location.packed) return location.disk_path;
  return basalt::Extract(basalt::ResourcePath(path), *location.packed);
}

std::wstring GetParentDir(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/");
  // The separator is dropped as well: "a/b/c.txt" gives "a/b", and "c.txt" gives an empty string.
  return std::wstring(path.substr(0, separator == path.npos ? 0 : separator));
}

}  // namespace Util::FS
