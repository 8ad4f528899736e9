#pragma once

#include <string>
#include <vector>

#include "resource_pack.h"

namespace basalt {

// The packs that modules ship beside themselves (AddModulePack), as pack.py --module writes them:
//
//   demopages.xml         a skin, by its file name, as the program's skins are
//   app/demo/logo.png     a picture, by its path, as the program's pictures are
//   i18n/en-us.xml        the texts of a language: <StringBundle><String id="" text=""/>
//
// They outlive the file system and the texts, which are made anew when the platform starts or the
// language changes, and both look in them after the program's own. Safe on any thread.
class ModulePacks {
 public:
  // False when the pack cannot be opened. A pack that is there already is not added again.
  static bool Add(const std::wstring& path);
  // In the order in which they were added.
  static std::vector<ResourcePack> All();
  // When the platform shuts down.
  static void Clear();

  // The name of the texts of a language in a module's pack.
  static std::string TextsOf(std::string_view language);
};

}  // namespace basalt
