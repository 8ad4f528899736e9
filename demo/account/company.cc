#include "demo/account/company.h"

#include "basalt/strings.h"

namespace demo {

std::string NormalizeAddress(std::string_view typed) {
  return basalt::ToUtf8(basalt::FoldCase(basalt::Trim(basalt::ToWide(typed))));
}

}  // namespace demo
