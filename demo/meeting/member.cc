#include "demo/meeting/member.h"

#include <iterator>

#include "demo/media/stream_id.h"

namespace demo {
namespace {

constexpr std::string_view kGivenNames[] = {
    "Priya", "Daniel", "Mei",   "Lucas", "Sofia", "Kenji", "Amara",  "Oliver", "Elena", "Mateo",
    "Hana",  "Samir",  "Chloe", "Ivan",  "Nadia", "Tomas", "Ingrid", "Rafael", "Yuna",  "Felix"};

// One fewer than the given names, so that 380 pairs pass before one comes again.
constexpr std::string_view kFamilyNames[] = {"Raman",    "Okafor", "Lin",    "Ferreira", "Marino",
                                             "Watanabe", "Diallo", "Hayes",  "Petrova",  "Alvarez",
                                             "Kim",      "Haddad", "Dubois", "Novak",    "Rahman",
                                             "Berg",     "Larsen", "Costa",  "Park"};

}  // namespace

std::string WithSigns(const Member& member, std::string name) {
  if (!member.reaction.empty()) name = member.reaction + ' ' + name;
  if (member.hand_raised) name = "\u270B " + name;
  return name;
}

std::string Member::camera_stream_id() const { return CameraStreamId(id); }

std::string Member::screen_stream_id() const { return ScreenStreamId(id); }

Member MakeColleague(int index) {
  return {
      .id = "member-" + std::to_string(index),
      .name = std::string(kGivenNames[index % std::size(kGivenNames)]) + ' ' +
              std::string(kFamilyNames[index % std::size(kFamilyNames)]),
      .mic_on = index < 3,
      .camera_on = index % 4 != 3,
      .network = index % 9 == 4 ? NetworkQuality::kNormal : NetworkQuality::kGreat,
  };
}

}  // namespace demo
