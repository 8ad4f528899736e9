#pragma once

#include <windows.h>

#include <dwmapi.h>

namespace util {

// The Desktop Window Manager's functions, loaded on first use. Each is null where the system does
// not have it. Tests put functions of their own here.
struct DwmApi {
  static DwmApi& Get();

  decltype(&DwmIsCompositionEnabled) is_composition_enabled = nullptr;
  decltype(&DwmEnableComposition) enable_composition = nullptr;
  decltype(&DwmRegisterThumbnail) register_thumbnail = nullptr;
  decltype(&DwmUnregisterThumbnail) unregister_thumbnail = nullptr;
  decltype(&DwmQueryThumbnailSourceSize) query_thumbnail_source_size = nullptr;
  decltype(&DwmUpdateThumbnailProperties) update_thumbnail_properties = nullptr;
};

}  // namespace util
