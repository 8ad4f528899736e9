#pragma once

#include <set>
#include <string>
#include <string_view>

// Whether `url` begins with one of the prefixes, byte for byte; after a prefix that ends with its
// host, only the end of the URL or "/", "?" or "#" may follow.
bool MatchesWhiteScheme(std::string_view url, const std::set<std::string>& prefixes);

// The debug page needs no white scheme. A page must not be able to pass itself off as that, so it
// has to be a local file, or the very URL that the view's owner asked for.
bool IsTrustedDebugPage(std::string_view url, std::string_view requested_url);
