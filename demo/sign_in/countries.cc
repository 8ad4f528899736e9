/*
 * Finds countries by scanning a fixed table from top to bottom, and looks up each name's text at
 * the time of the call.
 */
#include "demo/sign_in/countries.h"

#include "demo/core/text.h"

namespace demo {
namespace {

struct Row {
  std::string_view code;
  const char* region;  // The end of its name's text id.
};

// The order of the rows is the order of the results. A code may occur twice: "1" gives US first
// and CA later.
constexpr Row kCountries[] = {
    {"1", "US"},  {"86", "CN"}, {"44", "GB"},  {"852", "HK"}, {"65", "SG"},  {"81", "JP"},
    {"49", "DE"}, {"91", "IN"}, {"61", "AU"},  {"55", "BR"},  {"1", "CA"},   {"45", "DK"},
    {"33", "FR"}, {"62", "ID"}, {"353", "IE"}, {"39", "IT"},  {"853", "MO"}, {"60", "MY"},
    {"52", "MX"}, {"31", "NL"}, {"64", "NZ"},  {"47", "NO"},  {"48", "PL"},  {"27", "ZA"},
    {"82", "KR"}, {"34", "ES"}, {"46", "SE"},  {"41", "CH"},  {"66", "TH"},  {"84", "VN"},
};

}  // namespace

std::vector<Country> FindCountries(std::string_view prefix) {
  std::vector<Country> found;
  for (const auto& [code, region] : kCountries) {
    // An empty prefix matches each row and so lists the whole table; "85" gives 852 and then 853.
    if (!code.starts_with(prefix)) continue;
    // The region completes the text id, so "US" needs a text named IDS_DEMO_COUNTRY_US.
    found.push_back({std::string(code), Text(std::string("IDS_DEMO_COUNTRY_") + region)});
  }
  return found;
}

}  // namespace demo
