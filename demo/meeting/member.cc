/*
 * Works out how a member is presented and makes up the demo's people from a bare index.
 * MakeColleague keeps no state: remainders of the index pick the name, kind, department and
 * devices, so the same index gives the same person in every meeting, with the department in the
 * user's language. Changing a list's length or a divisor therefore changes many people at once.
 */
#include "demo/meeting/member.h"

#include <iterator>

#include "demo/core/text.h"
#include "demo/media/stream_id.h"

namespace demo {
namespace {

// Both name lists are read with the same index, so their lengths must share no divisor for the
// pairs to vary: index 20 is Priya again, but with the second family name, Okafor.
constexpr std::string_view kGivenNames[] = {
    "Priya", "Daniel", "Mei",   "Lucas", "Sofia", "Kenji", "Amara",  "Oliver", "Elena", "Mateo",
    "Hana",  "Samir",  "Chloe", "Ivan",  "Nadia", "Tomas", "Ingrid", "Rafael", "Yuna",  "Felix"};

// One fewer than the given names, so that 380 pairs pass before one comes again.
constexpr std::string_view kFamilyNames[] = {"Raman",    "Okafor", "Lin",    "Ferreira", "Marino",
                                             "Watanabe", "Diallo", "Hayes",  "Petrova",  "Alvarez",
                                             "Kim",      "Haddad", "Dubois", "Novak",    "Rahman",
                                             "Berg",     "Larsen", "Costa",  "Park"};

// Every eighth colleague is a guest, and every fifth works for a partner; the others for the
// account's company, whose people are known by their department, in the user's language.
constexpr int kGuestEvery = 8;
constexpr int kGuestOffset = 4;
constexpr int kPartnerEvery = 5;
constexpr std::string_view kDepartments[] = {
    "IDS_DEMO_DEPARTMENT_PRODUCT", "IDS_DEMO_DEPARTMENT_DESIGN",  "IDS_DEMO_DEPARTMENT_ENGINEERING",
    "IDS_DEMO_DEPARTMENT_SALES",   "IDS_DEMO_DEPARTMENT_SUPPORT", "IDS_DEMO_DEPARTMENT_FINANCE",
    "IDS_DEMO_DEPARTMENT_RESEARCH"};
constexpr std::string_view kPartner = "Northwind";

}  // namespace

// The role outranks the guest mark: a guest who is made co-host is shown as co-host.
ShownRole Member::shown_role() const {
  if (role == Role::kHost) return ShownRole::kHost;
  if (role == Role::kCoHost) return ShownRole::kCoHost;
  return guest ? ShownRole::kGuest : ShownRole::kMember;
}

std::string WithSigns(const Member& member, std::string name) {
  // The hand is put in front last, so it comes before the reaction, and both before the name.
  if (!member.reaction.empty()) name = member.reaction + ' ' + name;
  if (member.hand_raised) name = "\u270B " + name;
  return name;
}

std::string Member::camera_stream_id() const { return CameraStreamId(id); }

std::string Member::screen_stream_id() const { return ScreenStreamId(id); }

Member MakeColleague(int index) {
  // Guests are 4, 12, 20 and so on.
  const bool guest = index % kGuestEvery == kGuestOffset;
  // Indexes such as 4 and 44 fit both rules; the guest wins, so the first partner is 9.
  const bool partner = !guest && index % kPartnerEvery == kPartnerEvery - 1;
  const std::string_view department = kDepartments[index % std::size(kDepartments)];
  // Everyone starts as an attendee. The microphone is on for 0 to 2, the camera off for 3, 7, 11
  // and so on, and the network weaker for 4, 13, 22 and so on.
  return {
      .id = "member-" + std::to_string(index),
      .name = std::string(kGivenNames[index % std::size(kGivenNames)]) + ' ' +
              std::string(kFamilyNames[index % std::size(kFamilyNames)]),
      .guest = guest,
      .internal = !guest && !partner,
      .organization = guest     ? ""
                      : partner ? std::string(kPartner)
                                : Text(department),
      .mic_on = index < 3,
      .camera_on = index % 4 != 3,
      .network = index % 9 == 4 ? NetworkQuality::kNormal : NetworkQuality::kGreat,
  };
}

}  // namespace demo
