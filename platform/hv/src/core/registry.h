#pragma once

#include <memory>
#include <string_view>

#include "core/element.h"

namespace hv {

// A kind of element as skins and CreateObject know it. Each kind registers itself in its own file:
//   const KindRegistration kButton = RegisterKind<Button, IHVButton>("button");
// A class may have several tags; its interface id makes the one registered first. A new element
// takes the theme's style of the same name as its tag, if there is one.
struct KindRegistration {
  std::string_view tag;
  GUID class_id;
  std::unique_ptr<Element> (*construct)();
};

KindRegistration AddKind(KindRegistration kind);

template <typename Class, typename Interface>
KindRegistration RegisterKind(std::string_view tag) {
  return AddKind({tag, __uuidof(Interface),
                  []() -> std::unique_ptr<Element> { return std::make_unique<Class>(); }});
}

// Null for an unknown tag.
Held<> MakeElement(std::string_view tag);

// Makes a part of another kind, with its style. `tag` must be one of `Class`.
template <typename Class>
Held<Class> MakePart(std::string_view tag) {
  return static_cast<Class*>(MakeElement(tag).get());
}

}  // namespace hv
