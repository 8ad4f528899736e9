#include "util/dwm_api.h"

#include "basalt/handles.h"

namespace util {
namespace {

template <typename Function>
void Bind(Function*& function, HMODULE library, const char* name) {
  function = basalt::FindExport<Function>(library, name);
}

// The library stays loaded, since thumbnails outlive the call that registers them.
DwmApi Load() {
  const HMODULE library = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  DwmApi api;
  Bind(api.is_composition_enabled, library, "DwmIsCompositionEnabled");
  Bind(api.enable_composition, library, "DwmEnableComposition");
  Bind(api.register_thumbnail, library, "DwmRegisterThumbnail");
  Bind(api.unregister_thumbnail, library, "DwmUnregisterThumbnail");
  Bind(api.query_thumbnail_source_size, library, "DwmQueryThumbnailSourceSize");
  Bind(api.update_thumbnail_properties, library, "DwmUpdateThumbnailProperties");
  return api;
}

}  // namespace

DwmApi& DwmApi::Get() {
  static DwmApi api = Load();
  return api;
}

}  // namespace util
