/*
 * Keeps the bytes of avatar files in a list ordered by use, and hands out the built-in default
 * pictures. Get serves a known path from memory without looking at the disk, so a caller that
 * knows the file has changed has to use Reload. Both read through Load, which remembers successful
 * reads only.
 */
#include "uikit/avatar/avatar_texture_data_cache.h"

#include <algorithm>
#include <filesystem>

#include "basalt/never_destroyed.h"
#include "util/text.h"
#include "util/variant_data.h"

namespace {

bool IsTooLarge(const std::wstring& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be determined counts as not too large, which leaves the failure to the read
  // itself. Exactly 16 MiB still passes.
  return !error && size > AvatarTextureDataCache::kMaxFileSize;
}

ATL::CComPtr<IHVImageDrawing> DefaultPicture(std::wstring_view name) {
  return hv::MakeImageDrawing(std::wstring(L"platformres:app\\UIKit\\Avatar\\").append(name),
                              hv::ImageMode::kFit);
}

}  // namespace

AvatarTextureDataCache& AvatarTextureDataCache::GetInstance() {
  static basalt::NeverDestroyed<AvatarTextureDataCache> instance;
  return *instance;
}

ATL::CComPtr<IZRBuffer> AvatarTextureDataCache::Get(std::string_view path) {
  const auto found = std::ranges::find(entries_, path, &AvatarTextureData::path);
  if (found == entries_.end()) return Load(path);

  // Moves the entry to the recent end; splice keeps the iterator valid for the return below.
  entries_.splice(entries_.end(), entries_, found);
  if (entries_.size() > kCapacity) entries_.pop_front();
  return found->data;
}

ATL::CComPtr<IZRBuffer> AvatarTextureDataCache::Reload(std::string_view path) {
  // The old bytes go first, so a failed read leaves no entry instead of a stale one.
  entries_.remove_if([path](const AvatarTextureData& entry) { return entry.path == path; });
  return Load(path);
}

ATL::CComPtr<IZRBuffer> AvatarTextureDataCache::Load(std::string_view path) {
  const std::wstring file = util::Utf8ToUtf16(path);
  if (IsTooLarge(file)) return nullptr;
  ATL::CComPtr<IZRBuffer> data = ReadFileToZRBuffer(file);
  if (data) entries_.push_back({std::string(path), data});
  return data;
}

ATL::CComPtr<IHVImageDrawing> AvatarTextureDataCache::GetPstnAvatar() {
  return DefaultPicture(L"default_avatar_pstn.png");
}

// AvatarView draws this one as its grey avatar, so it also stands in for pictures that fail to
// load.
ATL::CComPtr<IHVImageDrawing> AvatarTextureDataCache::GetVoipAvatar() {
  return DefaultPicture(L"default_avatar_voip.png");
}

ATL::CComPtr<IHVImageDrawing> AvatarTextureDataCache::GetSipAvatar() {
  return DefaultPicture(L"default_avatar_sip.png");
}

ATL::CComPtr<IHVImageDrawing> AvatarTextureDataCache::GetDefaultAvatar60() {
  return DefaultPicture(L"default_avatar_60.png");
}

ATL::CComPtr<IHVImageDrawing> AvatarTextureDataCache::GetPhoneCalling() {
  return DefaultPicture(L"phone_calling.png");
}
