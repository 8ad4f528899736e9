/*
 * Finds contacts for a query and sends on the number of the one chosen. Search keeps its matches
 * in the order of the published rows, and Choose takes a row's index into them. A contact with a
 * short number leads to a second question, which kChooseNumber answers for the contact remembered
 * in chosen_.
 */
#include <string>

#include "contract/contact_search.h"
#include "demo/core/model.h"
#include "demo/phone/contacts.h"

namespace demo {
namespace {

using namespace contract::contact_search;

// The values are positions in the array that Choose sends as kNumberChoice, since the answer is
// cast straight to this type: 0 is the short number, 1 the phone number.
enum class Number { kShort = 0, kPhone = 1 };

// The record that the phone invitation takes over. A short number is dialled as it is.
Variant DescribeNumber(const Contact& contact, Number number) {
  const bool short_number = number == Number::kShort;
  const std::string country = short_number ? "" : std::string(contact.country_code);
  const std::string digits(short_number ? contact.short_number : contact.phone_number);
  return Variant::Object({{kShowName, contact.name},
                          {kShowPhoneNumber, digits},
                          {kPhoneNumber, digits},
                          {kShowCountryCode, country},
                          {contract::contact_search::kDialCountryCode, country}});
}

class ContactSearchModel : public ModelOf<Contract> {
 public:
  ContactSearchModel() {
    On(Action::kSearch, &ContactSearchModel::Search);
    On(Action::kChoose, &ContactSearchModel::Choose);
    On(Action::kChooseNumber, [this](const Variant& number) {
      if (chosen_)
        SendCommand(Property::kChosen, DescribeNumber(*chosen_, Number{number.AsInt32()}));
    });
  }

 private:
  void OnAttach() override { Publish(Property::kSearchTip, Text("IDS_DEMO_CONTACTS_EMPTY")); }

  void Search(const Variant& query) {
    found_ = FindContacts(query.GetStr(kQueryKey));
    auto rows = Variant::Array();
    for (const Contact* contact : found_) {
      rows.Append(
          Variant::Object({{kNickname, contact->name}, {kDepartment, Text(contact->department)}}));
    }
    Publish(Property::kResults, rows);
  }

  void Choose(const Variant& row) {
    const int index = row.AsInt32();
    // With three matches, rows 0 to 2 are taken and 3 is ignored. Before the first search every
    // row is.
    if (index < 0 || index >= static_cast<int>(found_.size())) return;
    chosen_ = found_[index];
    if (chosen_->short_number.empty()) {
      SendCommand(Property::kChosen, DescribeNumber(*chosen_, Number::kPhone));
      return;
    }
    const std::string phone =
        "+" + std::string(chosen_->country_code) + " " + std::string(chosen_->phone_number);
    SendCommand(Property::kNumberChoice,
                Variant::Array({std::string(chosen_->short_number), phone}));
  }

  // These pointers do not own the contacts, which must outlive the model's use of them.
  std::vector<const Contact*> found_;
  const Contact* chosen_ = nullptr;
};

const ModelRegistration<ContactSearchModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
