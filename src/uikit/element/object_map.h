// The module's COM classes. Each enters itself from its own .cc file, at namespace scope:
//
//   REGISTER_CLASS(CMeetingItem, "2B10790E-FDA7-452B-8A26-174E389551D0");
//
// A skin can then name it by that id, or by a <class> alias in theme.xml.
#pragma once

#include <string_view>

#include "atl/object_map.h"

namespace uikit {

// Several classes may have one id. All but the one that a request for it makes are shadowed.
enum class Precedence { kFirst, kShadowed };

struct ClassRegistration {
  std::string_view name;
  CLSID class_id;
  Precedence precedence;
  ATL::CComClassFactory* (*factory)();
  const wchar_t* friendly_name;
  const wchar_t* prog_id;
};

bool AddClass(const ClassRegistration& registration);

constexpr CLSID ToClassId(const CLSID& id) { return id; }
consteval CLSID ToClassId(std::string_view text) { return ATL::ParseGuid(text); }

template <typename Class>
constexpr const wchar_t* ProgIdOf() {
  if constexpr (requires { Class::kProgId; }) return Class::kProgId;
  return nullptr;
}

// In an order that does not depend on the linker's. Not for use during static initialisation.
const ATL::ObjectMap& GetObjectMap();

// Lets the platform core make the module's classes and HV's, and skins the module's.
void PublishModuleClasses();

}  // namespace uikit

// Whether the platform core could make the object.
bool CreateCoreObject(REFCLSID class_id, REFIID interface_id, void** object);

#define REGISTER_CLASS_AS(Class, id, precedence)                                         \
  [[maybe_unused]] static const bool k##Class##Registered = ::uikit::AddClass(           \
      {#Class, ::uikit::ToClassId(id), precedence, &::ATL::CComClassFactory::For<Class>, \
       Class::kFriendlyName, ::uikit::ProgIdOf<Class>()})

// `id` is a CLSID or its text.
#define REGISTER_CLASS(Class, id) REGISTER_CLASS_AS(Class, id, ::uikit::Precedence::kFirst)
#define REGISTER_SHADOWED_CLASS(Class, id) \
  REGISTER_CLASS_AS(Class, id, ::uikit::Precedence::kShadowed)
