#include <algorithm>
#include <string>

#include "contract/pstn_numbers.h"
#include "demo/core/model.h"
#include "demo/sign_in/countries.h"

namespace demo {
namespace {

using namespace contract::pstn_numbers;

struct ServiceNumber {
  const char* country_code;
  const char* number;  // As it is dialled from abroad.
};

constexpr ServiceNumber kServiceNumbers[] = {
    {"1", "+1 646 555 0134"},   {"44", "+44 20 7946 0321"}, {"86", "+86 10 5550 1234"},
    {"49", "+49 30 5557 0199"}, {"81", "+81 3 5550 4321"},  {"65", "+65 6555 0188"},
    {"61", "+61 2 5550 7788"},
};

std::string CountryName(std::string_view code) {
  const std::vector<Country> countries = FindCountries(code);
  const auto exact = std::ranges::find(countries, code, &Country::code);
  return exact == countries.end() ? std::string() : exact->name;
}

// What a phone dials: the number without its spaces.
std::string Switchboard(std::string_view number) {
  std::string digits(number);
  std::erase(digits, ' ');
  return digits;
}

// The page of the phone service's numbers, which are the same for every meeting.
class DialInPageModel : public ModelOf<Contract> {
 public:
  DialInPageModel() {
    On(Action::kCopied, [this] { Toast(Text("IDS_DEMO_PSTN_NUMBER_COPIED")); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts,
            Variant::Object({{TextKey::kTitle, Text("IDS_DEMO_PSTN_NUMBERS_TITLE")},
                             {TextKey::kDescription, Text("IDS_DEMO_PSTN_NUMBERS_HOW")},
                             {TextKey::kCopy, Text("IDS_DEMO_PSTN_NUMBER_COPY")}}));
    auto numbers = Variant::Array();
    for (const ServiceNumber& service : kServiceNumbers) {
      const std::string shown =
          std::string(service.number) + "  " + CountryName(service.country_code);
      numbers.Append(
          Variant::Object({{kDisplayNumber, shown}, {kSwitchboard, Switchboard(service.number)}}));
    }
    Publish(Property::kNumbers, numbers);
  }
};

const ModelRegistration<DialInPageModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
