#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "basalt/data.h"
#include "hv/drawing.h"

// The bytes of the avatar files that were used last, so that a member who is shown in many places
// is read once. Paths are UTF-8 and are compared byte for byte. Main thread only.
class AvatarTextureDataCache {
 public:
  static constexpr size_t kCapacity = 100;
  static constexpr uintmax_t kMaxFileSize = 16 << 20;

  static AvatarTextureDataCache& GetInstance();

  // Null for a file that cannot be read or is too large.
  ATL::CComPtr<IZRBuffer> Get(std::string_view path);
  ATL::CComPtr<IZRBuffer> Reload(std::string_view path);

  // These are resources, which HV decodes once and at the display's scale.
  static ATL::CComPtr<IHVImageDrawing> GetPstnAvatar();
  static ATL::CComPtr<IHVImageDrawing> GetVoipAvatar();
  static ATL::CComPtr<IHVImageDrawing> GetSipAvatar();
  static ATL::CComPtr<IHVImageDrawing> GetDefaultAvatar60();
  static ATL::CComPtr<IHVImageDrawing> GetPhoneCalling();

 private:
  struct AvatarTextureData {
    std::string path;
    ATL::CComPtr<IZRBuffer> data;
  };

  ATL::CComPtr<IZRBuffer> Load(std::string_view path);

  std::list<AvatarTextureData> entries_;  // The least recently used first.
};
