#include <string>

#include "contract/pstn_numbers.h"
#include "demo/audio/dial_in_numbers.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::pstn_numbers;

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
    for (const DialInNumber& service : DialInNumbers()) {
      const std::string shown = service.number + "  " + Text("IDS_DEMO_COUNTRY_" + service.region);
      numbers.Append(
          Variant::Object({{kDisplayNumber, shown}, {kSwitchboard, Switchboard(service.number)}}));
    }
    Publish(Property::kNumbers, numbers);
  }
};

const ModelRegistration<DialInPageModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
