#include "hv/inspection.h"

#include "core/element.h"

namespace hv {

bool HasClippedText(IHVFrame* frame) {
  const Held<> element = Element::From(frame);
  if (!element) return false;
  element->EnsureLayout();
  return element->HasClippedText();
}

}  // namespace hv
