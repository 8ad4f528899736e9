/*
 * Makes windows whose content comes from a skin; the helper function packs the skin name into
 * attributes and runs the same Create that other callers use.
 */
#include "uikit/element/standard_wnd_impl.h"

#include "uikit/element/object_map.h"

namespace {

constexpr wchar_t kSkinAttribute[] = L"xmluri";

}  // namespace

REGISTER_CLASS(StandardWndImpl, IAppStandardWnd::kClassId);

HRESULT StandardWndImpl::Create(IHVElement* parent, IZRData* attributes) {
  // S_FALSE passes a FAILED check, so missing attributes are no error, whereas attributes without
  // the skin key are.
  if (!attributes) return S_FALSE;
  if (!attributes->Has(kSkinAttribute)) return E_FAIL;
  return LoadSkin(attributes->GetString(kSkinAttribute), parent);
}

hv::Ref<IAppStandardWnd> CreateStandardWnd(std::wstring_view skin, IHVElement* parent) {
  const auto attributes = Util::Data::CreateZRData();
  attributes->SetString(kSkinAttribute, skin);
  const auto window = ATL::MakeObject<StandardWndImpl>();
  if (!window || FAILED(window->Create(parent, attributes))) return nullptr;
  return window.Get();
}
