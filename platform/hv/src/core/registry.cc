/*
 * Keeps the table of element kinds and makes objects from it, by tag for skins and by class id for
 * COM-style callers. Registrations arrive from static initialisers, and both ways of creating an
 * element end in Construct(), which applies the theme's style. Class ids are tried against the
 * drawings and fonts first, then the kinds, and in CreateObject() at last the custom factory.
 */
#include "core/registry.h"

#include <map>
#include <string>

#include "basalt/core.h"
#include "basalt/strings.h"
#include "skin/theme_file.h"

namespace hv {
namespace {

Util::HV::ObjectFactory g_custom_factory = nullptr;

// A local static exists from its first use, so kinds can register in whatever order their files
// are initialised.
std::vector<KindRegistration>& Kinds() {
  static std::vector<KindRegistration> kinds;
  return kinds;
}

// The theme's style for a kind, which its elements start with, and the style's name.
struct KindStyle {
  const Style* style;
  std::wstring name;
};

// By the tag's literal.
const KindStyle& StyleOf(const KindRegistration& kind) {
  // Keyed by the address of the tag, which must therefore be a literal that outlives the map. A
  // kind without a style is remembered too, as a null pointer.
  static std::map<const char*, KindStyle> styles;
  const auto found = styles.find(kind.tag.data());
  if (found != styles.end()) return found->second;
  return styles[kind.tag.data()] = {Theme::Get().FindStyle(kind.tag), basalt::ToWide(kind.tag)};
}

Held<> Construct(const KindRegistration& kind) {
  ATL::CComPtr<Element> element;
  // Attach() adds no reference: the one the element is born with passes to this pointer.
  element.Attach(kind.construct().release());
  if (const KindStyle& style = StyleOf(kind); style.style)
    element->ApplyStyle(style.name, *style.style);
  return element.Get();
}

ATL::CComPtr<IUnknown> MakeOwnObject(REFCLSID class_id) {
  if (class_id == __uuidof(IHVColorDrawing)) return MakeColorDrawing(0);
  if (class_id == __uuidof(IHVImageDrawing)) return MakeImageDrawing();
  if (class_id == __uuidof(IHVBorderDrawing)) return MakeBorderDrawing();
  if (class_id == __uuidof(IHVFont)) return MakeFont();
  if (class_id == __uuidof(IHVTextFormat)) return MakeTextFormat();

  // A plain element is a frame, whichever other kind also has a control's interface.
  if (class_id == __uuidof(IHVFrame) || class_id == __uuidof(IHVElement) ||
      class_id == __uuidof(IHVControl)) {
    return MakeElement("frame")->self();
  }
  for (const KindRegistration& kind : Kinds()) {
    if (kind.class_id == class_id) return Construct(kind)->self();
  }
  return nullptr;
}

HRESULT CreateOwnObject(REFCLSID class_id, REFIID interface_id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // QueryInterface() takes a reference for the caller before this one is released; if it fails,
  // the object goes away here.
  const ATL::CComPtr<IUnknown> own = MakeOwnObject(class_id);
  return own ? own->QueryInterface(interface_id, object) : CLASS_E_CLASSNOTAVAILABLE;
}

// The platform core makes HV's objects too, for as long as this library is loaded.
struct CoreProvider {
  // The member `core` is initialised before this body runs and released after the destructor's.
  CoreProvider() { core->AddProvider(CreateOwnObject); }
  ~CoreProvider() { core->RemoveProvider(CreateOwnObject); }
  ATL::CComPtr<IZRCore> core = Util::Core::GetPlatformCore();
} g_core_provider;

}  // namespace

KindRegistration AddKind(KindRegistration kind) { return Kinds().emplace_back(kind); }

Held<> MakeElement(std::string_view tag) {
  const auto kind = std::ranges::find(Kinds(), tag, &KindRegistration::tag);
  return kind != Kinds().end() ? Construct(*kind) : nullptr;
}

}  // namespace hv

HRESULT Util::HV::CreateObject(REFCLSID class_id, REFIID interface_id, void** object) {
  const HRESULT result = hv::CreateOwnObject(class_id, interface_id, object);
  // Only an unknown class reaches the custom factory; an unsupported interface on a known class is
  // returned as the failure it is.
  if (result != CLASS_E_CLASSNOTAVAILABLE || !hv::g_custom_factory) return result;
  return hv::g_custom_factory(class_id, interface_id, object);
}

void Util::HV::SetCustomObjectFactory(ObjectFactory factory) { hv::g_custom_factory = factory; }
