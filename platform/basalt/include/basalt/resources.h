// One way to read skins, pictures and files, wherever they are kept.
//
//   platformxtml:HomeView.xml        a skin; platformxtml:theme.xml is the theme
//   platformres:app\Home\join.png    a picture; also res:app\... and res:\app\...
//   platformsystheme:Menu\empty.png  a picture of the standard controls
//   platform:I18N/config.xml         a file in the program's resource folder
//   OSRoot:C:\a.png or C:\a.png      a file on disk
//
// Schemes and names are matched without case, and both slashes are alike. The platform file
// (Orvane.tpc) says which pack or folder stands behind each scheme. Safe on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "basalt/export.h"

namespace basalt {

// Read-only bytes that stay valid as long as a copy of this object lives. Copies are cheap.
class ResourceBytes {
 public:
  ResourceBytes(std::span<const uint8_t> bytes, std::shared_ptr<const void> owner)
      : bytes_(bytes), owner_(std::move(owner)) {}

  std::span<const uint8_t> span() const { return bytes_; }
  std::string_view text() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::span<const uint8_t> bytes_;
  std::shared_ptr<const void> owner_;
};

// Neither reports a missing resource, since callers probe for variants such as "name@2x.png".
BASALT_EXPORT std::optional<ResourceBytes> ReadResource(std::wstring_view path);
BASALT_EXPORT bool ResourceExists(std::wstring_view path);

// Adds the skins, texts and pictures that a module ships in a pack of its own, beside the
// program's: its skins are found under "platformxtml:", its pictures under "platformres:" and
// "res:", and its texts by ZRLoadString, in every language, wherever the program's have none of
// that name. Adding a pack twice adds it once. False, after a log line,
// when the pack is missing or damaged.
BASALT_EXPORT bool AddModulePack(const std::wstring& path);

// Whether the system would open `path` as a file of this computer: not on another host (a UNC
// path), and not a device (a "\\.\" or "\\?\" path, or a name such as NUL or COM1). Pastes,
// drops and what the program opens by itself are such files: opening a file of another host
// hands it the user's credentials.
BASALT_EXPORT bool IsLocalPath(std::wstring_view path);

// The file of the executable or DLL that contains `address`.
BASALT_EXPORT std::wstring ModulePathOf(const void* address);

}  // namespace basalt

namespace Util::FS {

// Whether `path` has a scheme, so that Windows cannot open it as it stands.
BASALT_EXPORT bool IsFileSystemFile(std::wstring_view path);

// For resource paths and disk paths alike. A folder is not a file.
BASALT_EXPORT bool IsFileExist(std::wstring_view path);

// A path that any program can open. A packed resource is copied to the temporary folder for this;
// the result is empty when it does not exist or cannot be copied.
BASALT_EXPORT std::wstring ConvertToPureFile(std::wstring_view path);

// `path` without its last component and the separator before it.
BASALT_EXPORT std::wstring GetParentDir(std::wstring_view path);

}  // namespace Util::FS
