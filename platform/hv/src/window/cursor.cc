#include "window/cursor.h"

#include <map>

#include "basalt/handles.h"
#include "basalt/never_destroyed.h"
#include "hv/images.h"

namespace hv {
namespace {

LPCWSTR SystemCursorId(const std::wstring& name) {
  if (name.empty() || name == L"arrow") return IDC_ARROW;
  if (name == L"hand") return IDC_HAND;
  if (name == L"ibeam") return IDC_IBEAM;
  if (name == L"size-we") return IDC_SIZEWE;
  if (name == L"size-ns") return IDC_SIZENS;
  return nullptr;
}

HCURSOR CursorFromFile(const std::wstring& path) {
  static basalt::NeverDestroyed<std::map<std::wstring, basalt::UniqueIcon>> cursors;
  const auto [entry, is_new] = cursors->try_emplace(path);
  if (is_new) entry->second = Util::HV::LoadCursorEx(path);
  return entry->second.Get();
}

}  // namespace

HCURSOR FindCursor(const std::wstring& name) {
  if (const LPCWSTR id = SystemCursorId(name)) return LoadCursorW(nullptr, id);
  const HCURSOR cursor = CursorFromFile(name);
  return cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
}

}  // namespace hv
