/*
 * Answers the searches, checks and choices of the country list, and checks phone numbers for the
 * interpretation form. Search keeps what it found in results_, and Choose takes an index into that
 * list, so the two belong together. The other actions leave results_ alone.
 */
#include <algorithm>

#include "contract/country_search.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/sign_in/countries.h"

namespace demo {
namespace {

using namespace contract::country_search;

constexpr size_t kShortestNumber = 5;
constexpr size_t kLongestNumber = 15;
constexpr int kInvalidNumber = 1;

// Puts one code under both keys. Check passes an empty code to report that it knows no such
// country.
Variant DescribeCode(std::string_view code) {
  return Variant::Object({{kShowCode, code}, {kDialCode, code}});
}

class CountrySearchModel : public ModelOf<Contract> {
 public:
  CountrySearchModel() {
    On(Action::kSearch, &CountrySearchModel::Search);
    On(Action::kCheck, &CountrySearchModel::Check);
    On(Action::kChoose, &CountrySearchModel::Choose);
    On(Action::kCheckPhoneNumber, &CountrySearchModel::CheckPhoneNumber);
    On(Action::kLoad, [this] {
      SendCommand(Property::kDefaultCountries,
                  Variant::Array({DescribeCode(Account::kCountryCode)}));
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts, Variant::Object({{kErrorText, Text("IDS_DEMO_UNKNOWN_COUNTRY")},
                                               {kNumberHint, Text("IDS_DEMO_PHONE_HINT")}}));
  }

  void Search(const Variant& query) {
    // Kept in the order in which the rows are sent, so that row n of the answer is results_[n]
    // when Choose gets its index.
    results_ = FindCountries(query.GetStr(kSearchKey));
    auto rows = Variant::Array();
    for (const Country& country : results_) {
      rows.Append(DescribeCode(country.code).Set(kCountryName, country.name));
    }
    SendCommand(Property::kResults, rows);
  }

  void Check(const Variant& query) {
    const std::string code = query.GetStr(kCodeToCheck);
    const std::vector<Country> matches = FindCountries(code);
    // A mere prefix does not count: "8" finds 86 first and is unknown, while "86" is known.
    // Looking at the first match is enough as long as no code in the table begins with another,
    // different code; if one did, the shorter would have to stand first. An empty code matches all
    // rows but equals none.
    const bool known = !matches.empty() && matches.front().code == code;
    SendCommand(Property::kCheckResult, DescribeCode(known ? code : ""));
  }

  // A number of the interpretation form: its digits, as a phone system would take them.
  void CheckPhoneNumber(const Variant& query) {
    const std::string number = query.GetStr(kPhoneNumber);
    // True for an empty number too, which the test of the length then refuses.
    const bool digits = std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    const bool valid =
        digits && number.size() >= kShortestNumber && number.size() <= kLongestNumber;
    // Both outcomes are answered: code 0 without a message for a valid number, code 1 with a text
    // otherwise.
    SendCommand(Property::kPhoneCheckResult,
                valid ? Variant::Object({{kErrorCode, int64_t{0}}})
                      : Variant::Object({{kErrorCode, int64_t{kInvalidNumber}},
                                         {kErrorMessage, Text("IDS_DEMO_PHONE_NUMBER_INVALID")}}));
  }

  void Choose(const Variant& row) {
    const size_t index = row.AsUint32();
    // Ignores an index beyond the latest results, and any index while no search has found
    // something.
    if (index < results_.size())
      SendCommand(Property::kCountry, DescribeCode(results_[index].code));
  }

  std::vector<Country> results_;
};

const ModelRegistration<CountrySearchModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
