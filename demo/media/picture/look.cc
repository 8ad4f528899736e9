/*
 * Turns a user's or camera's name into a repeatable look. ChooseLook seeds a random generator with
 * the name and picks every feature; LookOfUser then lets a number at the end of the id, and after
 * that a portrait, override some of them. LookOfLocalCamera combines the person of the empty id
 * with the room that the camera's name chooses. Nothing is stored between calls, so a look depends
 * on the arguments and the tables alone.
 */
#include "demo/media/picture/look.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>

#include "demo/media/picture/sketch.h"

namespace demo {
namespace {

using xvisor::Color;

struct Complexion {
  Color skin;
  Color hair;
};

constexpr Complexion kComplexions[] = {
    {0xFFF4CFB2, 0xFF5A3A28}, {0xFFF1C7A5, 0xFF26222A}, {0xFFF7D6BE, 0xFFC0904F},
    {0xFFDDA77E, 0xFF33261F}, {0xFFC58B60, 0xFF241C1B}, {0xFF9A6646, 0xFF1E1819},
    {0xFFF3C9AE, 0xFF9A4A2A}, {0xFFE8B994, 0xFF77757B}, {0xFFEDC29C, 0xFF1F1D24},
};

struct Palette {
  Color wall;
  Color accent;
  Color clothes;
};

constexpr Palette kPalettes[] = {
    {0xFFD9CDBD, 0xFFC8734F, 0xFF34577E}, {0xFFB4C6BA, 0xFFDDA74E, 0xFFA9503F},
    {0xFFB3C3D4, 0xFFE08E6B, 0xFF2F3A50}, {0xFFDDBFB1, 0xFF5D8583, 0xFF3E6B5E},
    {0xFFC6C0D6, 0xFFD99A5B, 0xFF4A4470}, {0xFF7F9A9C, 0xFFE7B865, 0xFFD9A441},
    {0xFFE2D6B8, 0xFF4F7CA3, 0xFF7A3F52}, {0xFF8794AD, 0xFFE3A383, 0xFFDCDFE6},
    {0xFFCBD0CE, 0xFFC75E54, 0xFF2E7A86}, {0xFFC9A892, 0xFF48685A, 0xFF3B3F47},
};

// kShort stands here twice, which gives it two chances in six.
constexpr Look::Hair kHair[] = {Look::Hair::kShort, Look::Hair::kLong,  Look::Hair::kShort,
                                Look::Hair::kBun,   Look::Hair::kCurly, Look::Hair::kBob};
constexpr Look::Neckline kNecklines[] = {Look::Neckline::kRound, Look::Neckline::kCollar,
                                         Look::Neckline::kJacket};
constexpr Look::Furniture kFurniture[] = {Look::Furniture::kShelves, Look::Furniture::kPictures,
                                          Look::Furniture::kLamp};
constexpr bool kGlasses[] = {false, false, true};
constexpr float kSeatOffsets[] = {-50, -25, 15, 40};
constexpr int kLongestPhaseS = 600;

struct PortraitLook {
  std::string_view user_id;
  Complexion complexion;
  Color clothes;
  Look::Hair hair;
  bool glasses;
};

// As in the portraits of the avatar pictures, which show the account (a camera's name, its personal
// and its company identity) and colleagues 0, 1, 3, 6 and 18.
constexpr PortraitLook kPortraitLooks[] = {
    {"", {0xFFF3C5A3, 0xFF4A3228}, 0xFF24407A, Look::Hair::kShort, true},
    {"144115200001", {0xFFF3C5A3, 0xFF4A3228}, 0xFF24407A, Look::Hair::kShort, true},
    {"144115200002", {0xFFF3C5A3, 0xFF4A3228}, 0xFF24407A, Look::Hair::kShort, true},
    {"member-0", {0xFFCF9267, 0xFF241B26}, 0xFF0E8F83, Look::Hair::kLong, false},
    {"member-1", {0xFF94603F, 0xFF1E1719}, 0xFFF2A33A, Look::Hair::kShort, false},
    {"member-3", {0xFFEDB68F, 0xFF8A4B2A}, 0xFF5561EA, Look::Hair::kCurly, false},
    {"member-6", {0xFFA56B45, 0xFF231A1D}, 0xFFE5584F, Look::Hair::kCurly, false},
    {"member-18", {0xFFF8D5B8, 0xFF2E2430}, 0xFF3A4160, Look::Hair::kBob, false},
};

// The number that ends an id such as "member-5", if it has one.
std::optional<int> NumberOf(std::string_view id) {
  // For "member-5" this is 7, the index of the 5. In an id of digits only the search finds nothing
  // and npos + 1 wraps to 0, so the whole id is parsed.
  const size_t digits = id.find_last_not_of("0123456789") + 1;
  int number = 0;
  const auto [end, error] = std::from_chars(id.data() + digits, id.data() + id.size(), number);
  // An id without digits at its end gives no number, and neither does one whose digits exceed an
  // int, such as 144115200001.
  if (error != std::errc() || digits == id.size()) return std::nullopt;
  return number;
}

// Colleagues who are numbered in turn look different from each other: as many pass as there are
// pairs of complexion and hair before a person comes again, where a choice by the id alone let two
// neighbours look alike. The two counts have no common divisor, so every pair comes once.
void SetApart(Look& look, int number) {
  constexpr Look::Hair kHairs[] = {Look::Hair::kShort, Look::Hair::kLong, Look::Hair::kBun,
                                   Look::Hair::kCurly, Look::Hair::kBob};
  // Number 7 gets complexion 7 % 9 = 7 and hair 7 % 5 = 2, a bun; number 16 has the same
  // complexion but long hair, and 45 repeats 0. The number must not be negative, which NumberOf
  // ensures by reading digits without a sign.
  const Complexion& complexion = kComplexions[number % std::size(kComplexions)];
  look.skin = complexion.skin;
  look.hair_color = complexion.hair;
  look.hair = kHairs[number % std::size(kHairs)];
}

}  // namespace

Look ChooseLook(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  std::mt19937 random(seed);
  // The standard fixes the output of mt19937 and seed_seq exactly, and a plain remainder avoids
  // its distributions, whose results differ between libraries.
  const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

  const Complexion complexion = pick(kComplexions);
  const Palette palette = pick(kPalettes);
  // Braces evaluate their initializers in order, and each pick draws the next random number.
  // Adding, removing or moving a pick therefore changes the features chosen after it.
  return {.skin = complexion.skin,
          .hair_color = complexion.hair,
          .clothes = palette.clothes,
          .wall = palette.wall,
          .accent = palette.accent,
          .hair = pick(kHair),
          .neckline = pick(kNecklines),
          .furniture = pick(kFurniture),
          .glasses = pick(kGlasses),
          .seat_offset = pick(kSeatOffsets),
          .phase_s = static_cast<float>(random() % kLongestPhaseS)};
}

Look LookOfUser(std::string_view user_id) {
  Look look = ChooseLook(user_id);
  if (const std::optional<int> number = NumberOf(user_id)) SetApart(look, *number);
  // Comes last, so that a portrait wins over the number. Wall, accent, neckline, furniture, seat
  // and phase stay as the id chose them.
  for (const PortraitLook& portrait : kPortraitLooks) {
    if (portrait.user_id != user_id) continue;
    look.skin = portrait.complexion.skin;
    look.hair_color = portrait.complexion.hair;
    look.clothes = portrait.clothes;
    look.hair = portrait.hair;
    look.glasses = portrait.glasses;
  }
  return look;
}

Look LookOfLocalCamera(std::string_view camera_name, float beauty) {
  constexpr Color kGlow = 0xFFFFE4D6;
  constexpr float kMostGlow = 0.6f;
  Look look = LookOfUser("");
  // Only the room's features and the seat are taken from this look, so the person stays the same
  // from camera to camera.
  const Look room = ChooseLook(camera_name);
  look.wall = room.wall;
  look.accent = room.accent;
  look.furniture = room.furniture;
  look.seat_offset = room.seat_offset;
  // A beauty of 0.5 gives a share of 0.3, and values outside 0 to 1 count as the nearest bound.
  look.skin = Mix(look.skin, kGlow, kMostGlow * std::clamp(beauty, 0.0f, 1.0f));
  return look;
}

}  // namespace demo
