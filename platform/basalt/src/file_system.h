#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basalt/resources.h"
#include "resource_pack.h"

namespace basalt {

// What stands behind the schemes of resource paths, as a platform file says:
//
//   <Platform>
//     <Mount scheme="platform" folder="resource"/>
//     <Mount scheme="platformxtml" pack="resource\Default\Xtml.rdb"/>
//   </Platform>
//
// A scheme can have several mounts, which are searched in order; the skins and pictures of modules'
// packs (ModulePacks) come after all of them. Never changes once it is made.
class FileSystem {
 public:
  // Where a path leads: into a pack, or else to the disk. Both are empty when it leads nowhere.
  struct Location {
    std::optional<ResourceBytes> packed;
    std::wstring disk_path;
  };

  // The one in use. Unless another was set, it is made from the platform file beside this DLL.
  static std::shared_ptr<const FileSystem> Current();
  static void SetCurrent(std::shared_ptr<const FileSystem> file_system);

  explicit FileSystem(const std::wstring& platform_file);

  bool has_mounts() const { return !mounts_.empty(); }
  bool AreAllPacksOpen() const;

  Location Locate(std::wstring_view path) const;

 private:
  struct Mount {
    std::wstring scheme;
    std::wstring folder;  // Empty for a pack.
    std::optional<ResourcePack> pack;
  };

  std::vector<Mount> mounts_;
};

// A path taken apart at its scheme. A drive letter is not a scheme.
struct ResourcePath {
  explicit ResourcePath(std::wstring_view path);

  // The name as packs spell it.
  std::wstring PackedName() const;

  std::wstring_view scheme;  // Empty for a plain disk path.
  std::wstring_view name;
};

}  // namespace basalt
