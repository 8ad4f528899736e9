#pragma once

#include "contract/model_id.h"

// The search of the contacts for a phone number to invite, opened from the phone invitation.
namespace contract::contact_search {

inline constexpr ModelId kModelId{99};

enum class Action {
  kSearch = 1,        // {kQueryKey}: the whole text of the edit, also when empty.
  kChoose = 2,        // Integer: a row of kResults, or -1 for Enter with no row highlighted.
  kChooseNumber = 3,  // Integer: 0 the short number, 1 the phone number (after kNumberChoice).
};

enum class Property {
  kPlaceholder = 370167,   // String: the edit's placeholder.
  kSearchTip = 370168,     // String: shown over the picture while there is nothing to list.
  kNumberChoice = 370170,  // Array of two strings, the short number and the phone number.
  kChosen = 370171,        // A number record: the choice is complete, and the search closes.
  kResults = 370172,       // Array of contacts, {kNickname, kDepartment} and their avatar data.
};

struct Contract {
  using Action = contact_search::Action;
  using Property = contact_search::Property;
};

inline constexpr char kQueryKey[] = "query_key";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kDepartment[] = "department";

// A number record.
inline constexpr char kShowName[] = "show_name";
inline constexpr char kShowPhoneNumber[] = "show_phone_number";  // As the phone field shows it.
inline constexpr char kPhoneNumber[] = "phone_number";           // What is called.
inline constexpr char kShowCountryCode[] = "show_country_code";
inline constexpr char kDialCountryCode[] = "dial_country_code";

}  // namespace contract::contact_search
