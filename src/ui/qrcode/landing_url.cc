#include "ui/qrcode/landing_url.h"

#include "contract/browser.h"
#include "util/app_settings.h"

std::string GetRedirectPrefix() {
  return "https://" +
         util::app::GetConfigInfoValue("application", "web_host", contract::browser::kDefaultHost) +
         "/";
}

std::string GetUrlParameter(std::string_view url, std::string_view name) {
  const std::string key = std::string(name) + '=';
  for (size_t mark; (mark = url.find_first_of("?&#")) != url.npos;) {
    url.remove_prefix(mark + 1);
    if (!url.starts_with(key)) continue;
    url.remove_prefix(key.size());
    return std::string(url.substr(0, url.find('&')));
  }
  return {};
}

std::optional<Authorization> ParseLandingUrl(std::string_view url, std::string_view prefix) {
  if (!url.starts_with(prefix)) return std::nullopt;
  Authorization found = {.code = GetUrlParameter(url, "code"),
                         .state = GetUrlParameter(url, "state"),
                         .error = GetUrlParameter(url, "error")};
  if (found == Authorization()) return std::nullopt;
  return found;
}
