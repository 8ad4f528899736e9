/*
 * Resolves resource paths such as "platformxtml:theme.xml" to bytes in a pack or to a file on
 * disk. The constructor reads the platform file into a list of mounts, and Locate splits a path at
 * its scheme and tries the matching mounts in order, then the modules' packs for some schemes. One
 * file system is current for the process, behind a lock; since it does not change once made,
 * callers use their shared pointer without locking.
 */
#include "file_system.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/never_destroyed.h"
#include "basalt/strings.h"
#include "disk_files.h"
#include "module_packs.h"
#include "xml_list.h"

namespace basalt {
namespace {

constexpr wchar_t kDefaultPlatformFile[] = L"Orvane.tpc";
constexpr std::wstring_view kDiskScheme = L"OSRoot";
// Where modules' skins and pictures are found, after the program's.
constexpr std::wstring_view kModuleSchemes[] = {L"platformxtml", L"platformres", L"res"};

struct CurrentFileSystem {
  std::recursive_mutex mutex;  // Mounting logs, and a log sink may do anything.
  std::shared_ptr<const FileSystem> file_system;
};

CurrentFileSystem& State() {
  static NeverDestroyed<CurrentFileSystem> state;
  return *state;
}

std::wstring DefaultPlatformFile() {
  // The constant serves twice: its address lies in this DLL and so leads to the DLL's folder, and
  // its text is the file's name.
  return Util::FS::GetParentDir(ModulePathOf(kDefaultPlatformFile)) + L'\\' + kDefaultPlatformFile;
}

std::optional<ResourcePack> OpenPack(const std::wstring& path) {
  std::optional<ResourcePack> pack = ResourcePack::Open(path);
  if (!pack) Log(LogLevel::kError, "resource pack is missing or damaged: " + ToUtf8(path));
  return pack;
}

}  // namespace

std::shared_ptr<const FileSystem> FileSystem::Current() {
  const std::lock_guard lock(State().mutex);
  auto& current = State().file_system;
  // Made under the lock, so that threads arriving together get the same one.
  if (!current) current = std::make_shared<FileSystem>(DefaultPlatformFile());
  return current;
}

void FileSystem::SetCurrent(std::shared_ptr<const FileSystem> file_system) {
  const std::lock_guard lock(State().mutex);
  State().file_system = std::move(file_system);
}

FileSystem::FileSystem(const std::wstring& platform_file) {
  // When the file cannot be read or parsed, the object is left without mounts, which has_mounts
  // reports.
  const std::optional<ResourceBytes> file = ReadDiskFile(platform_file);
  auto records = file ? ParseXmlList(file->text(), "Mount") : std::nullopt;
  if (!records) {
    Log(LogLevel::kError, "platform file is missing or damaged: " + ToUtf8(platform_file));
    return;
  }

  const std::wstring root = Util::FS::GetParentDir(platform_file) + L'\\';
  // A pack that several schemes mount is mapped once, for all of them.
  std::map<std::wstring, std::optional<ResourcePack>> packs;
  for (XmlRecord& record : *records) {
    Mount& mount = mounts_.emplace_back(record["scheme"]);
    if (record.contains("folder")) {
      // A folder wins over a pack if the record names both. Whether the folder exists is not
      // checked here.
      mount.folder = root + record["folder"];
      continue;
    }
    const std::wstring path = root + record["pack"];
    // Folded, because Windows paths that differ only in case name the same file. A pack that
    // failed to open is remembered too, so it is tried and logged once.
    const auto [opened, is_new] = packs.try_emplace(FoldCase(path));
    if (is_new) opened->second = OpenPack(path);
    // A mount whose pack failed stays in the list with neither pack nor folder. Locate passes over
    // it, and AreAllPacksOpen finds it.
    mount.pack = opened->second;
  }
}

bool FileSystem::AreAllPacksOpen() const {
  return std::ranges::all_of(
      mounts_, [](const Mount& mount) { return mount.pack || !mount.folder.empty(); });
}

FileSystem::Location FileSystem::Locate(std::wstring_view path) const {
  const ResourcePath parts(path);
  if (parts.scheme.empty() || EqualsIgnoringCase(parts.scheme, kDiskScheme)) {
    // Returned without a look at the disk, so the file may not exist. "OSRoot:C:\a.png" gives
    // "C:\a.png".
    return {.disk_path = std::wstring(parts.name)};
  }

  const std::wstring name = parts.PackedName();
  for (const Mount& mount : mounts_) {
    if (!EqualsIgnoringCase(mount.scheme, parts.scheme)) continue;
    if (mount.pack) {
      // A miss goes on to the next mount, so a file in an earlier mount hides one of the same name
      // in a later one.
      if (auto bytes = mount.pack->Find(ToUtf8(name))) return {.packed = std::move(bytes)};
    } else if (!mount.folder.empty()) {
      // The name has been folded to one case, which does no harm on Windows' case-insensitive
      // disks.
      std::wstring disk_path = mount.folder + L'\\' + Replace(name, L"/", L"\\");
      if (IsDiskFile(disk_path)) return {.disk_path = std::move(disk_path)};
    }
  }
  const auto is_scheme = [&](std::wstring_view scheme) {
    return EqualsIgnoringCase(parts.scheme, scheme);
  };
  // Modules cannot add files to any other scheme.
  if (std::ranges::none_of(kModuleSchemes, is_scheme)) return {};
  for (const ResourcePack& pack : ModulePacks::All()) {
    if (auto bytes = pack.Find(ToUtf8(name))) return {.packed = std::move(bytes)};
  }
  return {};
}

// Both parts are views into `path`, whose text must outlive this object. The name starts as the
// whole path, which is right for each early return below.
ResourcePath::ResourcePath(std::wstring_view path) : name(path) {
  const size_t end = path.find_first_of(L":\\/");
  // A colon counts only if it comes before any slash and after at least two characters:
  // "res:a.png" has the scheme "res", while "C:\a.png" and "dir/a:b" have none.
  if (end == path.npos || end <= 1 || path[end] != L':') return;
  scheme = path.substr(0, end);
  name = path.substr(end + 1);
}

std::wstring ResourcePath::PackedName() const {
  std::wstring packed;
  for (const wchar_t character : FoldCase(name)) {
    if (character != L'\\' && character != L'/') {
      packed += character;
    } else if (!packed.empty() && !packed.ends_with(L'/')) {
      packed += L'/';
    }
  }
  return packed;
}

}  // namespace basalt
