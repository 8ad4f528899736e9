#pragma once

#include "contract/model_id.h"

// The search for a phone number's country code. A country is {kShowCode, kDialCode}.
namespace contract::country_search {

inline constexpr ModelId kModelId{100};

enum class Action {
  kSearch = 1,  // kSearchKey (empty: all), kLanguage (empty), kFrom. Answered by kResults.
  kCheck = 2,   // kCodeToCheck, kFrom: the edit was left. Answered by kCheckResult.
  kLoad = 3,    // Asks for kDefaultCountries. The sign-in pages do not send it.
  kChoose = 4,  // Integer: a row of kResults. Comes twice for one choice. Answered by kCountry.
  kCheckPhoneNumber = 5,  // {kAreaCode, kPhoneNumber}. Answered by kPhoneCheckResult.
};

enum class Property {
  kTexts = 370178,             // kErrorText, kCodeHint, kNumberHint.
  kCountry = 370179,           // A country.
  kDefaultCountries = 370180,  // Array of countries; the first is shown.
  kCheckResult = 370181,       // A country, whose kShowCode is empty for an unknown code.
  kResults = 370182,           // Array of {kShowCode, kCountryName}. Opens the list.
  kPhoneCheckResult = 370184,  // {kErrorCode: 0 for a valid number, kErrorMessage}.
};

struct Contract {
  using Action = country_search::Action;
  using Property = country_search::Property;
};

// Who is asking.
enum class From { kMeeting = 0, kSignIn = 1 };

inline constexpr char kShowCode[] = "show_country_code";
inline constexpr char kDialCode[] = "dial_country_code";
inline constexpr char kCountryName[] = "country_name";
inline constexpr char kSearchKey[] = "search_key";
inline constexpr char kLanguage[] = "language";
inline constexpr char kFrom[] = "from";  // From.
inline constexpr char kCodeToCheck[] = "check_country_code";
inline constexpr char kErrorText[] = "pstn_country_code_err_tip";
inline constexpr char kCodeHint[] = "pstn_country_code_text_hint";
inline constexpr char kNumberHint[] = "pstn_number_text_hint";
inline constexpr char kAreaCode[] = "area_code";
inline constexpr char kPhoneNumber[] = "phone_no";
inline constexpr char kErrorCode[] = "err_code";  // 64-bit integer.
inline constexpr char kErrorMessage[] = "err_msg";

// What the area-code list tells the form that it serves: the row chosen, {kIndex, kCountryCode}.
inline constexpr char kIndex[] = "index";
inline constexpr char kCountryCode[] = "country_code";  // The row's kShowCode.
// Added to kCheckResult by the area-code list: kErrorText as last pushed.
inline constexpr char kCountryCodeErrorTip[] = "country_code_err_tip";

}  // namespace contract::country_search
