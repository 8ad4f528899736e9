#include "demo/web/web_page.h"

#include <algorithm>
#include <vector>

namespace demo {
namespace {

std::vector<const WebPageRegistration*>& Registry() {
  static std::vector<const WebPageRegistration*> registry;
  return registry;
}

}  // namespace

WebPageRegistration::WebPageRegistration(std::string_view address, std::wstring_view skin,
                                         Script script)
    : address(address), skin(L"platformxtml:" + std::wstring(skin)), script(script) {
  Registry().push_back(this);
}

const WebPageRegistration* WebPageRegistration::Find(std::string_view url) {
  const auto found = std::ranges::find(Registry(), url.substr(0, url.find_first_of("?#")),
                                       &WebPageRegistration::address);
  return found != Registry().end() ? *found : nullptr;
}

}  // namespace demo
