#include "demo/phone/contacts.h"

#include "demo/core/text.h"

namespace demo {
namespace {

constexpr Contact kContacts[] = {
    {"Priya Raman", "Product", "8021", "1", "2025550147"},
    {"Daniel Okafor", "Engineering", "", "44", "7700900123"},
    {"Mei Lin", "Design", "8034", "86", "13912345678"},
    {"Lucas Ferreira", "Sales", "", "49", "15123456789"},
    {"Sofia Marino", "Support", "8040", "1", "6465550198"},
    {"Kenji Watanabe", "Research and Development, Platform Infrastructure Group", "", "81",
     "9012345678"},
};

}  // namespace

std::span<const Contact> Contacts() { return kContacts; }

std::vector<const Contact*> FindContacts(std::string_view key) {
  std::vector<const Contact*> found;
  for (const Contact& contact : kContacts) {
    if (HoldsIgnoringCase(contact.name, key)) found.push_back(&contact);
  }
  return found;
}

}  // namespace demo
