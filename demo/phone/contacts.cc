/*
 * Serves a fixed address book from a constant array, either whole as a span or filtered by name as
 * pointers into that same array, in its order.
 */
#include "demo/phone/contacts.h"

#include "demo/core/text.h"

namespace demo {
namespace {

constexpr Contact kContacts[] = {
    {"Priya Raman", "IDS_DEMO_DEPARTMENT_PRODUCT", "8021", "1", "2025550147"},
    {"Daniel Okafor", "IDS_DEMO_DEPARTMENT_ENGINEERING", "", "44", "7700900123"},
    {"Mei Lin", "IDS_DEMO_DEPARTMENT_DESIGN", "8034", "86", "13912345678"},
    {"Lucas Ferreira", "IDS_DEMO_DEPARTMENT_SALES", "", "49", "15123456789"},
    {"Sofia Marino", "IDS_DEMO_DEPARTMENT_SUPPORT", "8040", "1", "6465550198"},
    {"Kenji Watanabe", "IDS_DEMO_DEPARTMENT_RESEARCH_PLATFORM", "", "81", "9012345678"},
};

}  // namespace

std::span<const Contact> Contacts() { return kContacts; }

// The loop binds by reference, so each pointer leads into the static array and outlives the call;
// a copied element would leave it dangling.
std::vector<const Contact*> FindContacts(std::string_view key) {
  std::vector<const Contact*> found;
  for (const Contact& contact : kContacts) {
    if (HoldsIgnoringCase(contact.name, key)) found.push_back(&contact);
  }
  return found;
}

}  // namespace demo
